/*
 * Builds parameter bags for the active product and runs framework commands nested in the current
 * one. newBag fills in the product and target, runInProcess makes and runs the command, and
 * relateInProcess joins the two to relate one object to another.
 */
#include "rules/rules_cadastre_hnb_200/kindcommands.h"

#include <memory>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"

namespace rules_cadastre_hnb_200 {

veltro::CommandParameter* newBag(unsigned commandId, brisco::IPelna* target)
{
    auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), commandId, 1});
    if (target)
        bag->setTarget(new unsigned(target->getID()));
    return bag;
}

bool runInProcess(unsigned commandId, veltro::CommandParameter* bag,
                  const std::function<void(veltro::CommandParameter&)>& after)
{
    // Holds the bag only until a command exists: if none can be made the bag is freed on return,
    // and after the release it goes with the command.
    std::unique_ptr<veltro::CommandParameter> owned(bag);
    std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(commandId, bag));
    if (!command)
        return false;
    owned.release();
    const bool done = veltro::getManagerAs<veltro::CommandUtils>()->runNested(command.get());
    // Reached even when the run failed, so a callback must not count on results being in the bag.
    if (after)
        after(*bag);
    return done;
}

bool relateInProcess(brisco::IPelna* target, brisco::IPelna* object)
{
    veltro::CommandParameter* bag = newBag(RELATE_FILE_COMMAND, target);
    bag->setParameter("ObjectID", new unsigned(object->getID()), nullptr);
    return runInProcess(RELATE_FILE_COMMAND, bag);
}

}  // namespace rules_cadastre_hnb_200
