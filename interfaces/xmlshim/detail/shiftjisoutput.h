#pragma once

#include <optional>
#include <string>

namespace xmlshim::detail {

// UTF-16 text converted whole by the converter the formatter would use for the encoding (one of
// Shift_JIS' names). Nothing when the conversion meets a character the encoding lacks, or the
// encoding has no converter.
//
// Each character's bytes are asked of that converter once a process and kept in a table: the
// converter's own call costs twice a look-up for each character, and a management file is
// mostly the same few hundred characters. Text holding a surrogate goes to the converter whole.
std::optional<std::string> convertedShiftJis(const std::u16string& text, const std::string& encoding);

// The same text converted whole by the converter itself, as the table's bytes are checked against.
std::optional<std::string> convertedByConverter(const std::u16string& text, const std::string& encoding);

} // namespace xmlshim::detail
