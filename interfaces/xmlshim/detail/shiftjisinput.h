#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xmlshim::detail {

// The text of a file that declares Shift_JIS, in UTF-16, when every character
// decodes as Xerces' own converter decodes it: the parser is then handed the
// text instead of decoding it a block at a time. Nothing for any other file,
// one that does not decode, or one with a byte the two converters read apart.
std::optional<std::u16string> decodedShiftJis(std::string_view bytes);

// Whether the file's XML declaration names Shift_JIS.
bool declaresShiftJis(std::string_view bytes);

} // namespace xmlshim::detail
