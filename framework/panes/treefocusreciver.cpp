#include "framework/panes/treefocusreciver.h"

#include <functional>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"

namespace veltro {

namespace {

brisco::TreeNode* findNode(const std::function<bool(brisco::IPelna*)>& matches)
{
    try {
        auto* hierarchy = getManagerAs<brisco::HierarchyManager>();
        brisco::TreeNode* root = hierarchy->getRoot();
        if (!root)
            return nullptr;
        if (root->getReference() && matches(root->getReference()))
            return root;
        brisco::NodeIterator walk = hierarchy->getNodeIterator(root);
        for (brisco::TreeNode* node = walk.getNext(); !walk.isDone(); node = walk.getNext()) {
            if (node && node->getReference() && matches(node->getReference()))
                return node;
        }
    } catch (...) {
    }
    return nullptr;
}

}  // namespace

bool TreeFocusReciver::action()
{
    try {
        const unsigned* objectId = getFirstParameter<unsigned>(getParameter(), "Target");
        const unsigned* pelnaId = getFirstParameter<unsigned>(getParameter(), "PelnaID");
        brisco::TreeNode* node = nullptr;
        if (objectId && *objectId != 0)
            node = findTargetNode(*objectId);
        else if (pelnaId && *pelnaId != 0)
            node = findPelnaNode(*pelnaId);
        else
            return false;
        if (!node)
            return false;
        auto* observer = dynamic_cast<TreeObserver*>(getManagerAs<WindowManager>()->getMainTreeObserver());
        auto* subject = observer ? dynamic_cast<TreeSubject*>(observer->getSubject()) : nullptr;
        TreeListCtrl* tree = observer ? observer->getTreeCtrl() : nullptr;
        HTREEITEM item = subject ? subject->findData(node) : nullptr;
        if (!item || !tree)
            return false;
        tree->SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item));
        tree->SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
        if (CWnd* pane = observer->getTargetWindow())
            pane->SetFocus();
        return true;
    } catch (...) {
        return false;
    }
}

brisco::TreeNode* TreeFocusReciver::findTargetNode(unsigned objectId)
{
    return findNode([objectId](brisco::IPelna* object) { return object->getID() == objectId; });
}

brisco::TreeNode* TreeFocusReciver::findPelnaNode(unsigned pelnaId)
{
    return findNode([pelnaId](brisco::IPelna* object) { return object->getType().pelnaID == pelnaId; });
}

}  // namespace veltro
