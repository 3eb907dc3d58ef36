#pragma once

#include <string>
#include <string_view>

#include <xercesc/util/XercesDefs.hpp>

namespace xmlshim::detail {

static_assert(sizeof(XMLCh) == sizeof(char16_t), "Xerces must use 16-bit characters");

// UTF-8 to Xerces' UTF-16; throws XcsXmlException for text that is not
// UTF-8 or holds a NUL (which Xerces would silently cut at).
std::u16string toXml(std::string_view utf8);
// Xerces' UTF-16 to UTF-8; null gives "".
std::string fromXml(const XMLCh* text);
std::string fromXml(std::u16string_view text);
// Whether fromXml(text) is utf8, letters a-z and A-Z matching either case when asciiCaseBlind;
// a short text is compared without a string made for it.
bool sameAsXml(std::u16string_view text, std::string_view utf8, bool asciiCaseBlind);

// A name to look up or hand Xerces, as toXml gives it (with its errors), held
// in place when short: a look-up that only compares builds no string.
class XmlName
{
public:
    explicit XmlName(std::string_view utf8);
    XmlName(const XmlName&) = delete;
    XmlName& operator=(const XmlName&) = delete;

    std::u16string_view view() const { return {m_data, m_size}; }
    // NUL-terminated.
    const XMLCh* chars() const { return reinterpret_cast<const XMLCh*>(m_data); }

private:
    static constexpr size_t kHeld = 128;
    char16_t m_short[kHeld + 1];
    std::u16string m_long;
    char16_t* m_data;
    size_t m_size;
};

inline const XMLCh* xmlChars(const std::u16string& text)
{
    return reinterpret_cast<const XMLCh*>(text.c_str());
}

} // namespace xmlshim::detail
