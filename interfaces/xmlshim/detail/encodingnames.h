#pragma once

#include <string>

namespace xmlshim::detail {

// The names Shift_JIS goes by, in upper case.
inline constexpr const char* SHIFT_JIS_NAMES[] = {"SHIFT_JIS", "SHIFT-JIS", "SJIS",  "WINDOWS-31J",
                                                  "CP932",     "MS_KANJI",  "X-SJIS"};

// The name in upper case, as Xerces looks encodings up.
std::string upperEncodingName(const std::string& name);

// Whether name, in any case, is one of the names Shift_JIS goes by.
bool isShiftJisName(const std::string& name);

} // namespace xmlshim::detail
