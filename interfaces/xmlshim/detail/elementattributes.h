#pragma once

#include <xercesc/dom/DOMElement.hpp>

namespace xmlshim::detail {

// An element's attributes set and taken out the way Xerces does it, without
// the casts Xerces makes to reach the attribute's and its value's parts, which
// cost most of the time of writing and removing the working attributes of
// thousands of records.

// What element->setAttribute(name, value) does, with its errors. A new
// attribute is made here; Xerces itself gives an attribute the element has
// already its new value, and writes into a read-only element.
void setAttributeOf(xercesc::DOMElement* element, const XMLCh* name, const XMLCh* value);

// What element->removeAttribute(name) does, with its errors. Xerces itself
// takes out an attribute its element gets a default value for again, an ID
// attribute, one whose value holds more than texts, one of another kind than
// the plain attribute, and anything of a read-only element.
void removeAttributeOf(xercesc::DOMElement* element, const XMLCh* name);

} // namespace xmlshim::detail
