#pragma once

#include <optional>
#include <string>

#include "interfaces/xmlshim/detail/documentdata.h"

namespace xmlshim::detail {

// The bytes of a document file in the given encoding ("UTF-16" writes
// little-endian with a byte-order mark): the XML declaration, then the
// document with its DOCTYPE and instructions. Throws XcsXmlException when the
// document cannot be written in that encoding. In bulk where that can be
// done, else by the formatter.
std::string serializeDocument(const DocumentData& document, const std::string& encoding, bool format);

// The same bytes as Xerces' formatter writes them in the encoding itself, each
// character asked of the encoding: the way for whatever the bulk write below
// cannot take, and the one it is held to.
std::string serializeDocumentByFormatter(const DocumentData& document, const std::string& encoding, bool format);

// The same bytes for Shift_JIS and UTF-16 without the formatter's work for each
// character: the document in UTF-16 as written for the plain shapes
// (writePlainDocument) or else by Xerces, converted whole to Shift_JIS by the
// formatter's own converter. Nothing for another encoding; for UTF-16 where the
// shape is not plain; for Shift_JIS where the document holds a character it
// lacks (the formatter writes a reference for it or refuses it) or Xerces
// refuses the document.
std::optional<std::string> serializeDocumentInBulk(const DocumentData& document, const std::string& encoding,
                                                   bool format);

// Writes bytes to path through a temporary file beside it, so that a failed
// write leaves an existing file as it was; the file keeps its mode. Temporary
// files that killed writes left beside it go. With sync, the file is on the
// disk before it takes the name; without, an existing empty file is written in
// place (a failed write empties it again). The message tells why it failed.
bool writeFileReplacing(const std::string& path, const std::string& bytes, bool sync, std::string& message);

} // namespace xmlshim::detail
