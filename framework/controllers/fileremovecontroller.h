#pragma once
// 24684 for the object selected in the folder tree: a locked file asks
// first whether its lock may go, then the removal is asked and run as one
// undo step. The file list's own controller serves the command while the
// list has the focus.

#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

class ICommand;

// The removal question for one object (named) or for the selected rows (null); true on Yes.
bool askFileRemoval(brisco::IPelna* object);

class FileRemoveController : public Controller {
public:
    explicit FileRemoveController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    Controller* clone() override { return new FileRemoveController(getProductID()); }

    virtual bool isRemove(brisco::IPelna* object);
    // Only a real or virtual file at its own (main) place in the tree whose
    // type may be removed.
    virtual bool isDeleteEnable(brisco::TreeNode* node);
    virtual bool deleteFiles(void* extra);
    virtual bool onUpdateFileDelete(CCmdUI* cmdUI);
    virtual ICommand* createRemoveCommnad(brisco::IPelna* object);

    // True when the object stays locked and nothing may be removed; Yes to
    // the question clears the lock at once.
    bool isLock(brisco::IPelna* object);
};

}  // namespace veltro
