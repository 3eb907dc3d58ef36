/*
 * Answers questions about where cadastral objects stand in the project tree and what they are
 * related to. Most functions go from an object to its main node and walk up, down or sideways from
 * there, then turn the nodes found back into objects. Null input gives null, an empty result or
 * the number 1, so calls can be chained.
 */
#include "rules/rules_cadastre_hnb_200/kindtree.h"

#include "core/masters/masterdata.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using brisco::TreeNode;

TreeNode* findKindFolderNode()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    if (!hierarchy)
        throw brisco::PelnaCoreException();
    brisco::PelnaIDFilter filter(KIND_FOLDER, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext();
}

// Each step passes a null on, so a missing object, one without a main node and one at the root all
// give null.
IPelna* parentObject(IPelna* object)
{
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

std::vector<IPelna*> surveyInfoRecords(TreeNode* kindFolder)
{
    return surveykind::siblingsOfType(kindFolder ? kindFolder->getFirstChild() : nullptr, SURVEY_INFO);
}

std::vector<IPelna*> surveyInfoRecordsOf(IPelna* kindFolder)
{
    return kindFolder ? surveyInfoRecords(kindFolder->getTreeMainRef()) : std::vector<IPelna*>();
}

std::vector<IPelna*> relatedObjects(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return {};
    auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
    const brisco::PelnaRelate::RelateList& list = relate.getRelateList();
    // A copy of the list, so a caller can go on walking it while relations are added or removed.
    return std::vector<IPelna*>(list.begin(), list.end());
}

IPelna* kindFolderOf(IPelna* object, unsigned folderType)
{
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    // The climb starts at the object's own node, so a kind folder finds itself; nodes without an
    // object are stepped over.
    while (node && !(node->getReference() && node->getReference()->getType().pelnaID == KIND_FOLDER))
        node = node->getParentNode();
    if (!node)
        return nullptr;
    // Searching from the enclosing kind folder, not from the root, keeps a folder of the same type
    // elsewhere from being found.
    brisco::PelnaIDFilter filter(folderType, true);
    brisco::NodeIterator walk(node, true, &filter);
    TreeNode* found = walk.getNext();
    return found ? found->getReference() : nullptr;
}

unsigned getSiblingNumberRelateEx(IPelna* object, unsigned type)
{
    unsigned number = 1;
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    for (TreeNode* before = node ? node->getPreviousSibling() : nullptr; before; before = before->getPreviousSibling()) {
        IPelna* other = before->getReference();
        // A sibling counts only at its main node, so an object that is merely shown here as a
        // reference does not raise the number.
        if (!other || other->getType().pelnaID != object->getType().pelnaID || other->getTreeMainRef() != before)
            continue;
        // One match is enough and ends the search, so several relations of one sibling count once.
        // With three earlier siblings of the type, two of them related to an object of `type`, the
        // result is 3.
        for (IPelna* related : relatedObjects(other)) {
            if (related->getType().pelnaID == type) {
                ++number;
                break;
            }
        }
    }
    return number;
}

std::string elementValue(IPelna* object, const std::string& element)
{
    if (!object || element.empty() || !object->hasRole(brisco::ROLE_XMLDATA))
        return {};
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData(element);
}

std::string itemText(const brisco::MasterData& item, const char* name)
{
    return item.getParam(name).toString();
}

}  // namespace rules_cadastre_hnb_200
