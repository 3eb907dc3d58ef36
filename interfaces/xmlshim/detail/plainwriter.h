#pragma once

#include <optional>
#include <string>

#include <xercesc/dom/DOMDocument.hpp>

namespace xmlshim::detail {

// The deepest nesting of elements a document is written with: each line is indented by its depth
// and Xerces' serializer recurses once a level, so a deeper document would be written in time and
// room that grow with the square of its depth, or overflow the stack. Management and project files
// stay far below it.
constexpr unsigned kMaxWrittenDepth = 1000;

// Whether an element of the document lies deeper than kMaxWrittenDepth (the root at depth 1).
bool nestedBeyondWrittenDepth(const xercesc::DOMDocument& document);

// The document in UTF-16 as Xerces' serializer writes it (no declaration,
// pretty printed with format), for the shapes management files take: a head
// of DOCTYPE (no internal subset) and instructions, elements holding
// elements, one text or nothing, attributes as given, nested no deeper than
// kMaxWrittenDepth. False, with text undefined, for any other shape or a
// character Xerces refuses; that document is left to Xerces.
bool writePlainDocument(const xercesc::DOMDocument& document, bool format, std::u16string& text);

// The same text written straight in Shift_JIS (encoding is one of its names): the bytes
// convertedShiftJis gives for writePlainDocument's text. Nothing where that text is not written,
// where it holds a surrogate or where the encoding lacks one of its characters.
std::optional<std::string> writePlainShiftJis(const xercesc::DOMDocument& document, bool format,
                                              const std::string& encoding);

} // namespace xmlshim::detail
