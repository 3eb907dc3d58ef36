#pragma once

#include <optional>
#include <string>

#include <xercesc/dom/DOMDocument.hpp>

namespace xmlshim::detail {

// The document in UTF-16 as Xerces' serializer writes it (no declaration,
// pretty printed with format), for the shapes management files take: a head
// of DOCTYPE (no internal subset) and instructions, elements holding
// elements, one text or nothing, attributes as given. False, with text
// undefined, for any other shape or a character Xerces refuses; that document
// is left to Xerces.
bool writePlainDocument(const xercesc::DOMDocument& document, bool format, std::u16string& text);

// The same text written straight in Shift_JIS (encoding is one of its names): the bytes
// convertedShiftJis gives for writePlainDocument's text. Nothing where that text is not written,
// where it holds a surrogate or where the encoding lacks one of its characters.
std::optional<std::string> writePlainShiftJis(const xercesc::DOMDocument& document, bool format,
                                              const std::string& encoding);

} // namespace xmlshim::detail
