/*
 * Answers the drop-down arrows of the undo and redo buttons with a popup menu of command names.
 * OnCmdMsg() lets only TBN_DROPDOWN notifications through to setDropDownList(), which takes the
 * names from the CommandManager and appends them to a menu loaded from the framework module's
 * resources.
 */
#include "framework/panes/maintoolbarwndproc.h"

#include <list>
#include <string>

#include "framework/kernel/commandmanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cmenu.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"

BOOL MainToolBarWndProc::OnCmdMsg(UINT id, int, void* extra, AFX_CMDHANDLERINFO*)
{
    if (id != WM_NOTIFY || !extra)
        return FALSE;
    auto* header = static_cast<NMHDR*>(extra);
    if (header->code != TBN_DROPDOWN)
        return FALSE;
    return setDropDownList(reinterpret_cast<NMTOOLBAR*>(extra));
}

int MainToolBarWndProc::setDropDownList(NMTOOLBAR* notification)
{
    auto* commands = veltro::getManagerAs<veltro::CommandManager>();
    if (!notification)
        return 1;
    std::list<std::string> names;
    unsigned menuId;
    if (notification->iItem == static_cast<int>(UNDO)) {
        commands->getUndoList(names);
        menuId = UNDO_MENU;
    } else if (notification->iItem == static_cast<int>(REDO)) {
        commands->getRedoList(names);
        menuId = REDO_MENU;
    } else {
        return 1;
    }
    CMenu menu;
    {
        // The scope ends with this block, so the framework module serves as resource module only
        // while the menu is loaded.
        pelna::ResourceModuleScope scope(veltro::frameworkModule());
        if (!menu.LoadMenu(menuId))
            return 0;
    }
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return 0;
    unsigned k = 0;
    for (const std::string& name : names) {
        // k starts at 1 and stops at MAX_ITEMS, so undo entries get the ids 25377 to 25386 and
        // redo entries 25477 to 25486, and the two ranges never meet.
        if (++k > MAX_ITEMS)
            break;
        popup->AppendMenu(MF_STRING, menuId + k, name.c_str());
    }
    CRect button(notification->rcButton);
    if (m_toolbar && m_toolbar->m_hWnd) {
        // TB_GETRECT answers in the toolbar's client coordinates, but TrackPopupMenu needs screen
        // coordinates.
        m_toolbar->SendMessage(TB_GETRECT, notification->iItem, reinterpret_cast<LPARAM>(&button));
        m_toolbar->ClientToScreen(&button);
    }
    CWnd* owner = CWnd::FromHandle(veltro::mainwindow::handle());
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_VERTICAL, button.left, button.bottom, owner, &button);
    menu.DestroyMenu();
    return 0;
}
