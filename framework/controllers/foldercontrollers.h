#pragma once
#include "framework/kernel/controller.h"

namespace brisco { class TreeNode; }

namespace veltro {

class ICommand;
class MacroCommand;

// Makes a user folder below the folder selected in the tree (24683).
class UserFolderRegistController : public Controller {
public:
    explicit UserFolderRegistController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    bool registFolder();
    bool onUpdateRegistFolder(CCmdUI* cmdUI);
};

// Removes the user folder selected in the tree with everything in it as one
// step (24688).
class UserFolderRemoveController : public Controller {
public:
    explicit UserFolderRemoveController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual void appendRemoveCommand(brisco::TreeNode* node, MacroCommand* macro);
    virtual ICommand* createRemoveCommand(brisco::TreeNode* node, MacroCommand* macro);
    virtual bool onUpdateRemoveFolder(CCmdUI* cmdUI);
    virtual bool onUpdateRemoveRegFolder(CCmdUI* cmdUI);
    virtual bool remove();
};

// Removes the guideline folder selected in the tree with its content (32873);
// registered by a module that needs it.
class RegulationFolderRemoveController : public UserFolderRemoveController {
public:
    using UserFolderRemoveController::UserFolderRemoveController;
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    using UserFolderRemoveController::remove;
    virtual bool remove(void* extra);
};

// Hands a sender's bag for a new guideline folder to command 32872.
class RegulationFolderRegistController : public Controller {
public:
    explicit RegulationFolderRegistController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }

    bool registFolder(void* extra);
};

}  // namespace veltro
