/*
 * Turns change commands into edits of the tree-list control's rows. update() picks a handler by
 * command id; the handlers work from object ids or a row handle in the bag and find rows through
 * the subject's list, which pairs handles with nodes. A new row is inserted first and then written
 * into the node's existing entry; an entry the list lacks is not added here. Comments read from an
 * object's record come after that, because they find the node by its handle. A move builds new
 * rows from the node's present place in the hierarchy before the old ones are deleted.
 */
#include "framework/panes/treeobserver.h"

#include <set>


#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/iconoperator.h"
#include "framework/panes/maintree.h"
#include "framework/controllers/treecontextmenucontroller.h"
#include "framework/panes/treelistctrl.h"

namespace veltro {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

// Empty when the type master of the object's product cannot be initialised. The object must not be
// null.
std::string typeComment(IPelna* object)
{
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    brisco::PelnaTypeMasterOperator types(masters->getMaster({object->getType().productID, brisco::MT_PELNATYPE}),
                                          false);
    if (!types.initData())
        return {};
    return types.getComment(object->getType().pelnaID);
}

}  // namespace

TreeObserver::TreeObserver() = default;

TreeSubject* TreeObserver::getTreeSubject()
{
    return dynamic_cast<TreeSubject*>(getSubject());
}

TreeListCtrl* TreeObserver::getTreeCtrl()
{
    auto* pane = dynamic_cast<MainTree*>(getTargetWindow());
    return pane ? pane->getTreeCtrl() : nullptr;
}

bool TreeObserver::initUpdate()
{
    try {
        const unsigned productId =
            getSubject() ? getSubject()->getProductID() : brisco::CoreMain::getActiveProductID();
        auto* controllers = getManagerAs<ControllerManager>();
        appendController(controllers->createController(32792, productId));
        appendController(new TreeContextMenuController(productId));
        if (TreeListCtrl* tree = getTreeCtrl())
            tree->SetImageList(IconOperator().getImageList(), TVSIL_NORMAL);
    } catch (...) {
        // An exception while the controllers or the image list are set up ends here, and the base
        // class's initUpdate is not run.
        return false;
    }
    return Observer::initUpdate();
}

bool TreeObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    const unsigned id = bag->getType().commandId;
    switch (id) {
    case 24578:
        return setRootFocus();
    case 24682:
    case 32769:
        if (CWnd* window = getTargetWindow())
            window->Invalidate(FALSE);
        return appendFiles(bag);
    case 24707:
        return appendVirtualFiles(bag);
    case 24683:
    case 32872:
        return registFolder(bag);
    case 24684:
        return removeFolder(bag);
    case 24688:
    case 32874:
        return removeFile(bag);
    case 24782:
        return updateAll(bag);
    case 32772:
        return appendRelateFile(bag);
    case 32773:
        return removeRelateFile(bag);
    case 32792:
        return setTreeFormat(bag);
    case 32800:
        // The first 32800 after the start or after a move (32803) is only noted in m_refresh and
        // passed over. Later ones redraw the window while the subject is waiting and otherwise
        // rebuild the tree. So the commands 32800, 32800, 32803, 32800 with a subject that is not
        // waiting give skip, rebuild, move, skip.
        if (!m_refresh) {
            m_refresh = true;
            return false;
        }
        if (getSubject() && getSubject()->getObserverUpdate() == Subject::WAIT) {
            if (CWnd* window = getTargetWindow())
                window->Invalidate(TRUE);
            return false;
        }
        return updateAll(bag);
    case 32803: {
        const bool moved = moveFile(bag);
        m_refresh = false;
        return moved;
    }
    case 32835:
        return renameNode(bag);
    default:
        return false;
    }
}

TreeNode* TreeObserver::getSelectTreeNode(HTREEITEM item)
{
    TreeSubject* subject = getTreeSubject();
    return subject ? subject->findData(item) : nullptr;
}

TreeNode* TreeObserver::getSelectTreeNode()
{
    HTREEITEM item = getSelectItem();
    // No selection must stop here: a null handle would match the first list entry whose row is not
    // built yet.
    return item ? getSelectTreeNode(item) : nullptr;
}

HTREEITEM TreeObserver::getSelectItem()
{
    TreeListCtrl* tree = getTreeCtrl();
    return tree ? tree->GetSelectedItem() : nullptr;
}

