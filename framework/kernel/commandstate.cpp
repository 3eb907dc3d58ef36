/*
 * Keeps one shared record of the outermost running command, drives the progress bar from it and
 * sends the end notification. While a command is held, calls for another one are refused, so
 * nested runs change nothing here; the held command has to be ended before a different one can
 * begin.
 */
#include "framework/kernel/commandstate.h"

#include <atomic>
#include <memory>

#include "core/runtime/classcast.h"
#include "core/runtime/guard.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/defaultcommand.h"

namespace veltro {

namespace {
std::atomic<CommandState*> instance{nullptr};
}

CommandState& CommandState::getInstance()
{
    if (CommandState* existing = instance.load())
        return *existing;
    brisco::Guard guard("VeltroCommandStateGuard");
    if (!instance.load())
        instance.store(new CommandState);
    return *instance.load();
}

void CommandState::deleteInstance()
{
    delete instance.exchange(nullptr);
}

bool CommandState::setState(COMMAND_STATE state, ICommand* command)
{
    if (m_command && command != m_command)
        return false;
    m_state = state;
    if (state == BEGUN) {
        m_command = command;
        const auto* macro = dynamic_cast<MacroCommand*>(command);
        // Outside a batch, a macro with a count of 3 gets the bar range 0 to 4, and a single
        // command, passing 0, gets 0 to 1.
        commandprogress::begin(macro ? macro->getCount() : 0);
        return true;
    }
    if (state == ENDED && m_command) {
        // Cleared before the notification goes out, so that a command run by one of its receivers
        // can begin as an outermost one. A repeated end then finds null and notifies nobody again.
        m_command = nullptr;
        invokeCommandEnd(command);
        m_state = IDLE;
        commandprogress::hide();
    }
    return true;
}

bool CommandState::invokeCommandEnd(ICommand* command)
{
    auto* utils = brisco::fetchActiveManager<CommandUtils>(CommandUtils::MANAGER_ID);
    std::unique_ptr<ICommand> notification(utils->createCommand(DefaultCommand::COMMAND_ID));
    auto* change = brisco::classCast<DefaultCommand>(notification.get());
    if (!change)
        return false;
    // The default command is restamped with the notification's id and the ended command's product,
    // then executed directly, without passing through setState.
    const COMMAND_TYPE type{command->getType().productId, END_NOTIFICATION, 0};
    change->setCmdType(type);
    change->setParameter(new CommandParameter(type));
    change->execute();
    return true;
}

}  // namespace veltro
