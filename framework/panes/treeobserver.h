#pragma once
// Keeps the folder tree's items in step with the delivery tree: inserts,
// moves, renames and deletes the rows of the main tree pane's tree-list
// control as the changes arrive, and records the new items in the subject's
// item list.

#include <string>

#include "framework/kernel/observer.h"
#include "framework/panes/treesubject.h"
#include "platform/mfc/cgeometry.h"

namespace brisco {
class TreeNode;
}

namespace veltro {

class TreeListCtrl;

class TreeObserver : public Observer {
public:
    TreeObserver();

    bool initUpdate() override;
    bool update(CommandParameter* bag) override;
    unsigned getType() override { return 1; }

    virtual brisco::TreeNode* getSelectTreeNode(HTREEITEM item);
    virtual brisco::TreeNode* getSelectTreeNode();
    virtual HTREEITEM getSelectItem();
    // Null while no main tree pane is the target window.
    virtual TreeListCtrl* getTreeCtrl();
    virtual bool setItemCommentAccess(HTREEITEM item, const std::string& text);
    virtual std::string setItemCommentAccess(HTREEITEM item);
    virtual std::string getItemCommentAccess(HTREEITEM item);
    // The item's comment read again from its record, as setItemCommentAccess(item) does, without
    // reading back the comment it had: the refresh after every edit (an import's thousands) has
    // no use for it, and each read of an item goes through the tree's window.
    void refreshItemComment(HTREEITEM item);

    HTREEITEM getTargetItem(CPoint point);

protected:
    virtual bool setItemFocus(brisco::TreeNode* node);
    virtual bool setTreeFormat(CommandParameter* bag);
    virtual HTREEITEM insertTree(brisco::TreeNode* node);
    virtual TreeItemList::iterator appendList(TreeItemList::iterator position, HTREEITEM item, TreeItemList& items);
    virtual bool setTreeExpand();
    virtual bool appendFiles(CommandParameter* bag);
    virtual bool updateTreeItem(HTREEITEM item, brisco::TreeNode* node);
    virtual bool removeRelateFile(CommandParameter* bag);
    virtual bool appendRelateFile(CommandParameter* bag);
    virtual bool appendVirtualFiles(CommandParameter* bag);
    virtual bool updateAll(CommandParameter* bag);
    virtual bool registFolder(CommandParameter* bag);
    virtual bool removeFile(CommandParameter* bag);
    virtual bool removeFolder(CommandParameter* bag);
    virtual bool renameNode(CommandParameter* bag);
    virtual bool setItemComment(HTREEITEM item, const std::string& text);
    virtual std::string setItemComment(HTREEITEM item);
    virtual std::string getItemComment(HTREEITEM item);
    // Rewrites the item's comment from its record; the comment it had goes to `previous` when asked.
    void rewriteItemComment(HTREEITEM item, std::string* previous);
    virtual bool setRootFocus();
    virtual bool moveFile(CommandParameter* bag);
    virtual bool moveFileTarget(brisco::TreeNode* node, brisco::TreeNode* target);
    virtual bool moveRelateFunction(HTREEITEM item, brisco::TreeNode* node);
    virtual HTREEITEM moveRelateFile(HTREEITEM item, brisco::TreeNode* node);

    TreeSubject* getTreeSubject();

private:
    // An item for `node` under `parent` after `after`, with the object's name and icon.
    HTREEITEM insertNodeItem(brisco::TreeNode* node, HTREEITEM parent, HTREEITEM after);
    // After the item of the node's previous sibling; first when it has none.
    HTREEITEM afterPreviousSibling(brisco::TreeNode* node);
    // Puts the rows under the node's row in the order of its children: a guideline may reorder
    // a folder's children (undo giving back several at once) with only the last move announced.
    void followChildOrder(brisco::TreeNode* node);
    bool insertRegistered(CommandParameter* bag, HTREEITEM parent, bool comment);

    bool m_refresh = false;
};

}  // namespace veltro
