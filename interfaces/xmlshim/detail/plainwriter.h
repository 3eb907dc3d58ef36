#pragma once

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

} // namespace xmlshim::detail
