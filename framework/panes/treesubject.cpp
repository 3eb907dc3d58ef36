/*
 * Maintains the flat list of row handles and nodes behind the tree, together with the name of the
 * about-file element for each schema section. The filter's get() picks a handler by command id;
 * the handler finds the nodes concerned and adds, drops or reorders entries to follow the
 * hierarchy. An added entry has a null handle, which TreeObserver fills when it makes the row. A
 * removal passes the row's handle on through the bag, because it erases the entry. Lookups are
 * linear scans of the list.
 */
#include "framework/panes/treesubject.h"

#include <iterator>
#include <memory>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"

namespace veltro {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr unsigned ABOUT_FILE_SPECIAL = 15;

TreeNode* mainNodeOf(IPelna* object)
{
    return object ? object->getTreeMainRef() : nullptr;
}

// end() means the node is not listed. It must be tested before the entry is read, though inserting
// at it is valid and appends.
TreeItemList::iterator entryOf(TreeItemList& items, TreeNode* node)
{
    TreeItemList::iterator entry = items.begin();
    while (entry != items.end() && entry->second != node)
        ++entry;
    return entry;
}

// The first element of a section that carries the about-file special value.
std::string aboutFileElement(brisco::SchemaMasterOperator& schema, unsigned section)
{
    std::vector<brisco::MasterData> rows;
    schema.getSection(section, rows);
    for (const brisco::MasterData& row : rows) {
        std::list<brisco::MasterItem> specials;
        row.getParam(brisco::SchemaMasterOperator::SCM_SPECIAL, specials);
        for (const brisco::MasterItem& special : specials) {
            if (special.toUInt() == ABOUT_FILE_SPECIAL)
                return row.getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
        }
    }
    return {};
}

}  // namespace

IPelna* objectOfParameter(CommandParameter* bag, const char* key)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, key);
    if (!id)
        return nullptr;
    return getManagerAs<brisco::ObjectManager>()->getIPelna(*id);
}

TreeSubject::TreeSubject(unsigned productId) : Subject(productId) {}

SubjectFilter* TreeSubject::createFilter()
{
    return new TreeSubjectFilter(this);
}

// Null means either that the node is not listed or that its row has not been made yet.
HTREEITEM TreeSubject::findData(TreeNode* node)
{
    for (const TreeItemEntry& entry : m_items) {
        if (entry.second == node)
            return entry.first;
    }
    return nullptr;
}

// Pass a real handle: a null one equals the first entry still without a row and gives that entry's
// node.
TreeNode* TreeSubject::findData(HTREEITEM item)
{
    for (const TreeItemEntry& entry : m_items) {
        if (entry.first == item)
            return entry.second;
    }
    return nullptr;
}

bool TreeSubject::setAboutFileElement(unsigned sectionId, const std::string& name)
{
    m_aboutFile[sectionId] = name;
    return true;
}

// A section that was never stored gives an empty name, and the observer then shows the comment of
// the object's type.
std::string TreeSubject::getAboutFileElement(unsigned sectionId)
{
    return m_aboutFile[sectionId];
}

// The address of m_removedItem stays registered for the filter's lifetime, so keepRemovedItem can
// tell a living filter's slot from other pointers.
TreeSubjectFilter::TreeSubjectFilter(TreeSubject* subject) : SubjectFilter(subject)
{
    removedItemSlots().insert(&m_removedItem);
}

TreeSubjectFilter::~TreeSubjectFilter()
{
    removedItemSlots().erase(&m_removedItem);
}

std::set<void*>& TreeSubjectFilter::removedItemSlots()
{
    static std::set<void*> known;
    return known;
}

// True just for "TREEITEM" with the address of a living filter's m_removedItem; the pointer is
// compared and not read.
bool TreeSubjectFilter::keepRemovedItem(std::string key, void* value)
{
    return key == "TREEITEM" && removedItemSlots().count(value) != 0;
}

TreeSubject* TreeSubjectFilter::getTreeSubject() const
{
    return static_cast<TreeSubject*>(getSubject());
}

bool TreeSubjectFilter::equals(const SubjectFilter& other)
{
    return typeid(*this) == typeid(other);
}

