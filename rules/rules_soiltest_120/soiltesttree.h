#pragma once
// Steps through the object tree that the soil-test operators share.

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treenode.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

// The first object of the type among the node and its following siblings; null when none.
inline brisco::IPelna* firstOfType(brisco::TreeNode* start, unsigned typeId)
{
    for (brisco::TreeNode* node = start; node; node = node->getNextSibling())
        if (node->getReference() && node->getReference()->getType().pelnaID == typeId)
            return node->getReference();
    return nullptr;
}

// The object of the parent of the object's main node; null at the top.
inline brisco::IPelna* parentObject(brisco::IPelna* object)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

// The main node of the soil-test folder, the first in a depth-first walk; null without one.
inline brisco::TreeNode* soilTestFolderNode(brisco::HierarchyManager* hierarchy)
{
    brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext())
        if (node->getReference() && node->getReference()->getType().pelnaID == SOILTEST_FOLDER &&
            node->getReference()->getTreeMainRef() == node)
            return node;
    return nullptr;
}

}  // namespace rules_soiltest_120
