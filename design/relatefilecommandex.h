#pragma once
#include "framework/commands/relatefilereciver.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace tarnel {

// Relating in the design edition: a related file with no place from the
// acceptor's list goes before the first child of a type that the relation
// master lists after its own.
class RelateFileReciverEx : public veltro::RelateFileReciver {
public:
    using RelateFileReciver::RelateFileReciver;

protected:
    brisco::TreeNode* getInsertRelateNode(brisco::IPelna* receiver, brisco::IPelna* sender) override;
    virtual brisco::TreeNode* findChildOfType(brisco::IPelna* object, unsigned typeId);
};

using RelateFileCommandEx = veltro::ReceiverCommand<RelateFileReciverEx, true>;

}  // namespace tarnel