bool TreeSubjectFilter::get(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    // Scrolling to the root and renaming change neither nodes nor handles, so the list stays as it
    // is.
    case 24578:
    case 32835:
        return true;
    case 24682:
    case 32769:
    case 24707:
        return appendFiles(bag);
    case 24683:
    case 32872:
        return registFolder(bag);
    case 24684:
        return removeFile(bag);
    case 24688:
    case 32874:
        return removeFolder(bag);
    case 24782:
        return updateAll();
    case 32772:
        return appendRelateFile(bag);
    case 32773:
        return removeRelateFile(bag);
    case 32792: {
        // Both results are stored first so that the about-file names are read even if the list
        // could not be built.
        const bool created = createNew();
        const bool stocked = updateAbouFileStock();
        return created && stocked;
    }
    case 32800:
        // Pairs with 32803 below, which calls waitObserver() after the move whether or not it
        // worked. A 32800 outside the waiting state gets false.
        if (getSubject()->getObserverUpdate() != Subject::WAIT)
            return false;
        nowaitObserver();
        return true;
    case 32803: {
        const bool moved = moveFile(bag);
        waitObserver();
        return moved;
    }
    case 32843:
        return updateAbouFileStock(bag);
    default:
        return false;
    }
}

// Depth first: the node, its children, then its next sibling. A root with A (child A1) and B gives
// root, A, A1, B. This puts parents before children, which TreeObserver::insertTree needs to find
// the parent's row.
bool TreeSubjectFilter::setItemListData(TreeNode* node)
{
    try {
        if (!node)
            return true;
        getTreeSubject()->getItemList().emplace_back(nullptr, node);
        if (!setItemListData(node->getFirstChild()))
            return false;
        return setItemListData(node->getNextSibling());
    } catch (...) {
        return false;
    }
}

// Appends to whatever the list holds, so updateAll empties it first to avoid duplicates.
bool TreeSubjectFilter::createNew()
{
    return setItemListData(getManagerAs<brisco::HierarchyManager>()->getRoot());
}

bool TreeSubjectFilter::updateAll()
{
    getTreeSubject()->getItemList().clear();
    return createNew();
}

// The new entry goes behind the files that follow the target and before the next folder: F, a, b,
// G with c added to F becomes F, a, b, c, G. With no later folder it goes to the end.
bool TreeSubjectFilter::appendFiles(CommandParameter* bag)
{
    TreeNode* target = mainNodeOf(objectOfParameter(bag, "Target"));
    if (!target)
        return false;
    TreeItemList& items = getTreeSubject()->getItemList();
    TreeItemList::iterator place = entryOf(items, target);
    if (place == items.end())
        return false;
    for (++place; place != items.end(); ++place) {
        IPelna* object = place->second ? place->second->getReference() : nullptr;
        if (object && object->hasRole(brisco::ROLE_FOLDER))
            break;
    }
    TreeNode* added = mainNodeOf(objectOfParameter(bag, "ObjectID"));
    if (!added)
        return false;
    items.insert(place, {nullptr, added});
    return true;
}

// Looks for the end of the target's subtree, which is where the next sibling of the target, or of
// its nearest ancestor that has one, begins. For F (child f) followed by G, a folder N added to F
// goes before G, giving F, f, N, G. Without such a sibling it goes to the end.
bool TreeSubjectFilter::registFolder(CommandParameter* bag)
{
    try {
        TreeNode* target = mainNodeOf(objectOfParameter(bag, "Target"));
        TreeNode* added = mainNodeOf(objectOfParameter(bag, "ObjectID"));
        if (!target || !added)
            return false;
        TreeItemList& items = getTreeSubject()->getItemList();
        for (TreeNode* node = target; node; node = node->getParentNode()) {
            if (TreeNode* sibling = node->getNextSibling()) {
                items.insert(entryOf(items, sibling), {nullptr, added});
                return true;
            }
        }
        items.emplace_back(nullptr, added);
        return true;
    } catch (...) {
        return false;
    }
}

