#pragma once

#include <string>

// Width and case conversions of the character kinds. Each answers the
// converted text and leaves every character it has no conversion for as it is.

// Full-width letters, digits, symbols and the ideographic space to their
// half-width forms. Katakana stays full-width.
std::string AllToHalf(const std::string& text);
// Half-width (ASCII) lower-case letters to upper case; multi-byte characters
// are left alone.
std::string SmallToBig(const std::string& text);
// Half-width katakana to full-width; a following voiced or semi-voiced sound
// mark joins its kana ("ｶﾞ" gives "ガ").
std::string HalfToAllKatakana(const std::string& text);
// Half-width characters (letters, digits, symbols, space and katakana) to
// full-width. The apostrophe and the quotation mark become "’" and "”", whose
// full-width twins have only vendor codes in code page 932.
std::string HalfToAll(const std::string& text);
