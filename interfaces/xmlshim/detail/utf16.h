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

inline const XMLCh* xmlChars(const std::u16string& text)
{
    return reinterpret_cast<const XMLCh*>(text.c_str());
}

} // namespace xmlshim::detail
