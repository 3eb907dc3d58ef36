#pragma once
// The texts of a JW-CAD drawing and the codes they may hold: the file's Shift-JIS bytes are taken
// as UTF-8 first, and every code is then replaced on UTF-8, where no byte of a multi-byte
// character can be taken for "^", "$", "&" or "%".

#include <ctime>
#include <string>

namespace gtjw {

// The text of a fixed field of `size` bytes up to its first NUL, as UTF-8; a byte that is no
// Shift-JIS character becomes "?".
std::string FileText(const char* bytes, std::size_t size);
// Drops a closing "･" and then closing "・" pairs, unless that would drop nothing or everything.
std::string Trim(const std::string& text);
// "^" followed by B, O, b, o, d, u or c and a character.
std::string CaretCodes(const std::string& text);
// "$", "&" and "%" followed by a date letter, with the values of `now`.
std::string DateCodes(const std::string& text, const std::tm& now);
// A closing "^" and digit 1-9 are dropped.
std::string TrailingCaretDigit(const std::string& text);
// "$F" the file's path, "$f" its base name.
std::string FileNameCodes(const std::string& text, const std::string& path, const std::string& baseName);

}  // namespace gtjw