bool TreeObserver::setItemCommentAccess(HTREEITEM item, const std::string& text)
{
    return setItemComment(item, text);
}

std::string TreeObserver::setItemCommentAccess(HTREEITEM item)
{
    return setItemComment(item);
}

std::string TreeObserver::getItemCommentAccess(HTREEITEM item)
{
    return getItemComment(item);
}

HTREEITEM TreeObserver::getTargetItem(CPoint point)
{
    TreeListCtrl* tree = getTreeCtrl();
    return tree ? tree->HitTest(point) : nullptr;
}

// Null when the control, the node or its object is missing. The new handle is not recorded here;
// until the caller does that, findData still gives the node's former handle or null. The same icon
// serves the normal and the selected state.
HTREEITEM TreeObserver::insertNodeItem(TreeNode* node, HTREEITEM parent, HTREEITEM after)
{
    TreeListCtrl* tree = getTreeCtrl();
    IPelna* object = node ? node->getReference() : nullptr;
    if (!tree || !object)
        return nullptr;
    const int image = static_cast<int>(IconOperator().getImageIndex(object));
    return tree->InsertItem(object->getName().c_str(), image, image, parent, after);
}

// Places a row by the hierarchy rather than by the list: for children A, B and a new C it gives
// B's row. TVI_FIRST also stands in for a previous sibling that has no row. Needs a subject, which
// the callers have checked.
HTREEITEM TreeObserver::afterPreviousSibling(TreeNode* node)
{
    TreeNode* previous = node->getPreviousSibling();
    HTREEITEM item = previous ? getTreeSubject()->findData(previous) : nullptr;
    return item ? item : TVI_FIRST;
}

// Adding at the end is enough as long as the list has parents before children and siblings in
// order, because the parent's new handle is then already stored. A node whose parent has no row
// goes to the root level and gets no comment.
HTREEITEM TreeObserver::insertTree(TreeNode* node)
{
    TreeSubject* subject = getTreeSubject();
    HTREEITEM parent = node->getParentNode() ? subject->findData(node->getParentNode()) : nullptr;
    if (!parent)
        return insertNodeItem(node, TVI_ROOT, TVI_LAST);
    HTREEITEM item = insertNodeItem(node, parent, TVI_LAST);
    const std::string comment = typeComment(node->getReference());
    if (item && !comment.empty())
        setItemComment(item, comment);
    return item;
}

// Adds no entry: it writes the handle into the one at `position`, so that children inserted later
// can find their parent's row.
TreeItemList::iterator TreeObserver::appendList(TreeItemList::iterator position, HTREEITEM item, TreeItemList&)
{
    position->first = item;
    return position;
}

// Unlike updateAll, this neither clears the control first nor reads comments from the objects'
// records: rows keep the type comment insertTree gave them.
bool TreeObserver::setTreeFormat(CommandParameter*)
{
    TreeSubject* subject = getTreeSubject();
    TreeListCtrl* tree = getTreeCtrl();
    if (!subject || !tree)
        return false;
    TreeItemList& items = subject->getItemList();
    for (auto entry = items.begin(); entry != items.end(); ++entry) {
        if (!entry->second)
            continue;
        HTREEITEM item = insertTree(entry->second);
        if (HTREEITEM parent = tree->GetParentItem(item))
            tree->Expand(parent, TVE_EXPAND);
        appendList(entry, item, items);
    }
    setRootFocus();
    return true;
}

bool TreeObserver::updateAll(CommandParameter* bag)
{
    TreeSubject* subject = getTreeSubject();
    TreeListCtrl* tree = getTreeCtrl();
    if (!subject || !tree)
        return false;
    // The top row is remembered as a node, since DeleteAllItems makes the old handles useless
    // while the nodes stay.
    TreeNode* remembered = subject->findData(tree->GetFirstVisibleItem());
    tree->DeleteAllItems();
    TreeItemList& items = subject->getItemList();
    for (auto entry = items.begin(); entry != items.end(); ++entry) {
        if (!entry->second)
            continue;
        HTREEITEM item = insertTree(entry->second);
        appendList(entry, item, items);
        // Needs the handle appendList has just stored, as it finds the node through it. For an
        // object with XML data the text replaces the type comment from insertTree.
        setItemComment(item);
    }
    setTreeExpand();
    if (bag && bag->getType().commandId == 24782)
        setRootFocus();
    else
        setItemFocus(remembered);
    return true;
}

