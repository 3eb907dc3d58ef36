/*
 * Runs one command nested in the current one, with its parameters packed in a bag; updateElement
 * is the XML update form of runFollowUp.
 */
#include "rules/rules_soiltest_120/followupcommand.h"

#include <memory>

#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"

namespace rules_soiltest_120 {

bool runFollowUp(unsigned id, brisco::IPelna* target, const std::string& key, const std::string& value,
                 const std::string* data)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    // A missing manager or command raises an exception, while a command that ran and failed gives
    // false, so callers have two outcomes to handle.
    if (!utils)
        throw brisco::PelnaCoreException();
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(id));
    if (!command)
        throw brisco::PelnaCoreException();
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(target->getID()));
    // The strings are heap copies made for the bag, so the caller's own need not outlive the call.
    bag->setParameter(key, new std::string(value), nullptr);
    if (data)
        bag->setParameter("ElementData", new std::string(*data), nullptr);
    return utils->runNested(command.get());
}

bool updateElement(brisco::IPelna* target, const std::string& element, const std::string& value)
{
    // The address is never null, so an empty value is still passed as "ElementData".
    return runFollowUp(XML_UPDATE_COMMAND, target, "ElementName", element, &value);
}

}  // namespace rules_soiltest_120
