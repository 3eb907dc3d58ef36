#include "framework/controllers/newcreatecontroller.h"

#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/message.h"
#include "platform/win/window.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::CLOSE_PROJECT;
constexpr unsigned CHOOSE_GUIDELINES = 32791;
const char* const NEW_SAVE_FOLDER = "ASSISTFILEINITPATH";

ICommand* withNewBag(unsigned id)
{
    auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 0});
    ICommand* command = nullptr;
    try {
        command = createCommandWithParameter(id, bag);
    } catch (...) {
        delete bag;
        throw;
    }
    if (!command) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    return command;
}

// Once the project is closed no version is followed: the guideline choice of the next project
// does not come with the kinds of the one before ticked.
void forgetFollowedVersions(brisco::CommonMasterManager& masters, unsigned productId)
{
    brisco::SpecDefMasterOperator specs(masters.getMaster({productId, brisco::MT_SPECDEF}), true);
    if (!specs.initData())
        return;
    for (unsigned i = 1; i <= specs.getCount(); ++i) {
        brisco::MasterData entry = specs.indexOf(i);
        entry.setParam(brisco::SpecDefMasterOperator::MFM_SPEC, brisco::MasterItem("NONE"));
    }
}

}  // namespace

int NewCreateController::OnCommand(unsigned id, void* extra)
{
    switch (id) {
    case NEW_PROJECT: return action(extra) ? 1 : 0;
    case CREATE_PROJECT: return onPelnaTypeCreate(extra) ? 1 : 0;
    default: return 0;
    }
}

int NewCreateController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != NEW_PROJECT)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool NewCreateController::action(void* extra)
{
    if (!::SendMessage(mainwindow::handle(), WM_USER, CLOSE_PROJECT, 0))
        return true;
    forgetFollowedVersions(*getManagerAs<brisco::CommonMasterManager>(), getProductID());
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(NEW_PROJECT, false));
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->appendCommand(withNewBag(CHOOSE_GUIDELINES));
    macro->appendCommand(withNewBag(CREATE_PROJECT));
    runInProcessCommand(macro.get());
    // A text from the start-up command names the save folder, whatever the macro answered.
    if (extra && !::IsWindow(static_cast<HWND>(extra)))
        return setSaveFolder(static_cast<const char*>(extra));
    return true;
}

bool NewCreateController::setSaveFolder(const char* folder)
{
    const unsigned productId = getProductID();
    brisco::IMaster* master = getManagerAs<brisco::CommonMasterManager>()->getMaster({productId, brisco::MT_ASSISTFILE});
    if (!master)
        return false;
    brisco::CommonMasterOperator entries(master, true);
    if (!entries.initData())
        return false;
    std::vector<brisco::MasterData> found;
    if (entries.getData(found, NEW_SAVE_FOLDER, "") > 0) {
        found.front().setParam(brisco::CommonMasterOperator::PRT_DATA, brisco::MasterItem(std::string(folder)));
    } else {
        brisco::MasterData entry = entries.appendData();
        entry.setParam(brisco::CommonMasterOperator::PRT_TARGET, brisco::MasterItem(std::string(NEW_SAVE_FOLDER)));
        entry.setParam(brisco::CommonMasterOperator::PRT_DATA, brisco::MasterItem(std::string(folder)));
    }
    return true;
}

bool NewCreateController::onPelnaTypeCreate(void* extra)
{
    processCommandWithParameter(CREATE_PROJECT, static_cast<CommandParameter*>(extra));
    return true;
}

}  // namespace veltro
