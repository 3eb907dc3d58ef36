#pragma once
#include <string>

// One entry of the log tab, carried under "LogOutputItem" by command 32837.
struct LogOutputItem {
    unsigned kind = 0;  // 0 error, 1 warning, 2 information; 3 to 9 reserved
    std::string title;
    std::string content;
    std::string remarks;
    std::string extra1;
    std::string extra2;

    // The display name of the kind; empty for a kind outside 0 to 9.
    std::string getKindName() const;
};

namespace veltro {

// Hands the entry to the log tab through the main window (command 32837).
bool sendLogOutputItem(const LogOutputItem& item);

}  // namespace veltro
