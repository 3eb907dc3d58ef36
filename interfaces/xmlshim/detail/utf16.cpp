#include "interfaces/xmlshim/detail/utf16.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "interfaces/xmlshim/xcsxmlexception.h"

namespace xmlshim::detail {

namespace {

[[noreturn]] void badText()
{
    throw XcsXmlException("text is not valid UTF-8");
}

// A text of this many units or bytes at most is converted on the stack and
// copied out at its length, which spares a long one's heap block and fill.
constexpr std::size_t kShort = 128;

// How many of the eight bytes at `at`, from the first, are ASCII other than NUL.
size_t asciiBytes(const unsigned char* at)
{
    if constexpr (std::endian::native != std::endian::little) {
        size_t count = 0;
        while (count < 8 && at[count] - 1u < 0x7Fu)
            ++count;
        return count;
    }
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    // The high bit of each byte of 0x80 or more and of each zero byte; a zero's
    // borrow reaches only the bytes after it, so the lowest bit set is the first.
    const std::uint64_t stops = (word | ((word - kOnes) & ~word)) & (kOnes << 7);
    return stops == 0 ? 8 : static_cast<size_t>(std::countr_zero(stops)) / 8;
}

// How many of the four units at `at`, from the first, are ASCII.
size_t asciiUnits(const char16_t* at)
{
    if constexpr (std::endian::native != std::endian::little) {
        size_t count = 0;
        while (count < 4 && at[count] < 0x80)
            ++count;
        return count;
    }
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    const std::uint64_t stops = word & 0xFF80FF80FF80FF80;
    return stops == 0 ? 4 : static_cast<size_t>(std::countr_zero(stops)) / 16;
}

// Both directions write into a buffer sized for the longest result: a push per
// character cost more than the conversion itself. Answers the end written.
char16_t* writeUtf16(std::string_view utf8, char16_t* put)
{
    const auto* at = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = at + utf8.size();
    const auto continuation = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            // ASCII eight bytes at a time: each unit has a byte, so there is room for eight.
            const size_t run = end - at >= 8 ? asciiBytes(at) : 0;
            if (run > 0) {
                for (size_t i = 0; i < 8; ++i)
                    put[i] = at[i];
                put += run;
                at += run;
                continue;
            }
            if (lead == 0)
                throw XcsXmlException("text holds a NUL character");
            *put++ = lead;
            ++at;
        } else if ((lead & 0xF0) == 0xE0) {
            if (end - at < 3 || (((at[1] & 0xC0) ^ 0x80) | ((at[2] & 0xC0) ^ 0x80)) != 0)
                badText();
            const char32_t code = (char32_t(lead & 0x0F) << 12) | (char32_t(at[1] & 0x3F) << 6) | (at[2] & 0x3F);
            if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))
                badText();
            *put++ = static_cast<char16_t>(code);
            at += 3;
        } else if ((lead & 0xE0) == 0xC0) {
            if (end - at < 2 || !continuation(at[1]))
                badText();
            const char32_t code = (char32_t(lead & 0x1F) << 6) | (at[1] & 0x3F);
            if (code < 0x80)
                badText();
            *put++ = static_cast<char16_t>(code);
            at += 2;
        } else if ((lead & 0xF8) == 0xF0) {
            if (end - at < 4 || !continuation(at[1]) || !continuation(at[2]) || !continuation(at[3]))
                badText();
            char32_t code = (char32_t(lead & 0x07) << 18) | (char32_t(at[1] & 0x3F) << 12)
                            | (char32_t(at[2] & 0x3F) << 6) | (at[3] & 0x3F);
            if (code < 0x10000 || code > 0x10FFFF)
                badText();
            code -= 0x10000;
            *put++ = static_cast<char16_t>(0xD800 + (code >> 10));
            *put++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
            at += 4;
        } else {
            badText();
        }
    }
    return put;
}

char* writeUtf8(std::u16string_view text, char* put)
{
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code < 0x80) {
            // ASCII four units at a time: each unit has room for three bytes.
            if (text.size() - i >= 4) {
                const size_t run = asciiUnits(text.data() + i);
                for (size_t k = 0; k < 4; ++k)
                    put[k] = static_cast<char>(text[i + k]);
                put += run;
                i += run - 1;
            } else {
                *put++ = static_cast<char>(code);
            }
            continue;
        }
        if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF)) {
            *put++ = static_cast<char>(0xE0 | (code >> 12));
            *put++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *put++ = static_cast<char>(0x80 | (code & 0x3F));
            continue;
        }
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD; // a lone surrogate has no UTF-8 form
        }
        if (code < 0x800) {
            *put++ = static_cast<char>(0xC0 | (code >> 6));
            *put++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *put++ = static_cast<char>(0xE0 | (code >> 12));
            *put++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *put++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *put++ = static_cast<char>(0xF0 | (code >> 18));
            *put++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            *put++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *put++ = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return put;
}

} // namespace

std::u16string toXml(std::string_view utf8)
{
    if (utf8.size() <= kShort) {
        char16_t buffer[kShort];
        return std::u16string(buffer, writeUtf16(utf8, buffer));
    }
    std::u16string out(utf8.size(), u'\0');
    out.resize(static_cast<size_t>(writeUtf16(utf8, out.data()) - out.data()));
    return out;
}

XmlName::XmlName(std::string_view utf8)
{
    if (utf8.size() <= kHeld) {
        m_data = m_short;
    } else {
        m_long.resize(utf8.size());
        m_data = m_long.data();
    }
    char16_t* end = writeUtf16(utf8, m_data);
    *end = u'\0';
    m_size = static_cast<size_t>(end - m_data);
}

std::string fromXml(const XMLCh* text)
{
    if (!text)
        return std::string();
    return fromXml(std::u16string_view(reinterpret_cast<const char16_t*>(text)));
}

std::string fromXml(std::u16string_view text)
{
    if (text.size() <= kShort) {
        char buffer[kShort * 3];
        return std::string(buffer, writeUtf8(text, buffer));
    }
    std::string out(text.size() * 3, '\0');
    out.resize(static_cast<size_t>(writeUtf8(text, out.data()) - out.data()));
    return out;
}

bool sameAsXml(std::u16string_view text, std::string_view utf8, bool asciiCaseBlind)
{
    // Each unit gives one to three bytes.
    if (utf8.size() < text.size() || utf8.size() > text.size() * 3)
        return false;
    const auto compare = [&](std::string_view converted) {
        if (converted.size() != utf8.size())
            return false;
        if (converted == utf8)
            return true;
        if (!asciiCaseBlind)
            return false;
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
        for (size_t i = 0; i < utf8.size(); ++i) {
            if (upper(converted[i]) != upper(utf8[i]))
                return false;
        }
        return true;
    };
    if (text.size() <= kShort) {
        char buffer[kShort * 3];
        return compare(std::string_view(buffer, static_cast<size_t>(writeUtf8(text, buffer) - buffer)));
    }
    return compare(fromXml(text));
}

} // namespace xmlshim::detail
