/*
 * Adds and removes folders, mostly through the object selected in the tree. Adding a user folder
 * and removing a guideline folder each hand the selected object to a single command, while
 * removing a user folder walks its subtree and gathers the removals in one macro. Adding a
 * guideline folder ignores the selection and works on the bag the sender passes in. The update
 * handlers read the same selection and disable their item if that throws.
 */
#include "framework/controllers/foldercontrollers.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::USER_FOLDER_REGISTER;
using frameworkids::USER_FOLDER_REMOVE;
using frameworkids::FILE_REMOVE;
using frameworkids::REGULATION_FOLDER_REGISTER;
constexpr unsigned REGULATION_FOLDER_REMOVE = 32873;

IPelna* selectedObject()
{
    TreeNode* node = TreeController::getSelectNode();
    return node ? node->getReference() : nullptr;
}

// Runs `id` on the selected object; nothing without a selection.
bool runOnSelection(unsigned productId, unsigned id)
{
    IPelna* target = selectedObject();
    if (!target)
        return false;
    auto* bag = new CommandParameter({productId, id, 1});
    bag->setTarget(target);
    processCommandWithParameter(id, bag);
    // True says only that something was selected; the outcome of the command is not looked at.
    return true;
}

// Enables the item when the selected object has the role. No selection or an exception disables
// it, and the update counts as handled in every case.
bool enableForRole(CCmdUI* cmdUI, unsigned role)
{
    try {
        IPelna* target = selectedObject();
        cmdUI->Enable(target && target->hasRole(role));
    } catch (...) {
        cmdUI->Enable(FALSE);
    }
    return true;
}

}  // namespace

int UserFolderRegistController::OnCommand(unsigned id, void*)
{
    return id == USER_FOLDER_REGISTER && registFolder() ? 1 : 0;
}

int UserFolderRegistController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == USER_FOLDER_REGISTER && onUpdateRegistFolder(cmdUI) ? 1 : 0;
}

bool UserFolderRegistController::registFolder()
{
    // The result is dropped on purpose of the return value below: the command counts as handled
    // even with nothing selected.
    runOnSelection(getProductID(), USER_FOLDER_REGISTER);
    return true;
}

bool UserFolderRegistController::onUpdateRegistFolder(CCmdUI* cmdUI)
{
    try {
        IPelna* target = selectedObject();
        // A locked folder cannot take a new user folder, so the lock is tested along with the
        // role.
        cmdUI->Enable(target && !target->isLock() && target->hasRole(ROLE_FOLDER));
        return true;
    } catch (...) {
        cmdUI->Enable(FALSE);
        return false;
    }
}

int UserFolderRemoveController::OnCommand(unsigned id, void*)
{
    return id == USER_FOLDER_REMOVE && remove() ? 1 : 0;
}

int UserFolderRemoveController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == USER_FOLDER_REMOVE && onUpdateRemoveFolder(cmdUI) ? 1 : 0;
}

bool UserFolderRemoveController::remove()
{
    TreeNode* node = TreeController::getSelectNode();
    if (!node)
        return true;
    // A folder without children needs one command and no macro.
    if (!node->getFirstChild()) {
        if (ICommand* command = createRemoveCommand(node, nullptr))
            runProcessCommand(command);
        return true;
    }
    MacroCommand* macro = createMacroCommandWithParameter(USER_FOLDER_REMOVE, true);
    if (!macro)
        throw PelnaCoreException();
    setCommandName(macro, "pelnaui.so", USER_FOLDER_REMOVE);
    // The walk starts at the first child, not at the node, because appendRemoveCommand also
    // follows siblings and would otherwise take in the folders next to the selected one. The
    // selected folder is appended last, after its contents.
    appendRemoveCommand(node->getFirstChild(), macro);
    createRemoveCommand(node, macro);
    runProcessCommand(macro);
    return true;
}

// Appends the removals for a node, everything below it and its later siblings, with a node always
// after its children. For siblings B and D, where B contains C, the order is C, D, B.
void UserFolderRemoveController::appendRemoveCommand(TreeNode* node, MacroCommand* macro)
{
    if (!node)
        return;
    appendRemoveCommand(node->getFirstChild(), macro);
    appendRemoveCommand(node->getNextSibling(), macro);
    createRemoveCommand(node, macro);
}

// With a macro the new command is appended to it; with null the caller receives the command and
// has to run it. Null comes back when the object is neither a user folder nor a real file, when no
// command can be made or when something throws, so during a walk such a node is passed over and
// the rest goes on.
ICommand* UserFolderRemoveController::createRemoveCommand(TreeNode* node, MacroCommand* macro)
{
    try {
        IPelna* object = node->getReference();
        unsigned id = 0;
        // The folder role is tested first and decides if an object has both roles.
        if (object && object->hasRole(ROLE_USERFOLDER))
            id = USER_FOLDER_REMOVE;
        else if (object && object->hasRole(ROLE_REALFILE))
            id = FILE_REMOVE;
        if (!id)
            return nullptr;
        auto* bag = new CommandParameter({getProductID(), id, 1});
        bag->setTarget(object);
        ICommand* command = createCommandWithParameter(id, bag);
        if (!command)
            delete bag;
        return macro && command ? macro->appendCommand(command) : command;
    } catch (...) {
        return nullptr;
    }
}

bool UserFolderRemoveController::onUpdateRemoveFolder(CCmdUI* cmdUI)
{
    return enableForRole(cmdUI, ROLE_USERFOLDER);
}

bool UserFolderRemoveController::onUpdateRemoveRegFolder(CCmdUI* cmdUI)
{
    return enableForRole(cmdUI, ROLE_REGULATIONFOLDER);
}

int RegulationFolderRemoveController::OnCommand(unsigned id, void* extra)
{
    return id == REGULATION_FOLDER_REMOVE && remove(extra) ? 1 : 0;
}

int RegulationFolderRemoveController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == REGULATION_FOLDER_REMOVE && onUpdateRemoveRegFolder(cmdUI) ? 1 : 0;
}

bool RegulationFolderRemoveController::remove(void*)
{
    // One command is run on the folder itself; unlike the user folder's removal, the subtree is
    // not walked here.
    runOnSelection(getProductID(), REGULATION_FOLDER_REMOVE);
    return true;
}

int RegulationFolderRegistController::OnCommand(unsigned id, void* extra)
{
    return id == REGULATION_FOLDER_REGISTER && registFolder(extra) ? 1 : 0;
}

bool RegulationFolderRegistController::registFolder(void* extra)
{
    // The pointer is untyped, so it is checked before the cast. A refused one returns false and is
    // not freed, which leaves it with the sender.
    if (!extra || !CommandParameter::isParameter(extra))
        return false;
    auto* bag = static_cast<CommandParameter*>(extra);
    ICommand* command = createCommandWithParameter(REGULATION_FOLDER_REGISTER, bag);
    if (!command) {
        // An accepted bag is used up in either case: the command takes it, or it is deleted here
        // and the message still counts as handled.
        delete bag;
        return true;
    }
    runProcessCommand(command);
    return true;
}

}  // namespace veltro
