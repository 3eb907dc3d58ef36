#pragma once
// Small reads of the kind's tree shared by its operators.

#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_survey_100/sectionentries.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace rules_topo_100 {

// The folder's tree path ("/SURVEY/CHIKEI/WORK"); raises when the object has no folder role.
std::string folderPathOf(brisco::IPelna* folder);
// The object of the parent of the object's main node; raises when there is none.
brisco::IPelna* parentOf(brisco::IPelna* object);
// The n-th object (from 0) of the type in the node's subtree, main places only; null when there
// are fewer or the type is 0.
brisco::IPelna* findNthOfType(brisco::TreeNode* start, unsigned typeId, int n);

// The elements of that name below the node, in document order: the survey base's step.
using rules_survey_100::elementsBelow;
// The element's text: its first child's value, or a new text node.
void setElementText(XcsXmlNode element, const std::string& text);

}  // namespace rules_topo_100
