/*
 * Builds the context menu of a result tab, trims it for the tab, shows it at the given point and
 * destroys it. The action takes the menu as its own, so the order is fixed: trim, show, then
 * destroy with the popups.
 */
#include "framework/commands/resultcontextmenureceiver.h"

#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/win/window.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::RESULT_MENU;
using frameworkids::SAVE_FILE;
using frameworkids::COPY_CLIP;
using frameworkids::CHECK_STOP;
constexpr unsigned LAST_TAB = 3;

HWND topLevelOf(HWND window)
{
    // Climbs while the window is a child; a null window comes back as null.
    while (window && (::GetWindowLong(window, GWL_STYLE) & WS_CHILD))
        window = ::GetParent(window);
    return window;
}

void destroyMenu(HMENU menu)
{
    // RemoveMenu only detaches a popup, so its handle is fetched first and destroyed here.
    // Position 0 is used each time because the remaining items move up.
    while (::GetMenuItemCount(menu) > 0) {
        HMENU popup = ::GetSubMenu(menu, 0);
        ::RemoveMenu(menu, 0, MF_BYPOSITION);
        if (popup)
            ::DestroyMenu(popup);
    }
    ::DestroyMenu(menu);
}

}  // namespace

bool ResultContextMenuReceiver::action()
{
    HMENU menu = getManagerAs<ResourceManager>()->getDomainMenu(RESULT_MENU);
    if (!menu)
        return false;
    const HWND* window = getFirstParameter<HWND>(getParameter(), "WndHandle");
    const unsigned* tab = getFirstParameter<unsigned>(getParameter(), "TabType");
    const POINT* point = getFirstParameter<POINT>(getParameter(), "MenuPoint");
    // Without "TabType" the menu is that of the file search tab.
    const unsigned tabType = tab ? *tab : 0;
    checkMenu(menu, tabType);
    HWND top = window ? topLevelOf(*window) : nullptr;
    if (top)
        ::DrawMenuBar(top);
    showPopupMenu(menu, point ? *point : POINT{0, 0}, tabType);
    if (top)
        ::DrawMenuBar(top);
    destroyMenu(menu);
    return true;
}

bool ResultContextMenuReceiver::checkMenu(HMENU menu, unsigned tabType)
{
    // Popup 0 serves the tabs other than the log; the check tab keeps its commands.
    HMENU popup = ::GetSubMenu(menu, 0);
    if (!popup || (tabType != FILE_SEARCH && tabType != DATA_SEARCH))
        return true;
    for (UINT id : {SAVE_FILE, COPY_CLIP, CHECK_STOP})
        ::DeleteMenu(popup, id, MF_BYCOMMAND);
    // The deletions can leave separators side by side or at an end.
    return checkSeparator(popup);
}

bool ResultContextMenuReceiver::checkSeparator(HMENU popup)
{
    if (::GetMenuItemCount(popup) <= 0)
        return true;
    // Starts true so that a leading separator goes too: separator, A, separator, separator, B
    // becomes A, separator, B.
    bool afterSeparator = true;
    for (int position = 0; position < ::GetMenuItemCount(popup);) {
        const bool separator = ::GetMenuItemID(popup, position) == 0;
        if (separator && afterSeparator) {
            ::DeleteMenu(popup, static_cast<UINT>(position), MF_BYPOSITION);
            // The position stays, as the next item has moved into it.
            continue;
        }
        afterSeparator = separator;
        ++position;
    }
    // Runs are already collapsed, so at most one separator is left at the end.
    const int count = ::GetMenuItemCount(popup);
    if (count > 0 && ::GetMenuItemID(popup, count - 1) == 0)
        ::DeleteMenu(popup, static_cast<UINT>(count - 1), MF_BYPOSITION);
    return true;
}

bool ResultContextMenuReceiver::showPopupMenu(HMENU menu, POINT point, unsigned tabType)
{
    // An unknown tab shows nothing.
    if (tabType > LAST_TAB)
        return false;
    const int index = tabType == LOG ? 1 : 0;
    HMENU popup = ::GetSubMenu(menu, index);
    if (!popup)
        return false;
    ::TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, mainwindow::handle(), nullptr);
    return true;
}

}  // namespace veltro
