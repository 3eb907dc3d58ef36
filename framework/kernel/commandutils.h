#pragma once
#include <cstddef>
#include <list>

#include "core/runtime/pelnamanager.h"
#include "platform/win/types.h"

namespace veltro {

class ICommand;
class MacroCommand;
class MacroMement;
class Mement;

// A command id served by another module through its export "createExtentionCommand".
struct ExtensionCommandType {
    unsigned commandId = 0;
    HINSTANCE module = nullptr;
    bool flag = false;
};

// Signature of the export "createExtentionCommand".
using CreateExtentionCommandFunc = ICommand* (*)(unsigned commandId);

// Takes back what a failed command did by running its undo records in a rollback (reversal.h),
// their exceptions swallowed. A command that fails while such a rollback runs on the thread is not
// taken back in turn: its records would replay what the rollback is undoing, and a replay refused
// each time would never end. False when the rollback was not run for that reason or a record
// refused; a refused record leaves part of the change in the project, which is then marked modified,
// and the log tab says so.
bool rollBack(ICommand& command);

// Marks an undoable command as executing on this thread while the object lives, so that what runs
// nested meanwhile hands its undo records to the innermost so marked (CommandUtils::nestingCommand).
// processCommand, inProcessCommand, the undo stack's steps and a macro's children mark theirs.
class ExecutingScope {
public:
    explicit ExecutingScope(ICommand* command);
    ~ExecutingScope();
    ExecutingScope(const ExecutingScope&) = delete;
    ExecutingScope& operator=(const ExecutingScope&) = delete;

    // The innermost marked command; null when none executes.
    static ICommand* innermost();

private:
    bool m_pushed;
};

// Manager 101: makes commands from ids and runs them.
class CommandUtils : public brisco::PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 101;

    explicit CommandUtils(brisco::MANAGER_TYPE type);
    ~CommandUtils() override;

    // Consumes the command: it ends on the undo stack or is deleted. An undoable command processed
    // while another undoable one executes on the same thread is a nested update: its undo records
    // go to that one as runNested's do, and a hand-over that fails fails the command.
    virtual bool processCommand(ICommand* command);
    // The caller keeps and deletes the command. Run by an undo record while a reversal runs
    // (reversal.h), its undo records go to that reversal, whose undo refused later takes back
    // what the command did; a hand-over that fails fails the command.
    virtual bool inProcessCommand(ICommand* command);
    // The one way a nested update runs: the command runs inside the command executing now, as
    // inProcessCommand does, and on success its undo records go in front of those of the command
    // it runs in (nestingCommand), so that one undo takes back both, the nested changes after what
    // that command did later and before what it did earlier; its `dropped` newest records, which
    // that command must not replay, are deleted first. Outside any undoable command the records
    // stay with the command. False when the command fails or its records cannot be handed over;
    // what it did is then taken back. The caller keeps and deletes the command, left without records.
    bool runNested(ICommand* command, std::size_t dropped = 0);
    // The command that takes the undo records of what runs nested now: the innermost undoable
    // command executing on this thread (a macro's child while it runs); null when none executes.
    static ICommand* nestingCommand();
    // Keeps a record to be undone after everything the command executing now did, what it ran
    // nested included (under every record of nestingCommand()). False, the record deleted, when
    // no undoable command executes or the record cannot be kept.
    static bool keepOldest(Mement* record);
    // Keeps a record as the newest of the command executing now (nestingCommand()): an undo
    // record that changes the model itself keeps so the record of its own reverse, which the
    // reversal it runs in takes back when it is refused later. False, the record deleted, when no
    // undoable command executes or the record cannot be kept.
    static bool keepNewest(Mement* record);
    virtual ICommand* createCommand(unsigned id);
    virtual MacroCommand* createMacroCommand(unsigned id, bool undo);
    virtual bool setExtensionCommand(ExtensionCommandType entry);
    virtual bool removeExtensionCommand(ExtensionCommandType entry);
    virtual void modified(bool flag);
    virtual bool modified();

protected:
    virtual ICommand* getExtensionCommand(unsigned id);
    virtual ICommand* createExtensionCommand(ExtensionCommandType entry);

private:
    void logFailure(unsigned commandId, unsigned kind);
    // Runs the command as inProcessCommand does, its records left with it.
    bool runInProcess(ICommand* command);
    // Moves the records of a command that ran inside nestingCommand() in front of its records.
    static bool handOver(ICommand& nested);
    // Puts the record into the records of nestingCommand() at the place; deleted when it cannot be.
    static bool keep(Mement* record, bool (MacroMement::*place)(Mement*));

    std::list<ExtensionCommandType> m_extensions;
    bool m_modified = false;
};

}  // namespace veltro
