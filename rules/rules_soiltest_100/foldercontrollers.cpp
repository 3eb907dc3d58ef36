/*
 * Turns a menu command id into a kernel command and runs it. OnCommand compares the id and calls
 * action, which creates the command, names it, gives it a parameter bag and hands it to the
 * command utilities. OnUpdateCmdUI goes through onUpdate to the menu component. The derived
 * controllers bind a command id, and two of the removers also have action take the selected object
 * as target.
 */
#include "rules/rules_soiltest_100/foldercontrollers.h"

#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cmenu.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

FolderController::FolderController(unsigned productId, unsigned commandId)
    : Controller(productId), m_commandId(commandId)
{
}

int FolderController::OnCommand(unsigned id, void*)
{
    // 0 stands both for an id of another controller and for an action that answered false.
    return id == m_commandId && action() ? 1 : 0;
}

int FolderController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI && cmdUI->m_nID == m_commandId && onUpdate(cmdUI) ? 1 : 0;
}

veltro::ICommand* FolderController::createCommand(veltro::CommandUtils* utils)
{
    return utils->createCommand(m_commandId);
}

void FolderController::CommandName(veltro::ICommand* command)
{
    std::string text;
    if (HINSTANCE module = brisco::CoreMain::getSpecLibraryHandle(getProductID(), SOILTEST_FOLDER))
        brisco::MsgLoader(module).loadMsg(command->getType().commandId, text);
    command->setName(veltro::extractLine(text, 1));
}

bool FolderController::action(bool selectedIsTarget)
{
    veltro::CommandUtils* utils = getCommandUtils();
    if (!utils)
        return true;
    // Owned here until the release below, so the early return and an exception both free the
    // command.
    std::unique_ptr<veltro::ICommand> command(createCommand(utils));
    if (!command)
        throw brisco::PelnaCoreException();
    CommandName(command.get());
    // The bag is attached before its target is known; the target is filled in later through the
    // same pointer.
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    if (selectedIsTarget) {
        brisco::TreeNode* node = veltro::TreeController::getSelectNode();
        // The remove items are offered only while a folder is selected.
        if (!node || !node->getReference())
            return false;
        // The target travels as a heap copy of the object's id, not as a pointer to the object.
        bag->setTarget(new unsigned(node->getReference()->getID()));
    }
    utils->processCommand(command.release());
    return true;
}

bool FolderController::onUpdate(CCmdUI* cmdUI)
{
    // An exception while the menu is being updated ends here and counts as not handled, so it does
    // not travel on into the MFC message loop.
    try {
        brisco::TreeNode* node = veltro::TreeController::getSelectNode();
        // MFC leaves m_pMenu null when the update is for something other than a menu item, such as
        // a toolbar button; there is no menu to prune then.
        if (!node || !node->getReference() || !cmdUI->m_pMenu || !cmdUI->m_pMenu->m_hMenu)
            return false;
        return adjustTreeMenu(node->getReference(), cmdUI->m_pMenu->m_hMenu);
    } catch (...) {
        return false;
    }
}

bool FolderController::adjustTreeMenu(brisco::IPelna* object, HMENU menu)
{
    return m_menu.adjustTreeMenu(object, menu);
}

BoringARegistController::BoringARegistController(unsigned productId) : RegistController(productId, REGIST_EXISTING_HOLE) {}

SiteRegistController::SiteRegistController(unsigned productId) : RegistController(productId, REGIST_SITE) {}

BoringRegistController::BoringRegistController(unsigned productId) : RegistController(productId, REGIST_BORING) {}

BoringARemoveController::BoringARemoveController(unsigned productId) : RemoveController(productId, REMOVE_EXISTING_HOLE) {}

int BoringARemoveController::OnCommand(unsigned id, void*)
{
    // Differs from the inherited OnCommand in passing true, which puts the selected object's id
    // into the bag.
    return id == commandId() && action(true) ? 1 : 0;
}

SiteRemoveController::SiteRemoveController(unsigned productId) : RemoveController(productId, REMOVE_SITE) {}

int SiteRemoveController::OnCommand(unsigned id, void*)
{
    return id == commandId() && action(true) ? 1 : 0;
}

// Keeps the inherited OnCommand, so action runs with its default false and sets no target.
BoringRemoveController::BoringRemoveController(unsigned productId) : RemoveController(productId, REMOVE_BORING) {}

}  // namespace rules_soiltest_100
