/*
 * Supplies a toolbar's tooltips and status bar prompts from the product's string resources.
 * OnToolHitTest finds the button under the mouse and fills in its tip, and SetStatusText sends the
 * prompt to the main window; both get their text from commandLine.
 */
#include "framework/kernel/custumtoolbar.h"

#include "core/runtime/coremain.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cframewnd.h"
#include "platform/text/cp932.h"

namespace veltro {

std::string CustumToolBar::commandLine(unsigned command, int line)
{
    // Asked while the mouse moves: a product without its resource manager shows no texts.
    auto* resources = dynamic_cast<ResourceManager*>(brisco::CoreMain::getManager(
        {brisco::CoreMain::getActiveProductID(), ResourceManager::MANAGER_ID}));
    if (!resources)
        return {};
    std::string part = extractLine(resources->getStringResource(command), static_cast<unsigned>(line));
    return std::string(cp932::truncate(part, AFX_TOOLTEXT_MAX));
}

INT_PTR CustumToolBar::OnToolHitTest(CPoint point, TOOLINFO* info) const
{
    INT_PTR hit = CWnd::OnToolHitTest(point, info);
    if (hit != -1)
        return hit;
    for (int i = 0; i < buttonCount(); ++i) {
        UINT id = GetItemID(i);
        if (id == ID_SEPARATOR)
            continue;
        CRect rect;
        GetItemRect(i, &rect);
        // PtInRect leaves out the right and bottom edges, so the rectangle grows by one. With
        // buttons at 0 to 23 and 23 to 46, x = 23 now hits the first, since the lower index is
        // tested first.
        rect.right += 1;
        rect.bottom += 1;
        if (!rect.PtInRect(point))
            continue;
        // A caller that wants only the command id passes null, and no text is looked up.
        if (info) {
            info->cbSize = 44;
            info->hwnd = m_hWnd;
            info->uId = id;
            info->rect = rect;
            info->hinst = nullptr;
            info->text = commandLine(id, 1);
        }
        return id == 0 ? -1 : static_cast<INT_PTR>(id);
    }
    return -1;
}

BOOL CustumToolBar::SetStatusText(INT_PTR hit)
{
    // Leaving the buttons, or staying on the one already shown, is left to the base class.
    if (hit == -1 || (statusShown_ && hit == lastStatus().id))
        return CToolBar::SetStatusText(hit);
    lastStatus().bar = this;
    // The string must outlive the message that carries its pointer. SendMessage returns only after
    // the message was handled, so a local is enough.
    std::string prompt = commandLine(static_cast<unsigned>(hit), 0);
    CWnd* main = AfxGetMainWnd();
    HWND target = main ? main->m_hWnd : (GetTopLevelParent() ? GetTopLevelParent()->m_hWnd : nullptr);
    ::SendMessage(target, WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(prompt.c_str()));
    statusShown_ = true;
    SetTimer(AFX_TIMER_ID_STATUS, 200, nullptr);
    return TRUE;
}

}  // namespace veltro
