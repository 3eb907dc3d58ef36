#pragma once
#include "platform/mfc/cwnd.h"

// The main window's exit hook: closing the application first closes the
// project, and a project that stays open keeps the application open.
class ExitWndProc : public CWnd {
public:
    ExitWndProc() = default;
    // The frame offers every window message here before its own handling.
    BOOL OnCmdMsg(UINT message, int wParam, void* lParam, AFX_CMDHANDLERINFO* handlerInfo) override;
};
