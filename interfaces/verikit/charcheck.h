#pragma once

#include <string>

// Checks of the characters of one value. Texts are UTF-8 and are judged by
// their form in code page 932. Each answers true when the value passes; on
// false, message holds the reason in words for the user; on true it is left
// as it was.

// The value takes at most `length` bytes in code page 932. A length of 0 sets
// no limit.
bool CheckDataLenChar(const std::string& value, unsigned length, std::string& message);

// Every character of the value is of the character kind `inputType` (column
// "表現" of the schema master). "Half-width letters and digits" are meant as
// the guidelines mean them: the Latin set of JIS X 0201, that is ASCII
// letters, digits, symbols and the space, so that values such as "5.0" and
// "REP01_01.PDF" pass.
//   0 any character
//   1 half-width digits
//   2 half-width letters and digits
//   3 half-width letters and digits without lower-case letters
//   4 full-width (double-byte) characters
//   5 full-width characters, except that letters and digits are half-width:
//     full-width letters and digits are refused, half-width ones pass
//   6 as 5, without half-width lower-case letters
//   7 full-width characters other than letters and digits
//   8 half-width digits and the hyphen-minus
// Kinds 1 to 8 refuse a character that code page 932 has no code for; any
// other kind number fails.
bool CheckDataExpChar(const std::string& value, unsigned inputType, std::string& message);
bool CheckDataExpChar(const std::string& value, unsigned inputType);

// The value holds none of the characters that a delivery must not contain:
// half-width katakana, vendor codes of code page 932 (circled digits, Roman
// numerals, unit signs, extension kanji, user-defined characters), characters
// that code page 932 has no code for, and control characters other than tab,
// line feed and carriage return. On false, message names every occurrence in
// order, each enclosed in double quotes, after a leading text.
bool CheckProhibitionChar(const std::string& value, std::string& message);

// The value holds only characters that Shift_JIS itself has: none of the vendor codes of code page
// 932 and none that code page 932 lacks. A file declared Shift_JIS that holds one stops a
// validating parser. On false, message names every occurrence as CheckProhibitionChar does.
bool CheckShiftJisChar(const std::string& value, std::string& message);
