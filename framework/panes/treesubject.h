#pragma once
// The model of the folder tree: one entry per node of the delivery tree, in
// pre-order, pairing the node with the tree-list item that shows it (null
// until the observer makes one), and per schema section the element whose
// value the tree shows in its second column.

#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"
#include "platform/mfc/ctreectrl.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

// The object of a key's first value (an object id); null when there is none.
// Raises when the product has no object manager.
brisco::IPelna* objectOfParameter(CommandParameter* bag, const char* key);

using TreeItemEntry = std::pair<HTREEITEM, brisco::TreeNode*>;
using TreeItemList = std::list<TreeItemEntry>;

class TreeSubject : public Subject {
public:
    explicit TreeSubject(unsigned productId);

    SubjectFilter* createFilter() override;
    virtual TreeItemList& getItemList() { return m_items; }
    virtual void setItemList(const TreeItemList& items) { m_items = items; }
    // The first entry's item or node; null when no entry matches.
    virtual HTREEITEM findData(brisco::TreeNode* node);
    virtual brisco::TreeNode* findData(HTREEITEM item);
    virtual bool setAboutFileElement(unsigned sectionId, const std::string& name);
    virtual std::string getAboutFileElement(unsigned sectionId);

private:
    TreeItemList m_items;
    std::map<unsigned, std::string> m_aboutFile;
};

// Decides which changes concern the folder tree and brings the item list up
// to date before the observer sees them.
class TreeSubjectFilter : public SubjectFilter {
public:
    explicit TreeSubjectFilter(TreeSubject* subject);
    ~TreeSubjectFilter() override;

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter*) override { return true; }
    bool equals(const SubjectFilter& other) override;

    virtual bool setItemListData(brisco::TreeNode* node);
    virtual bool createNew();
    virtual bool appendFiles(CommandParameter* bag);
    virtual bool appendRelateFile(CommandParameter* bag);
    virtual bool removeRelateFile(CommandParameter* bag);
    virtual bool moveFile(CommandParameter* bag);
    virtual bool removeFolder(CommandParameter* bag);
    virtual bool removeFile(CommandParameter* bag);
    virtual bool updateAll();
    virtual bool updateAbouFileStock(CommandParameter* bag);
    virtual bool updateAbouFileStock();
    // `position` moves to the last entry placed, so the subtree keeps its pre-order.
    virtual bool moveRelatedFile(brisco::TreeNode* node, TreeItemList& items, TreeItemList::iterator& position);
    virtual bool moveInsert(brisco::TreeNode* node, TreeItemList& items, TreeItemList::iterator position);
    bool registFolder(CommandParameter* bag);

protected:
    TreeSubject* getTreeSubject() const;

private:
    bool removeEntry(CommandParameter* bag);
    void dropRemovedSubtree(TreeItemList& items);
    static std::set<void*>& removedItemSlots();
    // Claims the "TREEITEM" value that points into a filter and frees nothing.
    static bool keepRemovedItem(std::string key, void* value);

    HTREEITEM m_removedItem = nullptr;
};

}  // namespace veltro
