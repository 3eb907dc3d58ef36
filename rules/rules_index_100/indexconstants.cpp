/*
 * Finds the index object in the active delivery tree and reaches its XML record. The two lookups
 * can be chained, since the second accepts the null that the first gives for a tree without an
 * index.
 */
#include "rules/rules_index_100/indexconstants.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

namespace rules_index_100 {

brisco::IPelna* findIndexObject()
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    // A missing manager throws, while a tree without an index object is an ordinary case and gives
    // null.
    if (!hierarchy)
        throw brisco::PelnaCoreException();
    brisco::PelnaIDFilter filter(INDEX_PELNAID, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

brisco::PelnaXmlData* indexRecordOf(brisco::IPelna* object)
{
    // getRole is called only once the role is known to be there; the cast gives null if it is of
    // another class.
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

}  // namespace rules_index_100
