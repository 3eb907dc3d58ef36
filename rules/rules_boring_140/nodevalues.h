#pragma once
// The value copy of the 1.40 boring records, shared by the section reader and the image reader:
// the simple elements from a node on go into a record, a run of same-named elements as one list
// (one text as a plain value); with `descend` also those inside groups. Without `overwrite` only
// items that are empty are set.

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {
class PelnaXmlData;
}  // namespace brisco

namespace rules_boring_140 {

bool copyNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend);

}  // namespace rules_boring_140
