/*
 * Registers a file by running the registration command in process and hands back the id of the
 * object it made. The command is created, given its parameters, run and then asked for its result,
 * in that order. Failures while filling the parameters give false, but exceptions from the run
 * itself reach the caller.
 */
#include "rules/rules_drawing_100/registercommand.h"

#include <memory>

#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"

namespace rules_drawing_100 {

namespace {

constexpr unsigned FILE_REGISTER_COMMAND = 24682;

}  // namespace

bool registerByCommand(brisco::IPelna* target, const std::string& path, unsigned& id)
{
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(FILE_REGISTER_COMMAND));
    if (!command)
        throw brisco::PelnaCoreException();
    try {
        auto* parameter = new veltro::CommandParameter(command->getType());
        command->setParameter(parameter);
        parameter->setTarget(target);
        parameter->setParameter("Path", new std::string(path), nullptr);
        parameter->setParameter("ReadImage", new bool(true), nullptr);
    } catch (...) {
        return false;
    }
    utils->inProcessCommand(command.get());
    std::list<void*>* created = command->getParameter()->getParameter("ObjectID");
    if (!created || created->empty() || !created->front())
        return false;
    // The number is copied out while the command still lives; id is left untouched on the paths
    // that return false.
    id = *static_cast<unsigned*>(created->front());
    return true;
}

}  // namespace rules_drawing_100
