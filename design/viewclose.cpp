/*
 * Sends the command synchronously, so the main window has handled it before the caller goes on;
 * without a main window nothing is sent.
 */
#include "design/viewclose.h"

#include "framework/kernel/mainwindow.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/message.h"

namespace tarnel {

namespace {

constexpr WPARAM CLOSE_VIEW = 32770;

}  // namespace

void requestViewClose(const CWnd& view)
{
    if (HWND main = veltro::mainwindow::handle())
        ::SendMessage(main, WM_USER, CLOSE_VIEW, reinterpret_cast<LPARAM>(::GetParent(view.GetSafeHwnd())));
}

}  // namespace tarnel
