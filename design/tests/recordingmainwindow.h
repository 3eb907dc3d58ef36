#pragma once
// A main window for the tests: it takes the bags that the library sends to
// the main frame (log entries 32837, check results 32793) and keeps their texts.

#include <string>
#include <vector>

#include "platform/mfc/cwinapp.h"
#include "platform/mfc/cwnd.h"

namespace designtest {

struct LogEntry {
    std::string title;
    std::string content;
    std::string remarks;
};

class RecordingMainWindow : public CWnd {
public:
    RecordingMainWindow();
    ~RecordingMainWindow() override;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The log entries that name a link a read left out.
    std::vector<std::string> links() const;

    std::vector<LogEntry> log;
    std::vector<std::string> checkHeadings;
};

}  // namespace designtest
