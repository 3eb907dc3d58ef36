/*
 * Resolves the clicked tree item to its object, sets that object as the bag's target and runs the
 * context menu command nested.
 */
#include "framework/controllers/treecontextmenucontroller.h"

#include <memory>

#include "core/runtime/treenode.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/panes/treeobserver.h"
#include "platform/mfc/ccmdtarget.h"

namespace veltro {

int TreeContextMenuController::OnCommand(unsigned id, void* extra)
{
    return id == COMMAND_ID && action(extra) ? 1 : 0;
}

int TreeContextMenuController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != COMMAND_ID)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool TreeContextMenuController::action(void* parameter)
{
    auto* bag = static_cast<CommandParameter*>(parameter);
    // On this early answer the bag stays with the sender; beyond this point it is taken over.
    if (!bag || !isActive())
        return false;
    auto* tree = dynamic_cast<TreeObserver*>(getTargetObserver());
    // The pointer leads to a value that the bag holds, so the item has to be resolved before the
    // bag is deleted or handed on.
    HTREEITEM* item = getFirstParameter<HTREEITEM>(bag, "TREEITEM");
    brisco::TreeNode* node = tree && item ? tree->getSelectTreeNode(*item) : nullptr;
    // A click beside the items, or on a node without an object, shows no menu but still counts as
    // handled.
    if (!node || !node->getReference()) {
        delete bag;
        return true;
    }
    bag->setTarget(node->getReference());
    std::unique_ptr<ICommand> command(createCommandWithParameter(COMMAND_ID, bag));
    if (!command) {
        delete bag;
        return true;
    }
    runInProcessCommand(command.get());
    return true;
}

}  // namespace veltro
