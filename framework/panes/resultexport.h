#pragma once
// How the result tabs hand their rows out: a Shift-JIS text file with CR LF
// line ends, and text on the clipboard.

#include <string>

#include "platform/win/types.h"

class CWnd;

namespace veltro {

// Creates or truncates `path`; a character Shift-JIS lacks is written as "?",
// as text that came from Shift-JIS would show it. False, and the file
// untouched, when the file cannot be opened.
bool writeShiftJisText(const std::string& path, const std::string& text);
// Asks for the file with the save dialog of the result tabs, owned by `owner`;
// false when cancelled or not written.
bool saveCsvAskingPath(CWnd* owner, const std::string& text);
// False when the clipboard cannot be opened for `owner`; nothing is copied then.
bool copyTextToClipboard(HWND owner, const std::string& text);

}  // namespace veltro
