#include "framework/panes/findresultprocvisitor.h"

#include "core/runtime/coremain.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "framework/panes/findresultwnd.h"
#include "platform/mfc/cursorpos.h"

namespace veltro {

namespace {

constexpr unsigned RESULT_CONTEXT_MENU = 28676;

}  // namespace

bool FindResultProcVisitor::WindowProc(unsigned message, WPARAM, LPARAM)
{
    return message == WM_CONTEXTMENU && contextMenu();
}

FindResultWnd* FindResultProcVisitor::getFindResultWnd()
{
    return dynamic_cast<FindResultWnd*>(getAttachedWindow());
}

bool FindResultProcVisitor::contextMenu()
{
    FindResultWnd* list = getFindResultWnd();
    if (!list)
        return false;
    POINT cursor{};
    GetCursorPos(&cursor);
    auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), RESULT_CONTEXT_MENU, 0});
    // The handle travels whole, as every other sender of "WndHandle" here does.
    bag->setParameter("WndHandle", new HWND(list->m_hWnd), nullptr);
    bag->setParameter("TabType", new unsigned(static_cast<unsigned>(list->getSelectedTab())), nullptr);
    // One value holding x then y: the receiver reads the point whole.
    bag->setParameter("MenuPoint", new POINT(cursor), nullptr);
    return mainwindow::sendRequest(RESULT_CONTEXT_MENU, bag);
}

}  // namespace veltro
