#pragma once
#include <list>

#include "core/runtime/pelnamanager.h"
#include "platform/win/types.h"

namespace veltro {

class ICommand;
class MacroCommand;

// A command id served by another module through its export "createExtentionCommand".
struct ExtensionCommandType {
    unsigned commandId = 0;
    HINSTANCE module = nullptr;
    bool flag = false;
};

// Signature of the export "createExtentionCommand".
using CreateExtentionCommandFunc = ICommand* (*)(unsigned commandId);

// Takes back what a failed command did by running its undo records, their exceptions swallowed.
// A command that fails while such a rollback runs on the thread is not taken back in turn: its
// records would replay what the rollback is undoing, and a replay refused each time would never
// end. False when the rollback was not run for that reason or a record refused.
bool rollBack(ICommand& command);

// Marks an undoable command as executing on this thread while the object lives, so that one run
// nested meanwhile (CommandUtils::runNested) hands its undo records to the innermost so marked:
// the command it runs in. processCommand, inProcessCommand, the undo stack's steps and a macro's
// children mark theirs; `processed` marks processCommand's and the undo stack's steps, which take
// the records of a command processed while they run.
class ExecutingScope {
public:
    explicit ExecutingScope(ICommand* command, bool processed = false);
    ~ExecutingScope();
    ExecutingScope(const ExecutingScope&) = delete;
    ExecutingScope& operator=(const ExecutingScope&) = delete;

    // The innermost marked command; null when none executes.
    static ICommand* innermost();
    // The innermost that processCommand or an undo step runs; null when none.
    static ICommand* innermostProcessed();

private:
    bool m_pushed;
};

// Manager 101: makes commands from ids and runs them.
class CommandUtils : public brisco::PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 101;

    explicit CommandUtils(brisco::MANAGER_TYPE type);
    ~CommandUtils() override;

    // Consumes the command: it ends on the undo stack or is deleted. An undoable command run while
    // another undoable one runs through here on the same thread joins that one's undo records.
    virtual bool processCommand(ICommand* command);
    // The caller keeps and deletes the command.
    virtual bool inProcessCommand(ICommand* command);
    // Runs the command inside the command running now, as inProcessCommand does, and on success
    // hands its undo records to the command it runs in (nestingCommand), so that one undo takes
    // back both, the nested changes after what that command did later and before what it did
    // earlier. The caller keeps and deletes the command, left without records.
    bool runNested(ICommand* command);
    // The command that takes the undo records of one run nested now: the innermost undoable
    // command executing on this thread (ExecutingScope), else the outermost running; null between
    // commands.
    static ICommand* nestingCommand();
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

    std::list<ExtensionCommandType> m_extensions;
    bool m_modified = false;
};

}  // namespace veltro
