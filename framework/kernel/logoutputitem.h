#pragma once
#include <string>

// One entry of the log tab, carried under "LogOutputItem" by command 32837.
struct LogOutputItem {
    unsigned kind = 0;  // 0 error, 1 warning, 2 information
    std::string title;
    std::string content;
    std::string remarks;
    std::string extra1;
    std::string extra2;
};
