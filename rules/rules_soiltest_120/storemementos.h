#pragma once
// The undo records of the store-folder commands: registering a store folder leaves the record
// that removes it; removing one leaves the record that registers it again under its id, place
// and name, for the exchange file it belongs to.

#include <string>

#include "framework/kernel/mementoex.h"
#include "rules/rules_soiltest_100/foldermementos.h"

namespace brisco {
class IPelna;
}

namespace rules_soiltest_120 {

class StoreFolderRemoveMement : public rules_soiltest_100::FolderRemoveMement {
public:
    using FolderRemoveMement::FolderRemoveMement;
};

class StoreFolderRegistMement : public veltro::MementoEx {
public:
    // Captures the store folder before it is removed.
    StoreFolderRegistMement(brisco::IPelna* folder, unsigned commandId);
    ~StoreFolderRegistMement() override;
    // Registers the folder again; true whatever the command answers.
    bool action() override;

private:
    unsigned m_folderId;
    // The exchange file the folder is related to; the folder is made beside it again.
    unsigned m_acceptorId = 0;
    unsigned m_nextId = 0;
    unsigned m_commandId;
    std::string m_name;
};

}  // namespace rules_soiltest_120
