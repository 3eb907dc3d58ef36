/*
 * Hooks one Tools-menu command into the running product and opens the options behind it. load()
 * registers the controller and then the menu; when the command arrives, the controller goes back
 * to the single SurveyTally instance for its host and opens the options one after another.
 */
#include "addins/survtally/surveytally.h"

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/resourcemanager.h"
#include "addins/survtally/ioption.h"
#include "addins/survtally/optionhost.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"

namespace survtally {

namespace {

const pelna::MenuResources tallyMenus(PELNA_THIS_MODULE(), {
    {TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuCommand(OPTION_COMMAND, "測量オプション(&S)"),
    })}},
});

}  // namespace

SurveyTally* SurveyTally::getInstance()
{
    // Built on the first call and destroyed at program exit, which also ends the option host it
    // holds.
    static const std::unique_ptr<SurveyTally> instance(new SurveyTally);
    return instance.get();
}

SurveyTally::SurveyTally() = default;

SurveyTally::~SurveyTally() = default;

HINSTANCE SurveyTally::getModuleHandle()
{
    return PELNA_THIS_MODULE();
}

bool SurveyTally::load(unsigned productId)
{
    if (!IAddIn::load(productId))
        return false;
    setProductID(productId);
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(productId, veltro::ControllerManager::MANAGER_ID);
    auto* resources = brisco::fetchManager<veltro::ResourceManager>(productId, veltro::ResourceManager::MANAGER_ID);
    auto controller = std::make_unique<SurveyTallyController>(productId);
    if (!controllers->appendController(controller.get()))
        return false;
    // Given up only once the manager has accepted the controller; on a refusal the unique_ptr
    // still deletes it.
    controller.release();
    return resources->setMenu(TOOLS_MENU, TOOLS_MENU, getModuleHandle());
}

OptionHost& SurveyTally::host()
{
    // Created on first use, so the option folder plays no part in load().
    if (!m_host)
        m_host = std::make_unique<OptionHost>(brisco::CoreMain::getApplicationPath() + "/ADDIN/OPTION");
    return *m_host;
}

int SurveyTallyController::OnCommand(unsigned id, void*)
{
    if (id != OPTION_COMMAND)
        return 0;
    for (IOption* option : SurveyTally::getInstance()->host().options())
        OptionHost::open(*option, getProductID());
    return 1;
}

int SurveyTallyController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != OPTION_COMMAND)
        return 0;
    auto* tree = brisco::fetchManager<brisco::HierarchyManager>(getProductID(), brisco::HierarchyManager::MANAGER_ID);
    cmdUI->Enable(tree->getRoot() != nullptr);
    return 1;
}

}  // namespace survtally
