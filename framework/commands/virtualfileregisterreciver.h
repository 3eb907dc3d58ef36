#pragma once
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

// Registers a virtual file (an entry without a file on disk) into the folder
// of "Target": its type after the folder's, its name, its place, the count
// limit, its undo record, the template and the guideline's hooks.
class VirtualFileRegisterReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool appendFile();
    virtual bool updateImageName();
    virtual bool initBaseName();
    virtual bool ruleVisitor();
    virtual bool afterAction_ruleVisitor();
    brisco::TreeNode* getInsertNode(brisco::TreeNode* folder);

private:
    bool runHook(bool after);

    bool m_reregistration = false;
    brisco::IPelna* m_object = nullptr;
};

using VirtualFileRegisterCommand = ReceiverCommand<VirtualFileRegisterReciver, true>;

}  // namespace veltro
