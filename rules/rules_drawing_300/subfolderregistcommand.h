#pragma once
// Command 36875 inside the sub-folder macro: makes the sub-folder object below the DRAWING
// folder through the guideline-folder command, keeping its id for a redo; its undo record
// removes the folder again.

#include <string>

#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/reciver.h"

namespace rules_drawing_300 {

class SubfolderRegistCommand : public veltro::ICommand {
public:
    explicit SubfolderRegistCommand(veltro::COMMAND_TYPE type);
    veltro::Reciver* createReceiver() override;
};

class SubfolderRegistReceiver : public veltro::Reciver {
public:
    SubfolderRegistReceiver(veltro::MacroMement* records, veltro::CommandParameter* bag);

    bool action() override;
    virtual unsigned getPelnaID();
    // The first DRAWING folder of the tree; 0 when there is none.
    virtual unsigned getParentObjID();
    virtual std::string getFolderName();
    // 0: the new folder goes after the last child.
    virtual unsigned getInsertObjID();
};

// Removes the sub-folder that the command made.
class FolderRemoveMement : public veltro::Mement {
public:
    explicit FolderRemoveMement(unsigned folderId);
    bool action() override;

private:
    unsigned m_folderId;
};

}  // namespace rules_drawing_300
