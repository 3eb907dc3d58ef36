#pragma once

#include <string_view>
#include <vector>

namespace verikit {

// One character of a UTF-8 text with its code in code page 932, which is
// what the checks judge it by.
struct Cp932Char
{
    std::string_view text;
    // 0x00-0xFF for a single-byte character, lead byte * 256 + trail byte for
    // a double-byte one, -1 when code page 932 has no code for it.
    int code = -1;

    bool encodable() const { return code >= 0; }
    bool singleByte() const { return code >= 0 && code <= 0xFF; }
    bool doubleByte() const { return code > 0xFF; }
    bool halfDigit() const { return code >= '0' && code <= '9'; }
    bool halfUpper() const { return code >= 'A' && code <= 'Z'; }
    bool halfLower() const { return code >= 'a' && code <= 'z'; }
    bool halfKatakana() const { return code >= 0xA1 && code <= 0xDF; }
    // Full-width Latin letters and digits ("０"-"９", "Ａ"-"Ｚ", "ａ"-"ｚ").
    bool fullAlnum() const
    {
        return (code >= 0x824F && code <= 0x8258) || (code >= 0x8260 && code <= 0x8279) ||
               (code >= 0x8281 && code <= 0x829A);
    }
    bool control() const { return (code >= 0 && code < 0x20) || code == 0x7F; }
    // Codes outside the JIS standard sets: the vendor rows (circled digits,
    // Roman numerals, unit signs, the extension kanji) and the user area.
    bool vendorCode() const
    {
        return (code >= 0x8740 && code <= 0x879F) || (code >= 0xED40 && code <= 0xEEFF) ||
               (code >= 0xF040 && code <= 0xF9FF) || (code >= 0xFA40 && code <= 0xFCFF);
    }
};

std::vector<Cp932Char> cp932Chars(std::string_view text);

}  // namespace verikit
