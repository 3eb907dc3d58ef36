// What the rule registers with the framework while the module is loaded.

#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/resourcemanager.h"
#include "rules/rules_drawing_300/drawinguitree.h"
#include "rules/rules_drawing_300/rule.h"
#include "rules/rules_drawing_300/subfolderfilemovecontroller.h"
#include "rules/rules_drawing_300/subfolderregistcontroller.h"
#include "rules/rules_drawing_300/subfolderremovecontroller.h"
#include "rules/skeleton/controllerset.h"

namespace rules_drawing_300 {

namespace {

// setMenu and eraseMenu both take this id twice with the module handle, so registration and
// removal must go on using the same value.
constexpr unsigned TREE_MENU = 0x7000;

}  // namespace

bool Rule::load()
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    setExtensionCommand(CMD_SUBFOLDER_ADD, utils);
    setExtensionCommand(CMD_SUBFOLDER_REMOVE, utils);
    // The menu part is set only after the controllers were accepted; when registerController
    // answers false, load does too and the menu is left alone.
    return registerController() && registerMenuTemplate();
}

// The commands go too: the command utilities must never build them through a module that has gone.
bool Rule::unload()
{
    // A manager that is missing or of another type makes the cast null: the two commands are then
    // skipped, while controllers and menu are still taken away below.
    if (auto* utils = dynamic_cast<veltro::CommandUtils*>(brisco::CoreMain::getManager(
            {brisco::CoreMain::getActiveProductID(), veltro::CommandUtils::MANAGER_ID}))) {
        utils->removeExtensionCommand({CMD_SUBFOLDER_ADD, getModuleHandle(), true});
        utils->removeExtensionCommand({CMD_SUBFOLDER_REMOVE, getModuleHandle(), true});
    }
    // removeController always answers true, so the menu is erased whatever happened before, and
    // its result alone decides the answer.
    return removeController() && removeMenuTemplate();
}

void Rule::setExtensionCommand(unsigned commandId, veltro::CommandUtils* utils)
{
    // The removal in unload names the same id, module handle and flag; a change here has to be
    // made there as well.
    utils->setExtensionCommand({commandId, getModuleHandle(), true});
}

bool Rule::registerController()
{
    auto* manager = brisco::fetchActiveManager<veltro::ControllerManager>(veltro::ControllerManager::MANAGER_ID);
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    std::vector<veltro::Controller*> made{new SubfolderRegistController(productId),
                                          new SubfolderRemoveController(productId),
                                          new SubfolderFileMoveController(productId)};
    // m_controllers takes the controllers that were registered; removeController later hands this
    // list back to the manager.
    return rules_skeleton::appendControllers(*manager, std::move(made), m_controllers);
}

bool Rule::removeController()
{
    auto* manager = brisco::fetchActiveManager<veltro::ControllerManager>(veltro::ControllerManager::MANAGER_ID);
    rules_skeleton::removeControllers(*manager, m_controllers);
    return true;
}

bool Rule::registerMenuTemplate()
{
    auto* resources = brisco::fetchActiveManager<veltro::ResourceManager>(veltro::ResourceManager::MANAGER_ID);
    return resources->setMenu(TREE_MENU, TREE_MENU, getModuleHandle());
}

bool Rule::removeMenuTemplate()
{
    auto* resources = brisco::fetchActiveManager<veltro::ResourceManager>(veltro::ResourceManager::MANAGER_ID);
    return resources->eraseMenu(TREE_MENU, TREE_MENU, getModuleHandle());
}

}  // namespace rules_drawing_300
