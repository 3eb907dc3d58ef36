#pragma once
// A cell whose value is chosen from its list only ("#value;text|..." without the leading "|"
// that lets a user type): a typed value that no entry offers is refused with a message, and an
// edit that picked no entry leaves the value as it was, never empty.

#include <string>

#include "platform/win/types.h"

namespace veltro {

// True, after the message, when the typed text picks no entry of a list-only cell's list.
// The message stands over `owner`.
bool refusesUnlisted(HWND owner, const std::string& comboList, const std::string& typed);
// Whether an edit of the cell with that list, which picked the entry `comboIndex` (-1 for none),
// keeps the cell's value.
bool keepsUnpicked(const std::string& comboList, long comboIndex);

}  // namespace veltro
