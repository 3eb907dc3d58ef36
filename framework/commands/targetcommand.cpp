/*
 * Builds a command by id and hands it over with its parameter bag attached, ready for the caller
 * to run.
 */
#include "framework/commands/targetcommand.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"

namespace veltro {

std::unique_ptr<ICommand> createTargetCommand(unsigned id, unsigned objectId)
{
    std::unique_ptr<ICommand> command(getManagerAs<CommandUtils>()->createCommand(id));
    if (!command)
        return nullptr;
    auto* bag = new CommandParameter(command->getType());
    command->setParameter(bag);
    // The bag gets its own heap copy of the id.
    bag->setTarget(new unsigned(objectId));
    return command;
}

}  // namespace veltro
