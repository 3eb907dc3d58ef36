#pragma once
// The steps that the BORING section readers of every guideline share: names compared as the
// section's element names are, simple elements, the walk's climb, files registered as a read
// registers them and related to their boring, and values stored into a record.

#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {
class HierarchyManager;
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace rules_boring_100::sectionread {

// Equal byte lengths, then case-blind with double-byte characters as units.
bool sameName(const std::string& a, const std::string& b);
// An element whose first child is a text node.
bool isSimple(const XcsXmlNode& node);
std::string textOf(const XcsXmlNode& node);
// Moves the node to its next sibling, else (true at the end of "BORING") to its parent's next
// sibling.
bool checkEnd(XcsXmlNode& node);
// The first object of the type in tree order; null when none.
brisco::IPelna* firstOfType(brisco::HierarchyManager* hierarchy, unsigned typeId);
// Registers the file into the folder with command 24682 as a read does ("ReadImage"); the new
// object's id in `objectId`. False when the command fails to run; a missing command raises
// brisco::PelnaCoreException.
bool registerReadFile(brisco::IPelna* folder, const std::string& path, unsigned& objectId);
// Relates the file to its boring with command 32772 inside the running read; false when the
// relation fails (what it did taken back).
bool relateFile(unsigned boringId, unsigned fileId);
// A record read from `record`, which holds no `element`, is left without any: the values of that
// repeated element a new record holds, all empty, are taken away. Values with a text are kept.
void keepNoneWithout(brisco::PelnaXmlData& data, const XcsXmlNode& record, const char* element);
// A section of a management record without general comments ("コメント" under "BORING") leaves
// the record without any: the comments a new record holds, all empty, are taken away. Comments
// with a text are kept.
void keepNoComments(brisco::PelnaXmlData& management, const XcsXmlNode& node);
// Stores every element with a first child from `node` on; the node ends null.
void storeFollowing(brisco::PelnaXmlData& data, XcsXmlNode& node);
// Stores the run of repeated simple elements that starts at `node` as one list; the node is left
// on the run's last element (or on an element without children that ends it).
void storeRepeated(brisco::PelnaXmlData& data, XcsXmlNode& node);
// Stores the simple children of a group into the record (an empty value only, unless
// `overwrite`); a child named `stopAt` that is not simple ends the group at once with false.
bool storeGroup(brisco::PelnaXmlData& data, const XcsXmlNode& group, bool overwrite, const char* stopAt = nullptr);

}  // namespace rules_boring_100::sectionread
