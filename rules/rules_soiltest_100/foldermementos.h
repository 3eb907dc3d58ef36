#pragma once
// The undo records of the data-sheet folder commands: each replays the opposite command of the
// folder's kind. A registration leaves the removal record; a removal leaves the registration
// record, which brings the folder and its "ORG" folder back under their ids, place and name.

#include <string>

#include "framework/kernel/mement.h"
#include "framework/kernel/mementoex.h"

namespace brisco {
class IPelna;
}

namespace rules_soiltest_100 {

class FolderRemoveMement : public veltro::Mement {
public:
    FolderRemoveMement(unsigned folderId, unsigned commandId);
    ~FolderRemoveMement() override;
    // The removal command's answer; false for no folder.
    bool action() override;

private:
    unsigned m_folderId;
    unsigned m_commandId;
};

class FolderRegistMemento : public veltro::MementoEx {
public:
    // Captures the folder before it is removed.
    FolderRegistMemento(brisco::IPelna* folder, unsigned commandId);
    ~FolderRegistMemento() override;
    // Registers the folder again; true whatever the command answers.
    bool action() override;

protected:
    // Captures the folder with its first sub-folder of that type.
    FolderRegistMemento(brisco::IPelna* folder, unsigned commandId, unsigned subFolderType);

private:
    unsigned m_folderId;
    unsigned m_orgId = 0;
    unsigned m_parentId = 0;
    unsigned m_nextId = 0;
    unsigned m_commandId;
    std::string m_name;
};

// Runs a new command of that id on the bag inside the running command; false when the command
// utilities give no such command. Raises brisco::PelnaCoreException without them.
bool runSoilCommand(unsigned id, veltro::CommandParameter* bag);

}  // namespace rules_soiltest_100
