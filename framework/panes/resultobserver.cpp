/*
 * Carries out result-bar commands on the observer's target window. update() picks the operation by
 * the command id in the parameter bag; the operations reach the tabs through the bar's dialog,
 * looked up afresh on each call. When the bar, its dialog or the main frame is missing, they
 * return false or null and change nothing.
 */
#include "framework/panes/resultobserver.h"

#include <string>

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/dlgbar.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/tabsheet.h"
#include "platform/mfc/cframewnd.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr unsigned TOGGLE_RESULT_BAR = 24783;
using frameworkids::ADD_RESULT_TAB;

}  // namespace

bool ResultObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case TOGGLE_RESULT_BAR:
        return showResultBar();
    case ADD_RESULT_TAB:
        return addTabWnd(bag);
    default:
        return false;
    }
}

// Each step of the way from bar to dialog to tabs is a checked cast, so a target window of another
// kind gives null.
CTabSheet* ResultObserver::tabSheet()
{
    auto* bar = dynamic_cast<DlgBar*>(getTargetWindow());
    auto* dialog = bar ? dynamic_cast<TabDialog*>(bar->getDlg()) : nullptr;
    return dialog ? &dialog->getTabCtrl() : nullptr;
}

bool ResultObserver::showBar(bool show)
{
    auto* bar = dynamic_cast<CControlBar*>(getTargetWindow());
    auto* frame = dynamic_cast<CFrameWnd*>(mainwindow::get());
    if (!bar || !frame)
        return false;
    // The last argument asks for the change at once, not delayed.
    frame->ShowControlBar(bar, show ? TRUE : FALSE, FALSE);
    return true;
}

bool ResultObserver::showResultBar()
{
    CWnd* bar = getTargetWindow();
    // Toggles by the bar's own style bit, which stays set even while a parent window is hidden.
    return bar && showBar((bar->GetStyle() & WS_VISIBLE) == 0);
}

bool ResultObserver::addTabWnd(CommandParameter* bag)
{
    // Both the page and the tabs are required; the caption is optional and becomes an empty
    // string.
    auto* page = getFirstParameter<CWnd>(bag, "TabWindow");
    CTabSheet* tabs = tabSheet();
    if (!page || !tabs)
        return false;
    const std::string* caption = getFirstParameter<std::string>(bag, "TabName");
    const std::string name = caption ? *caption : std::string();
    tabs->AddPage(page, name.c_str(), static_cast<unsigned long>(name.size()));
    // Selects the first tab, whichever page was just added; SetPage() follows the selection here
    // as in setActivePage().
    tabs->SetCurSel(0);
    tabs->SetPage();
    return true;
}

bool ResultObserver::setActivePage(CWnd* page)
{
    CTabSheet* tabs = tabSheet();
    if (!page || !tabs)
        return false;
    // A page that is not among the tabs leaves the selection alone, but the bar is still shown and
    // the result is true.
    for (int index = 0; index < tabs->GetItemCount(); ++index) {
        if (tabs->GetPageWnd(index) == page) {
            tabs->SetCurSel(index);
            tabs->SetPage();
            break;
        }
    }
    // The target window cannot be null here: tabSheet() has already found the tabs through it.
    if ((getTargetWindow()->GetStyle() & WS_VISIBLE) == 0)
        showBar(true);
    return true;
}

CWnd* ResultObserver::getActiveWnd()
{
    CTabSheet* tabs = tabSheet();
    return tabs ? tabs->GetPageWnd(tabs->GetCurSel()) : nullptr;
}

}  // namespace veltro
