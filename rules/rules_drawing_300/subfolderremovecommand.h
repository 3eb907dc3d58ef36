#pragma once
// Command 36876 inside the removal macro: takes the sub-folder object out of the tree through the
// guideline-folder command; its undo record puts the folder back under its id and before the
// sibling it preceded.

#include <string>

#include "framework/kernel/icommand.h"
#include "framework/kernel/mementoex.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
}

namespace rules_drawing_300 {

class SubfolderRemoveCommand : public veltro::ICommand {
public:
    explicit SubfolderRemoveCommand(veltro::COMMAND_TYPE type);
    veltro::Reciver* createReceiver() override;
};

class SubfolderRemoveReceiver : public veltro::Reciver {
public:
    SubfolderRemoveReceiver(veltro::MacroMement* records, veltro::CommandParameter* bag);
    bool action() override;
};

class FolderRegistMemento : public veltro::MementoEx {
public:
    // Records the folder as it stands now, before its removal.
    explicit FolderRegistMemento(brisco::IPelna* folder);
    FolderRegistMemento(const FolderRegistMemento&) = delete;
    FolderRegistMemento& operator=(const FolderRegistMemento&) = delete;

    bool action() override;
    unsigned getFolderID() const { return m_folderId; }
    unsigned getInsertFolderID() const { return m_insertId; }

private:
    unsigned m_folderId = 0;
    unsigned m_typeId = 0;
    unsigned m_parentId = 0;
    unsigned m_insertId = 0;
    std::string m_name;
};

}  // namespace rules_drawing_300
