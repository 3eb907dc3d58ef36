/*
 * Renames a tree row in two separate passes. The first command only opens the label edit; the
 * second arrives with the tree's bag, finds the row's object and runs the rename command on it.
 * Nothing is stored here between the two, so the bag has to name the row.
 */
#include "framework/controllers/renamecontroller.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr unsigned START_RENAME = 24689;
using frameworkids::RENAME;

}  // namespace

int RenameController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case START_RENAME: return onAction() ? 1 : 0;
    case RENAME: return onRenameUpdate(extra) ? 1 : 0;
    default: return 0;
    }
}

int RenameController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != START_RENAME)
        return 0;
    return onUpdate(cmdUI) ? 1 : 0;
}

bool RenameController::onAction()
{
    TreeObserver* tree = TreeController::getObserver();
    TreeListCtrl* control = tree ? tree->getTreeCtrl() : nullptr;
    if (!control)
        return false;
    // Without a selected row there is nothing to edit, yet the command still counts as handled;
    // only a missing tree or control gives false.
    if (HTREEITEM item = control->GetSelectedItem())
        control->EditLabel(item);
    return true;
}

bool RenameController::onRenameUpdate(void* extra)
{
    auto* bag = static_cast<CommandParameter*>(extra);
    TreeObserver* tree = TreeController::getObserver();
    const HTREEITEM* item = bag ? getFirstParameter<HTREEITEM>(bag, "TREEITEM") : nullptr;
    // The row comes from the bag, not from the current selection. Each lookup passes null on, so
    // the one check on the object covers a missing bag, tree, item or node.
    brisco::TreeNode* node = tree && item ? tree->getSelectTreeNode(*item) : nullptr;
    brisco::IPelna* object = node ? node->getReference() : nullptr;
    if (!object)
        return false;
    // The sender's bag is reused, so its other entries reach the command unchanged; only the
    // target id is added.
    bag->setTarget(new unsigned(object->getID()));
    ICommand* command = createCommandWithParameter(RENAME, bag);
    if (!command)
        throw brisco::PelnaCoreException();
    runProcessCommand(command);
    return true;
}

bool RenameController::onUpdate(CCmdUI* cmdUI)
{
    TreeObserver* tree = TreeController::getObserver();
    brisco::TreeNode* node = tree ? tree->getSelectTreeNode() : nullptr;
    brisco::IPelna* object = node ? node->getReference() : nullptr;
    cmdUI->Enable(object && object->hasRole(brisco::ROLE_USERFOLDER) ? TRUE : FALSE);
    // True even when the item was greyed out, since its state has been settled here.
    return true;
}

}  // namespace veltro
