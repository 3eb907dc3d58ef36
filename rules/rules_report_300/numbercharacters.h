#pragma once
// The two number characters of a 3.00 delivery name (offsets 6 and 7: after "REPORT", or after
// "REP", the report file's two characters and "_"), shared by the names and their edit check.

#include <string>

namespace rules_report_300 {

// 9999 for a character outside 0-9 and A-Z.
inline constexpr unsigned NOT_A_NUMBER = 9999;

// The characters at offsets 6 and 7; empty for a shorter name.
std::string numberCharacters(const std::string& name);
// 0-9 and A-Z (capitals only) as 0 to 35; NOT_A_NUMBER for any other text.
unsigned numberValue(const std::string& character);

}  // namespace rules_report_300
