#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/parsers/XercesDOMParser.hpp>

#include "interfaces/xmlshim/detail/documentdata.h"
#include "interfaces/xmlshim/xcsxmlerror.h"

namespace xmlshim::detail {

// The most validity errors one load lists: the load has failed at the first, and a file with
// one fault on each of many elements would have each one formatted and kept.
constexpr std::size_t VALIDITY_ERROR_LIMIT = 1000;
// The last error of a load that left validity errors out.
constexpr const char* UNLISTED_ERRORS = "エラーが1000件を超えたため、残りは表示していません。";

// Parses one file into a new document. Null, with the problems in errors,
// when the file cannot be read or parsed (or, with validate, does not match
// its DTD). Text nodes holding only white space between elements are dropped.
std::shared_ptr<DocumentData> loadDocument(const std::string& path, bool validate,
                                           std::vector<XcsXmlError>& errors);

// The settings every load parses with: validation or none, no namespaces or
// schemas, the external DTD read, entities expanded, ignorable white space
// left out, no entity resolved but by the resolver.
void configureParser(xercesc::XercesDOMParser& parser, bool validate);

// Drops the text nodes below node that hold only white space and sit beside
// elements (indentation), keeping white space that is an element's whole text.
void dropIndentation(xercesc::DOMNode* node);

} // namespace xmlshim::detail
