#pragma once
#include <string>

#include "framework/kernel/mementoex.h"
#include "framework/kernel/receivercommand.h"
#include "framework/commands/userfolderremovereciver.h"

namespace brisco { class IPelna; }

namespace veltro {

// Removes one guideline-folder node (or a real file) without asking any rule
// module; the removal of a guideline folder runs one for each folder of the
// subtree it removes.
class RegFolderSingleRemoveReciver : public UserFolderRemoveReciver {
public:
    using UserFolderRemoveReciver::UserFolderRemoveReciver;
    bool action() override;

protected:
    bool appendFolderRegistMemento(brisco::IPelna* target) override;
    virtual bool executeRemoveRelate(brisco::IPelna* target);
    virtual bool isRelate(brisco::IPelna* object);
};

using RegFolderSingleRemoveCommand = ReceiverCommand<RegFolderSingleRemoveReciver, true>;

// Left by the removal of a guideline folder: registers the folder again under
// its old id, type and name as the last child of its old parent (command 32872).
class RegulationFolderRegistMement : public MementoEx {
public:
    RegulationFolderRegistMement(unsigned parentId, unsigned objectId, std::string name);
    bool action() override;
    // The folder this record registers again.
    unsigned getObjectID() const { return m_objectId; }

private:
    unsigned m_parentId;
    unsigned m_objectId;
    unsigned m_pelnaId = 0;
    std::string m_name;
};

}  // namespace veltro
