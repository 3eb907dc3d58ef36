#pragma once
#include <memory>
#include <string>

#include "framework/kernel/mement.h"
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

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
