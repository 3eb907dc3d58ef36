#pragma once
// Steps the survey kinds' image readers take on the kind's section of a project file: the
// elements of a name below a node, and the path element of a file entry.

#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace rules_survey_100 {

// Every element of the name below the node, in document order.
std::vector<XcsXmlNode> elementsBelow(const XcsXmlNode& node, const std::string& name);
// A path element of the tag as the file entry's first child; with `replace`, the text of the one
// it has instead, when it has one.
void putPathElement(XcsXmlNode& fileEntry, const std::string& tag, const std::string& path, bool replace);

}  // namespace rules_survey_100