bool TreeObserver::setTreeExpand()
{
    try {
        TreeSubject* subject = getTreeSubject();
        TreeListCtrl* tree = getTreeCtrl();
        if (!subject || !tree)
            return false;
        for (const TreeItemEntry& entry : subject->getItemList()) {
            if (entry.first)
                tree->SendMessage(TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(entry.first));
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Changes the entry the subject already made for the node and never adds one. False means the node
// is not listed, and the row then stays unknown to findData.
bool TreeObserver::updateTreeItem(HTREEITEM item, TreeNode* node)
{
    TreeSubject* subject = getTreeSubject();
    if (!subject)
        return false;
    for (TreeItemEntry& entry : subject->getItemList()) {
        if (entry.second == node) {
            entry.first = item;
            return true;
        }
    }
    return false;
}

// Shared by the handlers for new files, virtual files and folders, which differ in where they take
// the parent row from; folders pass false for `comment`.
bool TreeObserver::insertRegistered(CommandParameter* bag, HTREEITEM parent, bool comment)
{
    IPelna* object = objectOfParameter(bag, "ObjectID");
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    TreeListCtrl* tree = getTreeCtrl();
    if (!node || !tree || !getTreeSubject())
        return false;
    HTREEITEM item = insertNodeItem(node, parent, afterPreviousSibling(node));
    if (!item)
        return false;
    // Must come before setItemComment, which looks the node up by this handle.
    updateTreeItem(item, node);
    tree->Expand(parent, TVE_EXPAND);
    if (comment)
        setItemComment(item);
    return true;
}

// Takes the parent from the hierarchy, whereas appendVirtualFiles and registFolder use the row of
// the "Target" object.
bool TreeObserver::appendFiles(CommandParameter* bag)
{
    IPelna* object = objectOfParameter(bag, "ObjectID");
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    if (!node || !getTreeSubject())
        return false;
    HTREEITEM parent = node->getParentNode() ? getTreeSubject()->findData(node->getParentNode()) : nullptr;
    return insertRegistered(bag, parent, true);
}

bool TreeObserver::appendVirtualFiles(CommandParameter* bag)
{
    IPelna* folder = objectOfParameter(bag, "Target");
    if (!folder || !getTreeSubject())
        return false;
    return insertRegistered(bag, getTreeSubject()->findData(folder->getTreeMainRef()), true);
}

bool TreeObserver::registFolder(CommandParameter* bag)
{
    try {
        IPelna* target = objectOfParameter(bag, "Target");
        if (!target || !getTreeSubject())
            return false;
        return insertRegistered(bag, getTreeSubject()->findData(target->getTreeMainRef()), false);
    } catch (...) {
        return false;
    }
}

// Expects the entry without a handle that TreeSubjectFilter::appendRelateFile inserts behind the
// owner, and makes a row for the first such entry it meets. With owner = h1, x = h2, y = null the
// scan stops at y. True is also returned when the owner is not listed or nothing is waiting, since
// there is no row to add.
bool TreeObserver::appendRelateFile(CommandParameter* bag)
{
    IPelna* owner = objectOfParameter(bag, "Target");
    IPelna* related = objectOfParameter(bag, "ObjectID");
    TreeSubject* subject = getTreeSubject();
    TreeListCtrl* tree = getTreeCtrl();
    if (!owner || !related || !subject || !tree)
        return false;
    TreeItemList& items = subject->getItemList();
    auto entry = items.begin();
    while (entry != items.end() && entry->second != owner->getTreeMainRef())
        ++entry;
    if (entry == items.end())
        return true;
    HTREEITEM parent = entry->first;
    while (entry != items.end() && entry->first)
        ++entry;
    if (entry == items.end() || !entry->second)
        return true;
    // Behind the item of the node before it under the owner: the list's order around the owner
    // need not be the tree's once nodes were moved and given back.
    HTREEITEM item = insertNodeItem(entry->second, parent, afterPreviousSibling(entry->second));
    if (!item)
        return false;
    updateTreeItem(item, entry->second);
    tree->Expand(parent, TVE_EXPAND);
    return true;
}

// "TREEITEM" is a pointer to the handle the filter's removeEntry saved when it erased the list
// entry. Deleting an item takes the rows below with it, so a folder needs nothing more.
bool TreeObserver::removeFile(CommandParameter* bag)
{
    HTREEITEM* item = getFirstParameter<HTREEITEM>(bag, "TREEITEM");
    TreeListCtrl* tree = getTreeCtrl();
    if (!item || !*item || !tree)
        return false;
    return tree->DeleteItem(*item) != FALSE;
}

bool TreeObserver::removeFolder(CommandParameter* bag)
{
    return removeFile(bag);
}

bool TreeObserver::removeRelateFile(CommandParameter* bag)
{
    return removeFile(bag);
}

bool TreeObserver::renameNode(CommandParameter* bag)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, "Target");
    const std::string* name = getFirstParameter<std::string>(bag, "Rename");
    TreeSubject* subject = getTreeSubject();
    TreeListCtrl* tree = getTreeCtrl();
    if (!id || !name || !subject || !tree)
        return false;
    if (!getManagerAs<brisco::ObjectManager>()->getIPelna(*id))
        return false;
    // One object can stand in several places, as main node and again under related files, so the
    // scan goes on after a match.
    for (const TreeItemEntry& entry : subject->getItemList()) {
        IPelna* object = entry.second ? entry.second->getReference() : nullptr;
        if (object && object->getID() == *id)
            tree->SetItemText(entry.first, 0, name->c_str());
    }
    tree->Invalidate(FALSE);
    return true;
}

bool TreeObserver::setItemComment(HTREEITEM item, const std::string& text)
{
    TreeListCtrl* tree = getTreeCtrl();
    return tree && tree->SetItemText(item, 1, text.c_str());
}

// Returns the comment that was replaced. It is also empty when the item has no node or its object
// no XML data, in which case nothing was written.
std::string TreeObserver::setItemComment(HTREEITEM item)
{
    std::string previous;
    rewriteItemComment(item, &previous);
    return previous;
}

void TreeObserver::refreshItemComment(HTREEITEM item)
{
    rewriteItemComment(item, nullptr);
}

void TreeObserver::rewriteItemComment(HTREEITEM item, std::string* previous)
{
    TreeNode* node = getSelectTreeNode(item);
    IPelna* object = node ? node->getReference() : nullptr;
    TreeListCtrl* tree = getTreeCtrl();
    if (!object || !tree || !object->hasRole(brisco::ROLE_XMLDATA))
        return;
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    const std::string name = getTreeSubject()->getAboutFileElement(data.getSectionType());
    if (previous)
        *previous = tree->GetItemText(item, 1).GetString();
    // A section without an element about its file shows the comment of the object's kind, as a
    // new project's rows do: a file registered, brought back by an undo or moved shows what a
    // rebuilt tree (a refresh, an opened project) shows.
    tree->SetItemText(item, 1, (name.empty() ? typeComment(object) : data.getData(name)).c_str());
}

std::string TreeObserver::getItemComment(HTREEITEM item)
{
    TreeListCtrl* tree = getTreeCtrl();
    return tree ? std::string(tree->GetItemText(item, 1).GetString()) : std::string();
}

// Scrolls the root into view; the selection does not change.
bool TreeObserver::setRootFocus()
{
    TreeListCtrl* tree = getTreeCtrl();
    if (!tree)
        return false;
    return tree->SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(tree->GetRootItem())) != 0;
}

