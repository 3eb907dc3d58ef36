#pragma once
// The walk over the element values of an index record.

#include <functional>
#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace rules_index_100 {

// Visits, in document order from `start`, every element whose first child is
// text; elements holding elements are entered. When a level ends the walk
// climbs to the next sibling of an enclosing element, but never to `bound` or
// above it, so that it stays inside the record. A visitor that takes a run of
// elements leaves the node on the last of them and the walk goes on after it.
void forEachValueElement(XcsXmlNode start, const XcsXmlNode& bound, const std::function<void(XcsXmlNode&)>& visit);

}  // namespace rules_index_100
