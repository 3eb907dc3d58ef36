#pragma once

#include <xercesc/dom/DOMException.hpp>

namespace xmlshim::detail {

// Turns a Xerces DOM exception into XcsXmlException, naming the operation.
[[noreturn]] void raiseDomError(const char* operation, const xercesc::DOMException& error);

} // namespace xmlshim::detail
