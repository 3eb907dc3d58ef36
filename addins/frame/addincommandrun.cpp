/*
 * Makes a command through the controller's command utilities, attaches a parameter bag the caller
 * may fill, and runs it in one of two ways that differ in who deletes the command. A second helper
 * sets a menu item's enabled state from the main tree observer.
 */
#include "addins/frame/addincommandrun.h"

#include <memory>

#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/ccmdtarget.h"

namespace addinframe {

bool runAddInCommand(veltro::Controller& controller, unsigned commandId, RunMode mode,
                     const std::function<bool(veltro::CommandParameter&)>& prepare)
{
    veltro::CommandUtils* utils = controller.getCommandUtils();
    if (!utils)
        return false;
    // Owned here until a run mode decides otherwise, so a false or an exception from prepare also
    // deletes the command.
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(commandId));
    if (!command)
        throw brisco::PelnaCoreException();
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    if (prepare && !prepare(*bag))
        return true;
    // release() comes before the call because processCommand deletes the command; with get() it
    // would be deleted twice.
    if (mode == RunMode::Process)
        return utils->processCommand(command.release());
    return utils->inProcessCommand(command.get());
}

void enableWhileProjectOpen(CCmdUI* cmdUI, unsigned productId)
{
    auto* windows = brisco::fetchManager<veltro::WindowManager>(productId, veltro::WindowManager::MANAGER_ID);
    cmdUI->Enable(windows->getMainTreeObserver() != nullptr);
}

}  // namespace addinframe
