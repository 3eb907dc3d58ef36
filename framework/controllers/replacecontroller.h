#pragma once
#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

class TreeObserver;

// Replace (24686) on the folder of the guideline that the tree selection's
// guideline depends on; the root itself without a selection.
class ReplaceController : public Controller {
public:
    explicit ReplaceController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool onReplace();
    virtual bool onUpdateReplace(CCmdUI* cmdUI);
    virtual TreeObserver* getObserver();
    virtual brisco::TreeNode* getSelectNode();
    virtual brisco::IPelna* getSpecFolder(brisco::TreeNode* node);
    // The main node of the first object of the guideline the node's guideline
    // depends on; the node itself when it depends on none; null when that
    // guideline has no folder in the tree.
    virtual brisco::TreeNode* getDependency(brisco::TreeNode* node);
};

}  // namespace veltro
