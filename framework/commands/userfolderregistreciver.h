#pragma once
#include <memory>
#include <string>

#include "framework/kernel/mement.h"
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
class MasterData;
class TreeNode;
}  // namespace brisco

namespace veltro {

class CommandParameter;

// A new folder object of an object-type row, under the bag's "ObjectID" when
// it has one (redo) and a new id otherwise; null, and nothing left behind,
// when it lacks `role`.
brisco::IPelna* createFolderOfRow(unsigned productId, const brisco::MasterData& row, CommandParameter* bag,
                                  unsigned role);

// Makes a user folder below the folder of "Target": named by "Rename" or by
// the type name and a running number, and kept under one id for redo.
class UserFolderRegistReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual brisco::IPelna* getNewFolder();
    // Below a folder a new folder goes before its first sub-folder; below the root, last.
    brisco::TreeNode* getInsertNode(brisco::TreeNode* node);

private:
    std::unique_ptr<std::string> m_defaultName;
};

using UserFolderRegistCommand = ReceiverCommand<UserFolderRegistReciver, true>;

// Left by the creation of a folder: removes it again (command 24688).
class UserFolderRemoveMemento : public Mement {
public:
    explicit UserFolderRemoveMemento(unsigned objectId) : m_objectId(objectId) {}
    bool action() override;

private:
    unsigned m_objectId;
};

}  // namespace veltro
