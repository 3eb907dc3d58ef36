#pragma once
// The main toolbar's hook at the main window: fills the drop-down lists of
// the undo and redo buttons with the names on the command stack.

#include "platform/mfc/cwnd.h"

class CToolBar;
struct NMTOOLBAR;

class MainToolBarWndProc : public CWnd {
public:
    static constexpr unsigned UNDO = 24680;
    static constexpr unsigned REDO = 24681;
    static constexpr unsigned UNDO_MENU = 25376;
    static constexpr unsigned REDO_MENU = 25476;
    static constexpr unsigned MAX_ITEMS = 10;

    explicit MainToolBarWndProc(CToolBar* toolbar) : m_toolbar(toolbar) {}

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // Shows the list under the button; choosing item k sends the menu id + k.
    virtual int setDropDownList(NMTOOLBAR* notification);

private:
    CToolBar* m_toolbar;
};
