#pragma once
// Repeated elements of the index record: a run of consecutive elements of one name is one
// list of values.

#include <list>
#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {
class PelnaXmlData;
}

namespace rules_index_200 {

// The texts of the run of elements named as `node` (compared without regard to case) that starts
// at `node`; an empty element ends the run. Leaves `node` on the last element of the run.
std::list<std::string> takeRun(XcsXmlNode& node);

// Stores the run of elements named as `node` (compared without regard to case) that starts at
// `node` as the values of that element, and leaves `node` on the last element of the run.
void storeRun(brisco::PelnaXmlData& data, XcsXmlNode& node);

}  // namespace rules_index_200
