#pragma once
// Steps through the object tree that the soil-test operators share.

#include <vector>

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

// The objects of the type among the node and its later siblings, each at its main node.
inline void appendOfType(brisco::TreeNode* start, unsigned typeId, std::vector<brisco::IPelna*>& found)
{
    for (brisco::TreeNode* node = start; node; node = node->getNextSibling()) {
        brisco::IPelna* object = node->getReference();
        if (object && object->getType().pelnaID == typeId && object->getTreeMainRef() == node)
            found.push_back(object);
    }
}

// The objects of the object's type beside it, in tree order, the object among them. A place-holder
// holds one image: the images beside a graph or sketch are those of its store folder's other
// place-holders of the kind.
inline std::vector<brisco::IPelna*> imagesBeside(brisco::IPelna* object, unsigned typeId)
{
    std::vector<brisco::IPelna*> found;
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    if (!parent)
        return found;
    brisco::IPelna* holder = parent->getReference();
    const unsigned holderType = typeId == GRAPH_FILE ? GRAPH_HOLDER : typeId == SKETCH_FILE ? SKETCH_HOLDER : 0;
    brisco::TreeNode* store = parent->getParentNode();
    if (holderType == 0 || !holder || holder->getType().pelnaID != holderType || !store) {
        appendOfType(parent->getFirstChild(), typeId, found);
        return found;
    }
    for (brisco::TreeNode* other = store->getFirstChild(); other; other = other->getNextSibling())
        if (other->getReference() && other->getReference()->getType().pelnaID == holderType)
            appendOfType(other->getFirstChild(), typeId, found);
    return found;
}

}  // namespace rules_soiltest_120
