#pragma once
// Gathers the undoable commands run while it is open into one macro on the
// stack that was active before, so that a run of many updates is undone and
// redone in one step. The commands run as usual, one by one.

#include <memory>
#include <string>

namespace veltro {

class CommandManager;
class CommandStack;
class MacroCommand;

class CommandGroup {
public:
    // Throws brisco::PelnaCoreException without the command managers.
    // The macro gets the command id `macroId` and the name `name`.
    CommandGroup(unsigned macroId, const std::string& name);
    ~CommandGroup();
    CommandGroup(const CommandGroup&) = delete;
    CommandGroup& operator=(const CommandGroup&) = delete;

    // Makes the previous stack active again with the gathered commands on it
    // as one step; a single command goes on it as it is.
    void close();

private:
    CommandManager* m_commands = nullptr;
    std::unique_ptr<MacroCommand> m_macro;
    std::unique_ptr<CommandStack> m_stack;
    CommandStack* m_previous = nullptr;
};

}  // namespace veltro
