#pragma once
#include "framework/commands/userfolderremovereciver.h"

namespace brisco { class TreeNode; }

namespace veltro {

class CommandParameter;
class MacroCommand;

// Removes a guideline folder with everything below it, one removal command
// per object, children before parents; the ids of every removed object are
// listed under "InstanceRemoveObject".
class RegulationFolderRemoveReciver : public UserFolderRemoveReciver {
public:
    using UserFolderRemoveReciver::UserFolderRemoveReciver;
    bool action() override;

protected:
    virtual void appendRemoveCommand(brisco::TreeNode* node, MacroCommand* macro);
    virtual ICommand* createRemoveCommand(brisco::TreeNode* node, MacroCommand* macro);
    void listupRemoveObject(ICommand* command);
    void transferParam(CommandParameter* bag);
};

class RegulationFolderRemoveCommand : public UserFolderRemoveCommand {
public:
    using UserFolderRemoveCommand::UserFolderRemoveCommand;
    Reciver* createReceiver() override;
};

}  // namespace veltro
