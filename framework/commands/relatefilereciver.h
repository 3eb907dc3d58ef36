#pragma once
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class IPelna;
class IRelate;
class TreeNode;
}  // namespace brisco

namespace veltro {

// Relates the sender of "ObjectID" to the acceptor of "Target" as the
// acceptor's guideline allows, moving a former relation on the user's word,
// shows the sender a second time below the acceptor and gives the sender's
// record the delivery name the relation gives where the record has none.
class RelateFileReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    // The second node before which the sender's goes: that of the object that
    // follows the sender in the acceptor's list; null to append.
    virtual brisco::TreeNode* getInsertRelateNode(brisco::IPelna* acceptor, brisco::IPelna* sender);
    // Writes the sender's delivery name into its record's empty delivery-name
    // element, as a nested update that the relate's undo takes back.
    virtual bool updateSenderImageName();
    virtual bool afterAction_ruleVisitor();

private:
    bool dropFormerRelation(brisco::IRelate& relater, brisco::IPelna* acceptor, brisco::IPelna* sender, bool& declined);
};

// Drops the relation of "ObjectID" to "Target" and the sender's second node.
class UnRelateFileReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool updateSenderImageName();
    virtual bool afterAction_ruleVisitor();
    // Renews the delivery name of a sender numbered over its followers.
    virtual bool specialUpdate(brisco::IPelna* sender);
};

using RelateFileCommand = ReceiverCommand<RelateFileReciver, true>;
using UnRelateFileCommand = ReceiverCommand<UnRelateFileReciver, true>;

}  // namespace veltro
