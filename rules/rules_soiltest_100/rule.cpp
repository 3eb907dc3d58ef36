/*
 * Hooks the soil-test module into the running application and takes it out again. load hands over
 * the folder commands, then the controllers, then the tree menu, tying commands and menu to this
 * module's handle. unload takes them back in the same order, working from the same command list
 * and from the controllers that load left in m_controllers. createExtensionRule stands apart from
 * that cycle and builds an object on request.
 */
#include "rules/rules_soiltest_100/rule.h"

#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/resourcemanager.h"
#include "rules/rules_soiltest_100/foldercontrollers.h"
#include "rules/rules_soiltest_100/relatedlgsubjectex.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"
#include "rules/skeleton/controllerset.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_soiltest_100::Rule)

namespace rules_soiltest_100 {

namespace {

// load and unload both loop over this list, so an id added here is registered and removed without
// further change.
constexpr unsigned FOLDER_COMMANDS[] = {REGIST_BORING,        REMOVE_BORING, REGIST_EXISTING_HOLE,
                                        REMOVE_EXISTING_HOLE, REGIST_SITE,   REMOVE_SITE};
// 28672 in decimal, the number under which the menu stands in the module's resources.
constexpr unsigned SOILTEST_TREE_MENU = 0x7000;

veltro::ControllerManager* controllerManager()
{
    return brisco::fetchActiveManager<veltro::ControllerManager>(veltro::ControllerManager::MANAGER_ID);
}

veltro::ResourceManager* resourceManager()
{
    return brisco::fetchActiveManager<veltro::ResourceManager>(veltro::ResourceManager::MANAGER_ID);
}

}  // namespace

bool Rule::load()
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    // unload passes the same three values to take a command back, so the two calls must stay in
    // step.
    for (unsigned id : FOLDER_COMMANDS)
        utils->setExtensionCommand({id, getModuleHandle(), true});
    // The menu is set only after the controllers are in; a false from either makes load fail.
    return registerController() && registerMenuTemplate();
}

bool Rule::registerController()
{
    veltro::ControllerManager* manager = controllerManager();
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    // The controller manager asks its controllers in this order.
    return rules_skeleton::appendControllers(
        *manager,
        {new BoringARegistController(productId), new SiteRegistController(productId), new BoringRegistController(productId),
         new BoringARemoveController(productId), new SiteRemoveController(productId), new BoringRemoveController(productId)},
        m_controllers);
}

bool Rule::registerMenuTemplate()
{
    return resourceManager()->setMenu(SOILTEST_TREE_MENU, SOILTEST_TREE_MENU, getModuleHandle());
}

// The commands go too: the command utilities must never build them through a module that has gone.
bool Rule::unload()
{
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    // A dynamic_cast of null yields null, so a manager that is already gone just skips its step
    // here and below.
    if (auto* utils = dynamic_cast<veltro::CommandUtils*>(brisco::CoreMain::getManager({productId, veltro::CommandUtils::MANAGER_ID}))) {
        for (unsigned id : FOLDER_COMMANDS)
            utils->removeExtensionCommand({id, getModuleHandle(), true});
    }
    if (auto* manager = dynamic_cast<veltro::ControllerManager*>(
            brisco::CoreMain::getManager({productId, veltro::ControllerManager::MANAGER_ID})))
        rules_skeleton::removeControllers(*manager, m_controllers);
    auto* resources =
        dynamic_cast<veltro::ResourceManager*>(brisco::CoreMain::getManager({productId, veltro::ResourceManager::MANAGER_ID}));
    // With no resource manager there is no menu to erase, which counts as success.
    return !resources || resources->eraseMenu(SOILTEST_TREE_MENU, SOILTEST_TREE_MENU, getModuleHandle());
}

void* Rule::createExtensionRule(unsigned id)
{
    if (id != RELATE_DIALOG_SUBJECT)
        return nullptr;
    // The cast fixes which base address goes into the void pointer; the receiver must cast it back
    // to veltro::Subject and to no other type.
    return static_cast<veltro::Subject*>(new RelateDlgSubjectEx(brisco::CoreMain::getActiveProductID()));
}

}  // namespace rules_soiltest_100
