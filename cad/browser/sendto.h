#pragma once
// The send-to menu of the file list: the shortcuts of the "SendTo" folder beside the program,
// each a program that is started with the selected files.

#include <string>
#include <vector>

class CMenu;

namespace gtcore {

constexpr int SEND_TO_MAX = 16;

// The shortcuts in `programFolder`/SendTo, by name, at most 16.
std::vector<std::string> FindSendToLinks(const std::string& programFolder);
// Puts one entry per link into the send-to popup: the first replaces its placeholder, the
// others follow it; the entries read "name(&n)" with the link's name up to its last dot.
void FillSendToMenu(CMenu& popup, const std::vector<std::string>& links);
// The parameter text that hands each path to the program as one argument, whatever it holds.
std::string QuotedArguments(const std::vector<std::string>& paths);
// Starts the program a send-to link points to with `paths`; false when it cannot be started
// (the link points to nothing runnable).
bool SendTo(const std::string& link, const std::vector<std::string>& paths);

}  // namespace gtcore
