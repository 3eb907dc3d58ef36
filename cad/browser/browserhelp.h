#pragma once
// Help by context number. The application's help file is the program's own name with ".hlp" in
// its folder; this library ships none, and this machine has no viewer for such files, so asking
// for help says both, as every help button of the program does.

#include <string>

#include "platform/win/types.h"

namespace gtcore {

// The application's help file.
std::string HelpFilePath();
// Tells the user that help `context` cannot be shown, and why; false always (nothing opened).
bool ShowHelp(HWND owner, UINT context);

}  // namespace gtcore
