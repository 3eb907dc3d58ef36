#include "framework/kernel/veltrotoolbarcreater.h"

#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>

#include "framework/kernel/custumtoolbar.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/subject.h"
#include "framework/xmlinput/xmlinputnaviobserver.h"
#include "framework/panes/maintoolbarwndproc.h"
#include "platform/win/message.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/win/resource.h"

namespace veltro {

namespace {

constexpr UINT TOOLBAR_ID = 59392;  // AFX_IDW_TOOLBAR

const unsigned mainButtons[] = {24577, 24578, 24579, 0, 24680, 24681, 0, 24584, 24977, 24685, 0, 24877, 24777, 0, 24586};
const unsigned inputXmlButtons[] = {24678, 24677, 24679, 0, 32815};
const unsigned fileListButtons[] = {24678, 24677, 24679, 0, 32804, 32805, 32819, 0, 32796, 32797, 0, 24684, 0, 32814, 32815, 32802};
const unsigned navigatorButtons[] = {32806, 32807, 1003, 32808, 32809};
const unsigned preViewButtons[] = {32858, 32859, 0, 32862, 32863};

// The pictures of the buttons, by the names of the freedesktop icon theme.
const std::map<unsigned, const char*> buttonIcons = {
    {24577, "document-new"},
    {24578, "document-open"},
    {24579, "document-save"},
    {24584, "media-optical"},
    {24586, "document-properties"},
    {24677, "edit-copy"},
    {24678, "edit-cut"},
    {24679, "edit-paste"},
    {24680, "edit-undo"},
    {24681, "edit-redo"},
    {24684, "edit-delete"},
    {24685, "edit-find"},
    {24777, "document-print-preview"},
    {24877, "tools-check-spelling"},
    {24977, "media-record"},
    {32806, "go-first"},
    {32807, "go-previous"},
    {32808, "go-next"},
    {32809, "go-last"},
};

}  // namespace

std::string VeltroToolBarCreater::getStringResource(unsigned id)
{
    return extractLine(loadFrameworkString(id), 1);
}

CWnd* VeltroToolBarCreater::createBar(CWnd* parent, const unsigned* buttons, int count, bool withTexts)
{
    pelna::ResourceModuleScope scope(frameworkModule());
    auto bar = std::make_unique<CustumToolBar>();
    if (!bar->CreateEx(parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0), TOOLBAR_ID))
        return nullptr;
    std::unique_ptr<UINT[]> ids(new UINT[static_cast<std::size_t>(count)]);
    for (int i = 0; i < count; ++i)
        ids[static_cast<std::size_t>(i)] = buttons[i];
    if (!bar->SetButtons(ids.get(), count))
        return nullptr;
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    if (withTexts) {
        for (int i = 0; i < count; ++i) {
            if (buttons[i] != 0)
                bar->SetButtonText(i, getStringResource(buttons[i]).c_str());
        }
    }
    for (int i = 0; i < count; ++i) {
        if (auto icon = buttonIcons.find(buttons[i]); icon != buttonIcons.end())
            bar->SetButtonIcon(i, icon->second);
    }
    return bar.release();
}

CWnd* VeltroToolBarCreater::createMainToolBar(CWnd* parent)
{
    CWnd* created = createBar(parent, mainButtons, static_cast<int>(std::size(mainButtons)), true);
    auto* bar = static_cast<CustumToolBar*>(created);
    if (!bar)
        return nullptr;
    // One font for every main toolbar: the bar's font 11 pixels high. It is made once, so that
    // no bar keeps a font that a later bar replaced.
    static CFont font;
    if (!font.GetSafeHandle()) {
        LOGFONT log{};
        if (CFont* current = bar->GetFont())
            current->GetLogFont(&log);
        log.lfHeight = 11;
        log.lfWidth = 0;
        font.CreateFontIndirect(&log);
    }
    bar->SetFont(&font);
    // The arrows of undo and redo open the lists of the command stack.
    bar->SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    for (UINT id : {MainToolBarWndProc::UNDO, MainToolBarWndProc::REDO}) {
        const int index = bar->CommandToIndex(id);
        if (index >= 0)
            bar->SetButtonStyle(index, bar->GetButtonStyle(index) | TBSTYLE_DROPDOWN);
    }
    // The main window owns the hook from now on.
    auto hook = std::make_unique<MainToolBarWndProc>(bar);
    if (HWND main = mainwindow::handle()) {
        ::SendMessage(main, WM_USER, 3, reinterpret_cast<LPARAM>(static_cast<CCmdTarget*>(hook.get())));
        hook.release();
    }
    bar->SetButtonWidth(10, 70);
    return bar;
}

CWnd* VeltroToolBarCreater::createInputXmlToolBar(CWnd* parent)
{
    return createBar(parent, inputXmlButtons, static_cast<int>(std::size(inputXmlButtons)), false);
}

CWnd* VeltroToolBarCreater::createFileListToolBar(CWnd* parent)
{
    return createBar(parent, fileListButtons, static_cast<int>(std::size(fileListButtons)), false);
}

CWnd* VeltroToolBarCreater::createPreViewToolBar(CWnd* parent)
{
    if (!parent)
        return nullptr;
    return createBar(parent, preViewButtons, static_cast<int>(std::size(preViewButtons)), false);
}

CWnd* VeltroToolBarCreater::createInputXmlNavigator(CWnd* parent, Subject* subject)
{
    CWnd* bar = createBar(parent, navigatorButtons, static_cast<int>(std::size(navigatorButtons)), false);
    if (!bar || !subject)
        return bar;
    auto* observer = new XMLInputNaviObserver;
    observer->setTargetWindow(bar);
    subject->attachObserver(observer);
    return bar;
}

}  // namespace veltro
