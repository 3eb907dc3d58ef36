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

// The log line of virtual files that their type's maximum refused. A reader that registers many
// puts "QuietLimit" (true) into each registration's bag: a refusal then logs nothing and leaves
// "LimitRefused" in the bag, and the reader sends this line once with the number it left out.
bool sendVirtualFileLimit(unsigned leftOut);

}  // namespace veltro
