#pragma once

#include <string>
#include <vector>

class XcsXmlDOMDocument;
class XcsXmlElementTable;

namespace brisco {

// Takes empty elements out of a document as taking them out name after name,
// in the order of names, would: the elements of the name (the document element
// among them) that have no child, or a first child that is an empty text. An
// element is looked at as it is when its name comes, so one emptied by an
// earlier name goes too; one inside an element already taken out is left
// alone. The elements are those of the document at the call, not those inside
// entity references.
//
// Planned from one walk and done in document order: name after name, each name
// went over the whole document again, meeting its elements far apart.
//
// Throws what the document throws, as for the document element asked for
// again once taken out; what the names before that one took out is out.
void removeEmptyElements(XcsXmlDOMDocument& document, const std::vector<std::string>& names);

// The same over a table made before the elements marked in taken, and what they
// hold, were taken out of its tree, and nothing else changed: as a table made
// of the tree now would. The document element taken leaves nothing to do.
void removeEmptyElements(const XcsXmlElementTable& table, const std::vector<bool>& taken,
                         const std::vector<std::string>& names);

}  // namespace brisco
