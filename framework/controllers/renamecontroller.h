#pragma once
#include "framework/kernel/controller.h"

namespace veltro {

// Renaming a user folder in place in the folder tree: 24689 starts the label
// edit on the selected row; the tree's 32835 at the end of the edit becomes
// the undoable rename command for the row's object.
class RenameController : public Controller {
public:
    explicit RenameController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

protected:
    virtual bool onAction();
    // `extra` is the tree's bag: "TREEITEM" and "Rename".
    virtual bool onRenameUpdate(void* extra);
    virtual bool onUpdate(CCmdUI* cmdUI);
};

}  // namespace veltro
