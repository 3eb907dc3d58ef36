/*
 * Creates the command of the given id, gives it a bag made from nothing but the command's type,
 * and runs it inside the current command.
 */
#include "rules/rules_soiltest_100/folderrequest.h"

#include <memory>

#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"

namespace rules_soiltest_100 {

void requestDataSheetFolder(unsigned commandId)
{
    veltro::CommandUtils* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(commandId));
    if (!command)
        throw brisco::PelnaCoreException();
    command->setParameter(new veltro::CommandParameter(command->getType()));
    // The command stays owned here and is destroyed on return; its answer is not passed on.
    utils->inProcessCommand(command.get());
}

}  // namespace rules_soiltest_100
