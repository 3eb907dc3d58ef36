#pragma once
// Selects and shows the folder tree's row of an object, given by object id or
// by object-type id.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace brisco {
class TreeNode;
}

namespace veltro {

class TreeFocusReciver : public Reciver {
public:
    TreeFocusReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
    // The first node from the root whose object has the id or the type; null when none.
    virtual brisco::TreeNode* findTargetNode(unsigned objectId);
    virtual brisco::TreeNode* findPelnaNode(unsigned pelnaId);
};

using TreeFocusCommand = ReceiverCommand<TreeFocusReciver>;

}  // namespace veltro
