#pragma once
// UTF-8 text measured and converted as code page 932 (the Japanese multi-byte code page) does.
// A "character" is one UTF-8 sequence; a byte that starts no valid sequence is a character of its own.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cp932 {

enum class CharKind {
  SingleByte,   // ASCII and half-width katakana: one CP932 byte
  DoubleByte,   // every other character CP932 has: two bytes
  NotEncodable  // a character CP932 does not have, or bytes that are not UTF-8
};

// The kind of the first character of `text` (NotEncodable for an empty text).
CharKind kindOf(std::string_view text);
bool isSingleByte(std::string_view character);
bool isDoubleByte(std::string_view character);
bool isEncodable(std::string_view text);
// Byte offset of the first character CP932 cannot encode, or std::string_view::npos.
std::size_t firstNotEncodable(std::string_view text);

// The code of a character in plain Shift_JIS (JIS X 0201 and JIS X 0208, no vendor rows), as the
// owners' checkers read a file: its CP932 code where plain Shift_JIS reads that code, for a
// double-byte character whichever Unicode form of it was given (WAVE DASH U+301C and FULLWIDTH
// TILDE U+FF5E alike are 0x8160). A one-byte code must read back as the character itself (YEN
// SIGN U+00A5, which CP932 writes as the backslash 0x5C, has none). 0 when plain Shift_JIS lacks
// the character.
std::uint16_t plainShiftJisCode(char32_t code);

// Whether the character is a control code that no written text holds: the C0 controls but tab,
// line feed and carriage return, which XML forbids, and DEL and the C1 controls U+0080..U+009F,
// which a management file has no use for (Xerces' Shift_JIS converter writes DEL as 0x1C).
bool isControlOutsideText(char32_t code);

// Bytes the text takes in CP932. A character that CP932 cannot encode counts 2.
std::size_t byteLength(std::string_view text);
// Characters of the text, in order.
std::vector<std::string_view> characters(std::string_view text);
// Length in bytes of the first character of `text` (0 for an empty text).
std::size_t characterLength(std::string_view text);
// The longest start of `text` of at most `maxBytes` CP932 bytes that does not cut a character.
std::string_view truncate(std::string_view text, std::size_t maxBytes);

// Conversion; nullopt when the input holds a character the other side cannot represent.
std::optional<std::string> fromUtf8(std::string_view utf8);
std::optional<std::string> toUtf8(std::string_view cp932Bytes);
// The same text in UTF-16.
std::optional<std::u16string> toUtf16(std::string_view cp932Bytes);
// The UTF-16 units of UTF-8 text (U+FFFD for each byte that starts no character).
std::u16string utf16Of(std::string_view utf8);
// The UTF-8 form of a character (U+FFFD for a number that is none).
std::string utf8Of(char32_t code);
// Whether toUtf8 converts the bytes, without making the text.
bool isDecodable(std::string_view cp932Bytes);

// Latin letters a-z / A-Z only; every other character stays as it is.
std::string toUpper(std::string_view text);
// As toUpper, on the text itself: a key built for one look-up is not copied again.
void upperInPlace(std::string& text);
std::string toLower(std::string_view text);
// Comparison in CP932 code order (as the original's multi-byte functions compared), <0, 0, >0.
int compare(std::string_view a, std::string_view b);
// The same with Latin letters compared without case.
int compareNoCase(std::string_view a, std::string_view b);
bool equalsNoCase(std::string_view a, std::string_view b);

}  // namespace cp932
