/*
 * Turns a command's own parameter bag into a change notification: the command hands its records
 * and bag to a new receiver, whose action passes the bag to the active ChangeManager and returns
 * that manager's answer.
 */
#include "framework/kernel/defaultcommand.h"

#include "core/runtime/managerfetch.h"
#include "framework/kernel/changemanager.h"

namespace veltro {

DefaultCommand::DefaultCommand(COMMAND_TYPE type) : ICommand(type) {}

Reciver* DefaultCommand::createReceiver()
{
    return new DefaultReceiver(getMement(), getParameter());
}

bool DefaultCommand::setCmdType(COMMAND_TYPE type)
{
    setType(type);
    return true;
}

DefaultCommand::DefaultReceiver::DefaultReceiver(MacroMement* records, CommandParameter* bag)
    : Reciver(records, bag)
{
}

bool DefaultCommand::DefaultReceiver::action()
{
    auto* changes = brisco::fetchActiveManager<ChangeManager>(ChangeManager::MANAGER_ID);
    return changes->change(getParameter());
}

}  // namespace veltro
