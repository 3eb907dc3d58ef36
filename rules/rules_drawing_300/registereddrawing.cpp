/*
 * Looks up a file path among a folder's drawings by walking its tree through a DRAWING_FILE filter
 * and stopping at the first match.
 */
#include "rules/rules_drawing_300/registereddrawing.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_drawing_300/drawingtypes.h"

namespace rules_drawing_300 {

unsigned registeredDrawing(brisco::IPelna* folder, const std::string& path)
{
    // Without a tree node there is nothing to walk.
    if (!folder || !folder->getTreeMainRef())
        return 0;
    brisco::PelnaIDFilter filter(DRAWING_FILE, true);
    brisco::NodeIterator walk(folder->getTreeMainRef(), true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* drawing = node->getReference();
        // The role is tested before it is fetched, since the reference cast throws on a mismatch.
        if (drawing->hasRole(brisco::ROLE_REALFILE) &&
            dynamic_cast<brisco::PelnaRealFile&>(drawing->getRole(brisco::ROLE_REALFILE)).getPath() == path)
            return drawing->getID();
    }
    return 0;
}

}  // namespace rules_drawing_300