// The node to list is the owner's child that refers to the related object, which need not be that
// object's main node, so it is found by id. `entry` moves on by one for each child passed: owner,
// x, y with the new child z gives owner, x, y, z. True without a match means nothing was added.
bool TreeSubjectFilter::appendRelateFile(CommandParameter* bag)
{
    TreeNode* owner = mainNodeOf(objectOfParameter(bag, "Target"));
    if (!owner)
        return false;
    TreeItemList& items = getTreeSubject()->getItemList();
    TreeItemList::iterator entry = entryOf(items, owner);
    if (entry == items.end())
        return false;
    IPelna* related = objectOfParameter(bag, "ObjectID");
    ++entry;
    for (TreeNode* child = owner->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getReference() && related && child->getReference()->getID() == related->getID()) {
            items.insert(entry, {nullptr, child});
            return true;
        }
        if (entry != items.end())
            ++entry;
    }
    return true;
}

bool TreeSubjectFilter::removeEntry(CommandParameter* bag)
{
    // The node may already be gone from the hierarchy: it is only compared, never read.
    TreeNode* node = getFirstParameter<TreeNode>(bag, "TreeNode");
    if (!node)
        return false;
    TreeItemList& items = getTreeSubject()->getItemList();
    TreeItemList::iterator entry = entryOf(items, node);
    if (entry == items.end())
        return false;
    // The removing receiver rolls its bag back after the notification, which
    // frees nothing it added: the value lives in the filter.
    m_removedItem = entry->first;
    // The bag gets the slot's address, so the handle must be used before the filter's next removal
    // overwrites it.
    bag->setParameter("TREEITEM", &m_removedItem, &keepRemovedItem);
    // Erased on its own, since dropRemovedSubtree would keep an entry whose node can still be
    // reached from the root.
    items.erase(entry);
    dropRemovedSubtree(items);
    return true;
}

void TreeSubjectFilter::dropRemovedSubtree(TreeItemList& items)
{
    // The hierarchy freed the node's whole subtree with it, and the tree-list
    // control deletes the subtree's items with the node's: the entries of
    // nodes no longer in the tree go too, compared only, never read.
    std::unordered_set<const TreeNode*> live;
    std::vector<TreeNode*> pending{getManagerAs<brisco::HierarchyManager>()->getRoot()};
    while (!pending.empty()) {
        TreeNode* node = pending.back();
        pending.pop_back();
        for (; node; node = node->getNextSibling()) {
            live.insert(node);
            pending.push_back(node->getFirstChild());
        }
    }
    // Null is never put in the set, so entries without a node go as well.
    items.remove_if([&live](const TreeItemEntry& entry) { return live.count(entry.second) == 0; });
}

bool TreeSubjectFilter::removeFile(CommandParameter* bag)
{
    return removeEntry(bag);
}

bool TreeSubjectFilter::removeFolder(CommandParameter* bag)
{
    return removeEntry(bag);
}

bool TreeSubjectFilter::removeRelateFile(CommandParameter* bag)
{
    return removeEntry(bag);
}

// Expects the hierarchy to show the new place already. The node's own entry is moved first, then
// those of its copies under other files, and last its children, which are lined up behind it.
bool TreeSubjectFilter::moveFile(CommandParameter* bag)
{
    IPelna* moved = objectOfParameter(bag, "Target");
    TreeNode* node = mainNodeOf(moved);
    if (!node)
        return false;
    TreeItemList& items = getTreeSubject()->getItemList();
    TreeItemList::iterator entry = entryOf(items, node);
    if (entry == items.end() || !moveInsert(node, items, entry))
        return false;
    if (moved->hasRole(brisco::ROLE_RELATE)) {
        auto* masters = getManagerAs<brisco::CommonMasterManager>();
        brisco::RelateMasterOperator relations(
            masters->getMaster({getSubject()->getProductID(), brisco::MT_PELNATYPE}));
        if (!relations.initData())
            return false;
        if (relations.isOwner(moved->getType().pelnaID) == brisco::RelateMasterOperator::RELATE_SUB) {
            // The copies of the moved object shown under other files move with it.
            std::vector<TreeNode*> copies;
            std::vector<TreeNode*> pending{getManagerAs<brisco::HierarchyManager>()->getRoot()};
            while (!pending.empty()) {
                TreeNode* current = pending.back();
                pending.pop_back();
                for (TreeNode* child = current ? current->getFirstChild() : nullptr; child;
                     child = child->getNextSibling()) {
                    IPelna* object = child->getReference();
                    if (object && object->getID() == moved->getID() && object->getTreeMainRef() != child)
                        copies.push_back(child);
                    pending.push_back(child);
                }
            }
            for (TreeNode* copy : copies) {
                TreeItemList::iterator copyEntry = entryOf(items, copy);
                if (copyEntry == items.end() || !moveInsert(copy, items, copyEntry))
                    return false;
            }
        }
    }
    if (node->getFirstChild()) {
        // Looked up anew because moveInsert erased the entry the old iterator pointed to.
        TreeItemList::iterator place = entryOf(items, node);
        if (place == items.end() || !moveRelatedFile(node->getFirstChild(), items, place))
            return false;
    }
    return true;
}

