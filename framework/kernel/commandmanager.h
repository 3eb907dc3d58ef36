#pragma once
#include <list>
#include <memory>
#include <string>

#include "core/runtime/pelnamanager.h"
#include "core/runtime/ruleunloadlistener.h"

namespace veltro {

class CommandStack;
class ICommand;

// Manager 102: the undo and redo stack of a product. Its commands and their records may be a rule
// module's code: the stack is cleared before a module of its product is unloaded.
class CommandManager : public brisco::PelnaManager, public brisco::RuleUnloadListener {
public:
    static constexpr unsigned MANAGER_ID = 102;
    static constexpr unsigned CAPACITY = 30;

    explicit CommandManager(brisco::MANAGER_TYPE type);
    ~CommandManager() override;

    // Drops every command; the one whose undo or redo runs now stays on its side, as the step
    // goes on (a guideline version change unloads rule modules, which clears the stack).
    virtual bool clear();
    virtual bool undo();
    virtual bool redo();
    virtual bool registerCommand(ICommand* command);
    // The caller keeps ownership of the stack it makes active.
    virtual CommandStack* setActiveStack(CommandStack* stack);

    void ruleModuleUnloading(unsigned productId) override;

    unsigned getUndoList(std::list<std::string>& names);
    unsigned getRedoList(std::list<std::string>& names);
    unsigned getUndoListCount();
    unsigned getRedoListCount();

protected:
    virtual bool deleteData();

private:
    // Runs one undo or redo step of the active stack's command.
    bool step(ICommand* command, bool redo);

    std::unique_ptr<CommandStack> m_ownStack;
    CommandStack* m_activeStack;
    // The command whose undo or redo runs now.
    ICommand* m_stepping = nullptr;
};

}  // namespace veltro
