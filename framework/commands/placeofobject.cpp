/*
 * Reads an object's neighbours off its main tree node and reports them as ids; an object outside
 * the tree gives 0 for both.
 */
#include "framework/commands/placeofobject.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"

namespace veltro {

namespace {

unsigned idOf(brisco::TreeNode* node)
{
    brisco::IPelna* object = node ? node->getReference() : nullptr;
    return object ? object->getID() : 0;
}

}  // namespace

PlaceOfObject placeOf(brisco::IPelna* object)
{
    brisco::TreeNode* node = object->getTreeMainRef();
    if (!node)
        return {};
    return {idOf(node->getParentNode()), idOf(node->getNextSibling())};
}

}  // namespace veltro
