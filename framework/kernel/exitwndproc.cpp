/*
 * Answers WM_CLOSE by asking the main window to close the project, and claims the message when the
 * reply is zero.
 */
#include "framework/kernel/exitwndproc.h"

#include "framework/kernel/mainwindow.h"

namespace {
constexpr WPARAM CLOSE_PROJECT = 24581;
}

BOOL ExitWndProc::OnCmdMsg(UINT message, int, void*, AFX_CMDHANDLERINFO*)
{
    if (message != WM_CLOSE)
        return FALSE;
    const LRESULT closed = ::SendMessage(veltro::mainwindow::handle(), WM_USER, CLOSE_PROJECT, 0);
    return closed == 0 ? TRUE : FALSE;
}