// Carries the old handle into the new entry, so that TreeObserver::moveFile can still find the row
// to delete. Between siblings A and B the node goes right before B, thus behind A and what is
// listed under it. Without a next sibling it follows the previous one, and an only child follows
// its parent.
bool TreeSubjectFilter::moveInsert(TreeNode* node, TreeItemList& items, TreeItemList::iterator position)
{
    const HTREEITEM item = position->first;
    items.erase(position);
    TreeItemList::iterator place;
    if (TreeNode* next = node->getNextSibling()) {
        place = entryOf(items, next);
        if (place == items.end())
            return false;
    } else if (TreeNode* previous = node->getPreviousSibling()) {
        place = entryOf(items, previous);
        if (place == items.end())
            return false;
        ++place;
    } else {
        place = entryOf(items, node->getParentNode());
        if (place == items.end())
            return false;
        ++place;
    }
    items.insert(place, {item, node});
    return true;
}

// `position` is shared by the whole recursion and marks the entry placed last. From N, x, c1, c2,
// where N has the children c1 and c2, c1 is erased and put after N, then c2 after c1, giving N,
// c1, c2, x. Handles are cleared because the observer makes new rows for the subtree.
bool TreeSubjectFilter::moveRelatedFile(TreeNode* node, TreeItemList& items, TreeItemList::iterator& position)
{
    for (; node; node = node->getNextSibling()) {
        TreeItemList::iterator entry = entryOf(items, node);
        if (entry == items.end())
            return false;
        if (entry != position) {
            items.erase(entry);
            position = items.insert(std::next(position), {nullptr, node});
        }
        if (!moveRelatedFile(node->getFirstChild(), items, position))
            return false;
    }
    return true;
}

bool TreeSubjectFilter::updateAbouFileStock()
{
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    brisco::PelnaTypeMasterOperator types(
        masters->getMaster({getSubject()->getProductID(), brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    auto* schemas = getManagerAs<brisco::SchemaMasterManager>();
    const unsigned count = types.getCount();
    for (unsigned index = 1; index <= count; ++index) {
        const brisco::MasterData entry = types.indexOf(index);
        const unsigned section = entry.getParam(brisco::PelnaTypeMasterOperator::PRT_SCHEMASECTIONID).toUInt();
        const unsigned typeId = entry.getParam(brisco::PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        brisco::SchemaVersions* versions = schemas->getSchema(types.getSchemaType(typeId));
        // A missing or unloaded schema is passed over and does not count as a failure, but one
        // that cannot be opened ends the run with false; names stored before that remain.
        if (!versions || !versions->isLoad())
            continue;
        std::unique_ptr<brisco::SchemaMasterOperator> schema = brisco::checker::openSchema(versions);
        if (!schema)
            return false;
        const std::string name = aboutFileElement(*schema, section);
        // An empty name must not replace one that another type with the same section has set.
        if (!name.empty())
            getTreeSubject()->setAboutFileElement(section, name);
    }
    return true;
}

// Refreshes a single section from the schema master in the bag. When no element qualifies, the
// stored name is left as it was and the result is false.
bool TreeSubjectFilter::updateAbouFileStock(CommandParameter* bag)
{
    // The bag holds the master itself, as every sender of "IMaster" puts it.
    brisco::IMaster* master = getFirstParameter<brisco::IMaster>(bag, "IMaster");
    const unsigned* section = getFirstParameter<unsigned>(bag, "ScetionType");
    if (!master || !section)
        return false;
    brisco::SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return false;
    const std::string name = aboutFileElement(schema, *section);
    if (name.empty())
        return false;
    return getTreeSubject()->setAboutFileElement(*section, name);
}

}  // namespace veltro
