/*
 * Prepares commands for the active product and runs them inside the command already running. A
 * caller fills a bag from bagFor and hands it to runNested, which takes it over; relateInProcess
 * keeps its own bag and calls the design function directly.
 */
#include "rules/rules_topo_100/topocommands.h"

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "design/designcommandfunction.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

namespace {

constexpr unsigned RELATE_COMMAND = 32772;

}  // namespace

veltro::CommandParameter* bagFor(unsigned commandId, brisco::IPelna* target)
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), commandId, 1});
    bag->setTarget(target);
    return bag;
}

std::unique_ptr<veltro::ICommand> runNested(unsigned commandId, veltro::CommandParameter* bag, bool& done)
{
    // Guards the bag only until a command exists: without one it is deleted on return, otherwise
    // release() below leaves it to the command.
    std::unique_ptr<veltro::CommandParameter> owned(bag);
    std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(commandId, bag));
    // Stays false when no command is made as well as when the nested run fails; the null result
    // tells the two apart.
    done = false;
    if (!command)
        return command;
    owned.release();
    done = veltro::getManagerAs<veltro::CommandUtils>()->runNested(command.get());
    return command;
}

bool relateInProcess(brisco::IPelna* owner, brisco::IPelna* related)
{
    // The relate function reads the bag and leaves it to its caller.
    std::unique_ptr<veltro::CommandParameter> bag(bagFor(RELATE_COMMAND, owner));
    bag->setParameter("ObjectID", new unsigned(related->getID()), nullptr);
    return tarnel::DesignCommandFunction::inProcess_relateFile(bag.get());
}

void noteImageRead(brisco::IRule* rule, veltro::CommandParameter* bag, bool& readImage)
{
    if (!topoOf(rule).topoVersion().oneHundred)
        return;
    if (const bool* read = veltro::getFirstParameter<bool>(bag, "ReadImage"))
        readImage = *read;
}

}  // namespace rules_topo_100