bool TreeObserver::setItemFocus(TreeNode* node)
{
    TreeListCtrl* tree = getTreeCtrl();
    HTREEITEM item = node && getTreeSubject() ? getTreeSubject()->findData(node) : nullptr;
    if (!tree || !item || tree->SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item)) == 0)
        return setRootFocus();
    return true;
}

bool TreeObserver::moveFile(CommandParameter* bag)
{
    IPelna* moved = objectOfParameter(bag, "Target");
    TreeNode* node = moved ? moved->getTreeMainRef() : nullptr;
    TreeListCtrl* tree = getTreeCtrl();
    if (!node || !tree || !getTreeSubject())
        return false;
    // Taken before moveFileTarget, which puts the new handle in the entry; afterwards the old row
    // could no longer be found.
    HTREEITEM old = getTreeSubject()->findData(node);
    TreeNode* target = nullptr;
    try {
        IPelna* destination = objectOfParameter(bag, "ObjectID");
        target = destination ? destination->getTreeMainRef() : nullptr;
    } catch (...) {
        target = nullptr;
    }
    moveFileTarget(node, target);
    if (old)
        tree->DeleteItem(old);
    // The guideline may place the moved object anew among the relations of the objects it is
    // related to: its nodes below theirs are shown where they now stand.
    if (moved->hasRole(brisco::ROLE_RELATE)) {
        std::set<IPelna*> owners;
        for (IPelna* owner : dynamic_cast<brisco::PelnaRelate&>(moved->getRole(brisco::ROLE_RELATE)).getRelateList()) {
            TreeNode* main = owner->getTreeMainRef();
            if (!main || !owners.insert(owner).second)
                continue;
            for (TreeNode* child = main->getFirstChild(); child; child = child->getNextSibling()) {
                // The main node has been moved above, so just the object's other nodes count here,
                // and of these the ones that have a row.
                HTREEITEM shown = child->getReference() == moved && child != node ? getTreeSubject()->findData(child) : nullptr;
                if (!shown)
                    continue;
                moveFileTarget(child, nullptr);
                tree->DeleteItem(shown);
            }
        }
    }
    if (node->getParentNode())
        followChildOrder(node->getParentNode());
    return true;
}

