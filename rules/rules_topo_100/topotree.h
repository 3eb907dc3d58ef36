#pragma once
// Small reads of the kind's tree shared by its operators.

#include <string>

namespace brisco {
class IPelna;
}

namespace rules_topo_100 {

// The folder's tree path ("/SURVEY/CHIKEI/WORK"); raises when the object has no folder role.
std::string folderPathOf(brisco::IPelna* folder);
// The object of the parent of the object's main node; raises when there is none.
brisco::IPelna* parentOf(brisco::IPelna* object);

}  // namespace rules_topo_100
