#include "interfaces/xmlshim/detail/utf16.h"

#include "interfaces/xmlshim/xcsxmlexception.h"

namespace xmlshim::detail {

namespace {

[[noreturn]] void badText()
{
    throw XcsXmlException("text is not valid UTF-8");
}

} // namespace

// Both directions write into a buffer sized for the longest result and cut it
// to length after: a push per character cost more than the conversion itself.
std::u16string toXml(std::string_view utf8)
{
    std::u16string out(utf8.size(), u'\0');
    char16_t* put = out.data();
    const auto* at = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = at + utf8.size();
    const auto continuation = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            if (lead == 0)
                throw XcsXmlException("text holds a NUL character");
            *put++ = lead;
            ++at;
        } else if ((lead & 0xE0) == 0xC0) {
            if (end - at < 2 || !continuation(at[1]))
                badText();
            const char32_t code = (char32_t(lead & 0x1F) << 6) | (at[1] & 0x3F);
            if (code < 0x80)
                badText();
            *put++ = static_cast<char16_t>(code);
            at += 2;
        } else if ((lead & 0xF0) == 0xE0) {
            if (end - at < 3 || !continuation(at[1]) || !continuation(at[2]))
                badText();
            const char32_t code = (char32_t(lead & 0x0F) << 12) | (char32_t(at[1] & 0x3F) << 6) | (at[2] & 0x3F);
            if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))
                badText();
            *put++ = static_cast<char16_t>(code);
            at += 3;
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
    out.resize(static_cast<size_t>(put - out.data()));
    return out;
}

std::string fromXml(const XMLCh* text)
{
    if (!text)
        return std::string();
    return fromXml(std::u16string_view(reinterpret_cast<const char16_t*>(text)));
}

std::string fromXml(std::u16string_view text)
{
    std::string out(text.size() * 3, '\0');
    char* put = out.data();
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code < 0x80) {
            *put++ = static_cast<char>(code);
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
    out.resize(static_cast<size_t>(put - out.data()));
    return out;
}

} // namespace xmlshim::detail
