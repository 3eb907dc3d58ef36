/*
 * Converts between UTF-8 bytes and code points, one character at a time. readUtf8 decodes and
 * validates at a position, and its length tells the caller how far to advance; appendUtf8 does the
 * reverse.
 */
#include "interfaces/verikit/utf8.h"

namespace verikit {

// The lead byte is read without a bounds check, so at must be less than text.size().
Utf8Char readUtf8(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    Utf8Char malformed{lead, 1, false};
    if (lead < 0x80)
        return {lead, 1, true};

    std::size_t length = 0;
    char32_t code = 0;
    // The smallest code that needs this length. C0 80 decodes to 0, below 0x80, so it is rejected
    // as overlong.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        least = 0x10000;
    } else {
        return malformed;
    }
    if (at + length > text.size())
        return malformed;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80)
            return malformed;
        // Each continuation byte adds six bits: E3 81 82 gives 0x3, 0xC1, then 0x3042.
        code = (code << 6) | (next & 0x3F);
    }
    // Surrogates and codes above 0x10FFFF are no characters either.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return malformed;
    return {code, length, true};
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace verikit
