/*
 * Opens the thumbnail window for the folder that the tree selection stands for. The command and
 * the update of its menu item both resolve the selection through thumbnailFolderOf, so the item is
 * enabled for the same selections that the command acts on. The folder travels as the target of
 * the command's bag.
 */
#include "framework/controllers/thumbnailcontroller.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::THUMBNAIL;

// The thumbnail folder the selection shows: the folder itself, or the folder of a file selected in it.
brisco::IPelna* thumbnailFolderOf(brisco::TreeNode* node)
{
    brisco::IPelna* object = node ? node->getReference() : nullptr;
    if (!object)
        return nullptr;
    if (object->hasRole(brisco::ROLE_THUMBNAILFOLDER))
        return object;
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return nullptr;
    // A file counts only through its direct parent. A file in an ordinary folder gives null, even
    // if a thumbnail folder lies further up.
    brisco::TreeNode* parent = node->getParentNode();
    brisco::IPelna* folder = parent ? parent->getReference() : nullptr;
    return folder && folder->hasRole(brisco::ROLE_THUMBNAILFOLDER) ? folder : nullptr;
}
}  // namespace

int ThumbNailController::OnCommand(unsigned id, void*)
{
    return id == THUMBNAIL && action() ? 1 : 0;
}

int ThumbNailController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != THUMBNAIL)
        return 0;
    onUpdateThumbNail(cmdUI);
    return 1;
}

bool ThumbNailController::action()
{
    brisco::TreeNode* node = nullptr;
    try {
        node = TreeController::getSelectNode();
    } catch (...) {
        // A selection that cannot be read is treated like an empty one: the request is answered,
        // but no window opens.
        return true;
    }
    brisco::IPelna* folder = thumbnailFolderOf(node);
    if (!folder)
        return true;
    auto* bag = new CommandParameter({getProductID(), THUMBNAIL, 0});
    bag->setTarget(folder);
    inProcessCommandWithParameter(THUMBNAIL, bag);
    return true;
}

bool ThumbNailController::onUpdateThumbNail(CCmdUI* cmdUI)
{
    try {
        brisco::TreeNode* node = TreeController::getSelectNode();
        cmdUI->Enable(thumbnailFolderOf(node) ? TRUE : FALSE);
    } catch (...) {
        // An exception disables the item, so the update still ends in a definite state and does
        // not reach the caller.
        cmdUI->Enable(FALSE);
    }
    return true;
}

}  // namespace veltro
