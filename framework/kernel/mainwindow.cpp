/*
 * Gives access to the application's main window and passes commands to it as messages.
 */
#include "framework/kernel/mainwindow.h"

#include "framework/kernel/commandparameter.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cframewnd.h"

namespace veltro::mainwindow {

CWnd* get()
{
    return AfxGetMainWnd();
}

HWND handle()
{
    CWnd* main = get();
    return ::GetSafeHwnd(main);
}

// Fails when there is no main window or it is not a CFrameWnd.
bool setAccelerators(HACCEL table)
{
    auto* frame = dynamic_cast<CFrameWnd*>(get());
    if (!frame)
        return false;
    frame->m_hAccelTable = table;
    return true;
}

void recalcLayout()
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(get()))
        frame->RecalcLayout(TRUE);
}

// SendMessage returns after the window has handled the message. A nonzero answer means that the
// window took over the bag; otherwise, or without a window, it is deleted here, so the caller
// gives it up in either case.
bool sendRequest(unsigned id, CommandParameter* bag)
{
    HWND main = handle();
    const LRESULT taken = main ? ::SendMessage(main, WM_USER, id, reinterpret_cast<LPARAM>(bag)) : 0;
    if (!taken)
        delete bag;
    return taken != 0;
}

}  // namespace veltro::mainwindow
