/*
 * Reports a project file to the main window, through a message for the recent-file list and
 * through the title text; without a main window both calls do nothing.
 */
#include "framework/commands/projectfilerequests.h"

#include "framework/kernel/mainwindow.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/message.h"

namespace veltro {

namespace {
constexpr unsigned RECENT_FILE = 32845;
}

void registerRecentProjectFile(CommandParameter* bag)
{
    // SendMessage returns after the window has handled the message, so the bag need not outlive
    // this call.
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, RECENT_FILE, reinterpret_cast<LPARAM>(bag));
}

void showProjectFileTitle(const std::string& path)
{
    if (CWnd* main = mainwindow::get())
        main->SetWindowText(path.c_str());
}

}  // namespace veltro
