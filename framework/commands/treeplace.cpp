/*
 * Settles on one place for an object from an optional sibling id, a default node and the undo
 * flag, then inserts it there or appends it to the folder.
 */
#include "framework/commands/treeplace.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"

namespace veltro {

using namespace brisco;

TreeNode* firstSubFolder(TreeNode* folder)
{
    return folder ? getManagerAs<HierarchyManager>()->getFirstSubFolder(folder) : nullptr;
}

bool insertIntoFolder(IPelna* object, TreeNode* folder, const unsigned* insertId, TreeNode* defaultPlace, bool last)
{
    auto* hierarchy = getManagerAs<HierarchyManager>();
    if (!folder)
        return false;
    TreeNode* before = nullptr;
    if (insertId && *insertId != 0) {
        // An id no longer in the tree falls back to the default place.
        if (IPelna* sibling = getManagerAs<ObjectManager>()->getIPelna(*insertId))
            before = sibling->getTreeMainRef();
    }
    // A sibling found by id wins in either case. With `last` set and no such sibling, `before`
    // stays null and the object goes to the end of the folder.
    if (!before && !last)
        before = defaultPlace;
    return (before ? hierarchy->insertBefore(object, before) : hierarchy->appendChild(object, folder)) != nullptr;
}

}  // namespace veltro
