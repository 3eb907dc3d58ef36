#include "framework/kernel/commandutils.h"

#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/exportlookup.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstate.h"
#include "framework/kernel/commandtable.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/reversal.h"
#include "framework/kernel/waitcursor.h"
#include "framework/kernel/waitdlgfactory.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

// The wait dialog of a command flagged for it; released on every road.
class BusyDialog {
public:
    explicit BusyDialog(bool show)
    {
        if (!show)
            return;
        m_dialog = WaitDlgFactory::getInstance()->createWaitDlg();
        m_dialog->Show();
    }
    ~BusyDialog() { release(); }
    void release()
    {
        if (m_dialog)
            WaitDlgFactory::getInstance()->releaseWaitDlg(m_dialog);
        m_dialog = nullptr;
    }

private:
    cWaitDialog* m_dialog = nullptr;
};

// The short name of a built-in command, line 2 of its string in this library. The strings are
// this library's own and never change, so each is read once per thread: a read registers every
// file through a command and ends each with a notification command.
const std::string& builtInName(unsigned id)
{
    thread_local std::unordered_map<unsigned, std::string> names;
    auto found = names.find(id);
    if (found == names.end())
        found = names.emplace(id, extractLine(loadFrameworkString(id), 1)).first;
    return found->second;
}

// How many rollbacks run on this thread, one inside another.
int& rollbacksRunning()
{
    thread_local int running = 0;
    return running;
}

// The undoable commands executing on this thread, innermost last.
std::vector<ICommand*>& executing()
{
    thread_local std::vector<ICommand*> commands;
    return commands;
}

// A failed command whose take-back refused leaves part of its change in the project: the project
// no longer matches what was saved, and the user is told so rather than shown a clean refusal.
void reportPartialChange(ICommand& command)
{
    if (auto* utils = dynamic_cast<CommandUtils*>(
            brisco::CoreMain::getManager({command.getType().productId, CommandUtils::MANAGER_ID})))
        utils->modified(true);
    LogOutputItem item;
    item.kind = 0;
    item.title = command.getName();
    item.content = "処理に失敗しましたが、途中までの変更を元に戻すことができませんでした。プロジェクトの内容を確かめてください。";
    sendLogOutputItem(item);
}

}  // namespace

ExecutingScope::ExecutingScope(ICommand* command) : m_pushed(command && command->getType().isUndoable())
{
    if (m_pushed)
        executing().push_back(command);
}

ExecutingScope::~ExecutingScope()
{
    if (m_pushed)
        executing().pop_back();
}

ICommand* ExecutingScope::innermost()
{
    return executing().empty() ? nullptr : executing().back();
}

bool rollBack(ICommand& command)
{
    if (rollbacksRunning() > 0)
        return false;
    ++rollbacksRunning();
    bool done = false;
    try {
        Reversal reversal(Reversal::ROLLBACK, command.getType().productId);
        done = command.unexecute();
    } catch (...) {
    }
    --rollbacksRunning();
    if (!done)
        reportPartialChange(command);
    return done;
}

CommandUtils::CommandUtils(brisco::MANAGER_TYPE type) : PelnaManager(type) {}

CommandUtils::~CommandUtils()
{
    CommandState::deleteInstance();
}

ICommand* CommandUtils::createCommand(unsigned id)
{
    if (const CommandTableEntry* entry = findBuiltInCommand(id)) {
        const COMMAND_TYPE type{getType().productID, id, entry->undo ? 1u : 0u};
        ICommand* command = entry->create(type);
        command->setName(builtInName(id));
        return command;
    }
    return getExtensionCommand(id);
}

MacroCommand* CommandUtils::createMacroCommand(unsigned id, bool undo)
{
    return new (std::nothrow) MacroCommand({getType().productID, id, undo ? 1u : 0u});
}

bool CommandUtils::setExtensionCommand(ExtensionCommandType entry)
{
    m_extensions.push_front(entry);
    return true;
}

bool CommandUtils::removeExtensionCommand(ExtensionCommandType entry)
{
    for (auto it = m_extensions.begin(); it != m_extensions.end(); ++it) {
        if (it->commandId == entry.commandId && it->module == entry.module) {
            m_extensions.erase(it);
            return true;
        }
    }
    return false;
}

ICommand* CommandUtils::getExtensionCommand(unsigned id)
{
    for (const ExtensionCommandType& entry : m_extensions) {
        if (entry.commandId == id)
            return createExtensionCommand(entry);
    }
    return nullptr;
}