// Walks children and rows side by side and rebuilds a row only where the two differ. Take children
// A, B, C over rows B, A, C: the first row should be A, so A is inserted on top and its old row
// deleted, giving A, B, C; B and C then match. Children without a row are skipped.
void TreeObserver::followChildOrder(TreeNode* node)
{
    TreeListCtrl* tree = getTreeCtrl();
    HTREEITEM parent = getTreeSubject()->findData(node);
    if (!tree || !parent)
        return;
    HTREEITEM last = nullptr;
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        HTREEITEM shown = getTreeSubject()->findData(child);
        if (!shown)
            continue;
        const HTREEITEM expected = last ? tree->GetNextSiblingItem(last) : tree->GetChildItem(parent);
        if (shown != expected) {
            HTREEITEM item = insertNodeItem(child, parent, last ? last : TVI_FIRST);
            if (!item)
                return;
            // The new rows and their entries come first: deleting `shown` also deletes the old
            // rows below it, which no entry should name by then.
            moveRelateFunction(item, child);
            updateTreeItem(item, child);
            setItemComment(item);
            tree->DeleteItem(shown);
            shown = item;
        }
        last = shown;
    }
}

// Builds a second row for the node where the hierarchy now has it, with its whole subtree, and
// points the entries at the new rows. The old row stays: the caller must save its handle
// beforehand and delete it afterwards.
bool TreeObserver::moveFileTarget(TreeNode* node, TreeNode*)
{
    TreeListCtrl* tree = getTreeCtrl();
    if (!tree)
        return false;
    HTREEITEM parent = node->getParentNode() ? getTreeSubject()->findData(node->getParentNode()) : nullptr;
    HTREEITEM item = insertNodeItem(node, parent ? parent : TVI_ROOT, afterPreviousSibling(node));
    if (!item)
        return false;
    moveRelateFunction(item, node);
    updateTreeItem(item, node);
    if (parent)
        tree->Expand(parent, TVE_EXPAND);
    setItemComment(item);
    return true;
}

// Copies the subtree from the hierarchy, not from the old rows: a child gets its row and then
// serves as parent for its own children.
bool TreeObserver::moveRelateFunction(HTREEITEM item, TreeNode* node)
{
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        moveRelateFunction(moveRelateFile(item, child), child);
    return true;
}

// TVI_LAST keeps the children's order because moveRelateFunction brings them in that order.
HTREEITEM TreeObserver::moveRelateFile(HTREEITEM item, TreeNode* node)
{
    TreeListCtrl* tree = getTreeCtrl();
    HTREEITEM added = insertNodeItem(node, item, TVI_LAST);
    if (!tree || !added)
        return added;
    updateTreeItem(added, node);
    tree->Expand(item, TVE_EXPAND);
    setItemComment(added);
    return added;
}

}  // namespace veltro
