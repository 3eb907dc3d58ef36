#pragma once
// What the cadastral operators share of the tree: the kind folder, the survey-info records
// beside it, and the parents of an object.

#include <string>
#include <vector>

namespace brisco {
class IPelna;
class MasterData;
class TreeNode;
}  // namespace brisco

namespace rules_cadastre_hnb_200 {

// The first main node of the kind folder below the hierarchy's root; null without one. Raises
// PelnaCoreException without a hierarchy manager.
brisco::TreeNode* findKindFolderNode();
// The object of the node's parent; null at the root.
brisco::IPelna* parentObject(brisco::IPelna* object);
// The survey-info records among the children of the kind folder node, main nodes, in order.
std::vector<brisco::IPelna*> surveyInfoRecords(brisco::TreeNode* kindFolder);
// The same below the folder object's main node; none for a null folder.
std::vector<brisco::IPelna*> surveyInfoRecordsOf(brisco::IPelna* kindFolder);
// The objects the object is related to, in relation order; none without the relate role.
std::vector<brisco::IPelna*> relatedObjects(brisco::IPelna* object);
// The first folder of the type below the kind folder that holds the object (a survey-info
// record's WORK, DATA and OTHRS folders); null when none.
brisco::IPelna* kindFolderOf(brisco::IPelna* object, unsigned folderType);
// 1 plus the objects of the object's type before it below its parent that are related to an
// object of the type: its place among them, whether it is related yet or not.
unsigned getSiblingNumberRelateEx(brisco::IPelna* object, unsigned type);
// The value of the named element of the object's record; empty without one.
std::string elementValue(brisco::IPelna* object, const std::string& element);
// An attribute of a class-master item as text.
std::string itemText(const brisco::MasterData& item, const char* name);

}  // namespace rules_cadastre_hnb_200
