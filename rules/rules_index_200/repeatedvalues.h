#pragma once
// Repeated elements of the index record: a run of consecutive elements of one name is one
// list of values.

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {
class PelnaXmlData;
}

namespace rules_index_200 {

// Stores the run of elements named as `node` (compared without regard to case) that starts at
// `node` as the values of that element, and leaves `node` on the last element of the run.
void storeRun(brisco::PelnaXmlData& data, XcsXmlNode& node);

}  // namespace rules_index_200