ICommand* CommandUtils::createExtensionCommand(ExtensionCommandType entry)
{
    auto create = brisco::lookupExport<CreateExtentionCommandFunc>(entry.module, "createExtentionCommand");
    if (!create)
        return nullptr;
    try {
        return create(entry.commandId);
    } catch (...) {
        return nullptr;
    }
}

void CommandUtils::modified(bool flag)
{
    m_modified = flag;
}

bool CommandUtils::modified()
{
    return m_modified;
}

void CommandUtils::logFailure(unsigned commandId, unsigned kind)
{
    auto* log = brisco::fetchActiveManager<LogManager>(LogManager::MANAGER_ID);
    log->appendData(commandId, static_cast<LogManager::TYPE_EXECUTE>(kind));
}

bool CommandUtils::processCommand(ICommand* command)
{
    if (!command || !command->getParameter())
        throw brisco::PelnaCoreException();
    auto* stack = brisco::fetchManager<CommandManager>(getType().productID, CommandManager::MANAGER_ID);

    WaitCursor cursor;
    CommandState& state = CommandState::getInstance();
    std::unique_ptr<BusyDialog> busy;
    bool done = false;
    try {
        busy = std::make_unique<BusyDialog>(command->isShowBusy());
        state.begin(command);
        {
            ExecutingScope scope(command);
            done = command->execute();
        }
        if (done) {
            state.end(command);
            const bool undoable = command->getType().isUndoable();
            if (undoable && nestingCommand()) {
                // Run while another undoable command executes (from that one's change
                // notification, say), it is part of that one: pushed by itself first, it would be
                // undone after the command it ran in, once what it changed may be gone.
                done = handOver(*command);
                if (done) {
                    modified(true);
                    delete command;
                }
            } else if (undoable) {
                // A step the stack does not take is no step: what it did is taken back below.
                done = stack->registerCommand(command);
                if (done) {
                    command->registStack(true);
                    modified(true);
                }
            } else {
                delete command;
            }
            if (done) {
                busy->release();
                return true;
            }
        }
    } catch (...) {
        done = false;
    }

    logFailure(command->getType().commandId, LogManager::FAILED_COMMAND);
    rollBack(*command);
    busy.reset();
    state.end(command);
    delete command;
    return false;
}

bool CommandUtils::inProcessCommand(ICommand* command)
{
    if (!runInProcess(command))
        return false;
    // Run by a record while a reversal runs: what it changed is the reversal's to take back.
    if (!Reversal::records(nestingCommand()) || handOver(*command))
        return true;
    logFailure(command->getType().commandId, LogManager::FAILED_NESTED_COMMAND);
    rollBack(*command);
    return false;
}

bool CommandUtils::runInProcess(ICommand* command)
{
    if (!command || !command->getParameter())
        throw brisco::PelnaCoreException();
    CommandState& state = CommandState::getInstance();
    try {
        state.begin(command);
        bool done = false;
        {
            ExecutingScope scope(command);
            done = command->execute();
        }
        if (done) {
            state.end(command);
            return true;
        }
    } catch (...) {
    }
    logFailure(command->getType().commandId, LogManager::FAILED_NESTED_COMMAND);
    rollBack(*command);
    state.end(command);
    return false;
}

ICommand* CommandUtils::nestingCommand()
{
    return ExecutingScope::innermost();
}

bool CommandUtils::handOver(ICommand& nested)
{
    ICommand* outer = nestingCommand();
    return !outer || nested.releaseMement(*outer);
}

bool CommandUtils::runNested(ICommand* command, std::size_t dropped)
{
    if (!runInProcess(command))
        return false;
    MacroMement& records = *command->getMement();
    for (std::size_t i = 0; i < dropped && !records.empty(); ++i)
        delete records.pop();
    if (handOver(*command))
        return true;
    logFailure(command->getType().commandId, LogManager::FAILED_NESTED_COMMAND);
    rollBack(*command);
    return false;
}

bool CommandUtils::keepOldest(Mement* record)
{
    return keep(record, &MacroMement::appendOldest);
}

bool CommandUtils::keepNewest(Mement* record)
{
    return keep(record, &MacroMement::appendMement);
}

bool CommandUtils::keep(Mement* record, bool (MacroMement::*place)(Mement*))
{
    ICommand* command = nestingCommand();
    if (command && record && (command->getMement()->*place)(record))
        return true;
    delete record;
    return false;
}

}  // namespace veltro
