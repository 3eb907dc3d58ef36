#pragma once
#include <string>

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"
#include "platform/mfc/ctreectrl.h"

namespace brisco {
class IPelna;
class PelnaIDFilter;
class RelateMasterOperator;
class TreeNode;
}  // namespace brisco

namespace veltro {

// Registers the file of "Path" into the folder of the first type related to
// the target's type that takes it, relates it to the target and gives it its
// delivery name; the nested commands' undo records land in this command.
class DirectRelateReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool doFiliRegister(unsigned typeId, brisco::RelateMasterOperator& relations, brisco::IPelna* target,
                                unsigned& newId);
    virtual bool doFiliRelate(unsigned senderId, unsigned acceptorId);
    virtual bool doFiliImageNameUpdate(unsigned objectId, unsigned acceptorId);
    virtual HTREEITEM getTreeItem(brisco::TreeNode* node);
    virtual brisco::IPelna* findIPelna(brisco::TreeNode* node, brisco::PelnaIDFilter& filter);
    virtual bool checkExt(const std::string& path, unsigned folderId);

private:
    // Runs a command nested, its undo records going straight into this command's.
    bool runIntoOwnRecords(ICommand& command);
};

using DirectRelateCommand = ReceiverCommand<DirectRelateReciver, true>;

}  // namespace veltro
