#pragma once
// Shows the folder tree's context menu for the object under the cursor, with
// the commands that do not apply to that kind of object taken out.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"
#include "platform/win/menu.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

class TreeContextMenuReceiver : public Reciver {
public:
    TreeContextMenuReceiver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
    // Takes out of the menu's first popup what does not apply to the object.
    virtual bool checkMenu(brisco::IPelna* object, HMENU menu);
    // A separator after another one and one at the end go; one at the start stays.
    virtual bool checkSeparator(HMENU menu);
    virtual brisco::TreeNode* getSelectNode();

    // Whether a type that holds virtual files may sit under the object's type.
    bool judgeFolderType(brisco::IPelna* object);
};

using TreeContextMenuCommand = ReceiverCommand<TreeContextMenuReceiver>;

}  // namespace veltro
