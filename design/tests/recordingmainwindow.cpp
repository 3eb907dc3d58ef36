/*
 * Creates a real window, registers it as the application's main window, and copies the texts out
 * of the bags sent to it as WM_USER messages, so a test can read them once the sender is done.
 * Each bag is deleted on receipt, which is why the lists hold strings and not pointers into it.
 */
#include "recordingmainwindow.h"

#include "core/rules/checkresult.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/logoutputitem.h"
#include "platform/mfc/afxwin.h"

namespace designtest {

RecordingMainWindow::RecordingMainWindow()
{
    const RECT area{0, 0, 200, 100};
    CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW, area, nullptr, 0, nullptr);
    AfxGetApp()->m_pMainWnd = this;
}

RecordingMainWindow::~RecordingMainWindow()
{
    AfxGetApp()->m_pMainWnd = nullptr;
    DestroyWindow();
}

LRESULT RecordingMainWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A WM_USER message with no bag gets the default handling like other messages, so the code
    // below can use the pointer.
    if (message != WM_USER || lParam == 0)
        return CWnd::WindowProc(message, wParam, lParam);
    auto* bag = reinterpret_cast<veltro::CommandParameter*>(lParam);
    if (wParam == 32837 && bag->isExistParameter("LogOutputItem")) {
        auto* item = static_cast<LogOutputItem*>(bag->getParameter("LogOutputItem")->front());
        log.push_back({item->title, item->content, item->remarks});
    }
    if (wParam == 32793 && bag->isExistParameter("CheckResult"))
        checkHeadings.push_back(static_cast<brisco::CheckResult*>(bag->getParameter("CheckResult")->front())->kind);
    delete bag;
    return 1;
}

std::vector<std::string> RecordingMainWindow::links() const
{
    std::vector<std::string> found;
    for (const LogEntry& entry : log)
        if (entry.content.find("はリンクのため読み込みません。") != std::string::npos)
            found.push_back(entry.content);
    return found;
}

}  // namespace designtest
