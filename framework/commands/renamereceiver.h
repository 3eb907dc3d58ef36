#pragma once
#include <string>

#include "framework/kernel/mement.h"
#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"
#include "platform/mfc/ctreectrl.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

// Gives the user or guideline folder of "Target" the name "Rename" after the
// name checks; a refused name puts the old label back into editing.
class RenameReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    virtual bool setBeforeName(brisco::IPelna* object);
    virtual HTREEITEM getTreeItem(brisco::IPelna* object);
    // False when the name holds a character a file name may not hold.
    virtual bool checkProhibitionName(const std::string& name);

private:
    bool refuse(brisco::IPelna* target, const std::string& message);
};

using RenameCommand = ReceiverCommand<RenameReceiver, true>;

// Left by a rename: renames the folder back (command 32835).
class RenameMement : public Mement {
public:
    RenameMement(unsigned objectId, std::string oldName);
    bool action() override;

protected:
    virtual HTREEITEM getTreeItem();

private:
    unsigned m_objectId;
    std::string m_oldName;
};

// Whether a name holds none of the characters a file name may not hold.
bool isProhibitionFree(const std::string& name);

// Whether a child of `parent` bears that name, letter case aside, as a sibling's name may not.
bool holdsChildNamed(brisco::TreeNode* parent, const std::string& name);

// The main folder tree's item of an object's main node; null without a tree.
HTREEITEM mainTreeItemOf(brisco::IPelna* object);

}  // namespace veltro
