#include "core/runtime/hierarchymanager.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/slabplaces.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

namespace brisco {

namespace {

// How many members back along a row the erase fetches the objects.
constexpr int ERASE_AHEAD = 8;

// Nodes, and the cores of their objects, lie in slabs in the order they were made: a row read
// forward meets them at rising addresses and destroyed backward at falling ones. The hardware's
// own look-ahead stops at each 4 KB page; this far along, the next page is asked for before the
// erase gets there. A hint only: it never faults, wherever it points.
constexpr std::intptr_t PAGE_AHEAD = 2048;

void fetchAt(const void* place, std::intptr_t offset)
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::intptr_t>(place) + offset), 1);
}

} // namespace

HierarchyManager::HierarchyManager(MANAGER_TYPE type) : PelnaManager(type) {}

HierarchyManager::~HierarchyManager()
{
    // Secondary references first, so that no main reference goes while others remain.
    try {
        removeAll();
    } catch (...) {
        m_root = nullptr;
    }
}

NodeIterator HierarchyManager::getNodeIterator(TreeNode* node)
{
    return NodeIterator(node, true, nullptr);
}

TreeNode* HierarchyManager::getRoot() const { return m_root; }
void HierarchyManager::setRoot(TreeNode* node)
{
    m_positions.clear();
    m_counts.clear();
    m_folders.clear();
    m_root = node;
    m_secondNodes.clear();
    if (node)
        noteSubtree(node);
}

unsigned HierarchyManager::getTypePosition(IPelna* object) { return m_positions.positionOf(m_root, object); }

unsigned HierarchyManager::countOfType(TreeNode* start, unsigned pelnaId)
{
    return m_counts.countOf(m_root, start, pelnaId);
}

TreeNode* HierarchyManager::firstOfType(unsigned pelnaId) { return m_counts.firstOf(m_root, pelnaId); }

bool HierarchyManager::hasFileOfPath(TreeNode* folder, const std::string& path)
{
    return m_folders.hasFile(folder, path);
}

TreeNode* HierarchyManager::getFirstSubFolder(TreeNode* folder) { return m_folders.firstSubFolder(folder); }

void HierarchyManager::objectChanged(IPelna* object)
{
    TreeNode* main = object ? object->getTreeMainRef() : nullptr;
    if (!main)
        return;
    auto* self = castManager<HierarchyManager>({object->getType().productID, MANAGER_ID});
    if (!self)
        return;
    // The other nodes of an object are not known to it; they are rare enough to forget all.
    if (object->getRefCount() > 1)
        self->m_folders.clear();
    else
        self->m_folders.forget(main->getParentNode());
}

TreeNode* HierarchyManager::appendChild(IPelna* object, TreeNode* parent)
{
    m_positions.clear();
    // A second root would drop the whole tree below the first one.
    if (!object || (!parent && m_root))
        throw PelnaCoreException();
    auto node = std::unique_ptr<TreeNode>(new TreeNode(object));
    if (parent)
        parent->appendChild(node.get());
    else
        m_root = node.get();
    object->addRef(node.get());
    note(node.get());
    m_folders.linked(node.get());
    if (parent)
        m_counts.added(node.get());
    else
        m_counts.clear();
    return node.release();
}

TreeNode* HierarchyManager::appendChild(TreeNode* parent, TreeNode* node)
{
    m_positions.clear();
    m_counts.clear();
    if (!node)
        throw PelnaCoreException();
    if (!parent) {
        if (m_root)
            throw PelnaCoreException();
        noteBroughtIn(node);
        if (node->m_parent) {
            m_folders.unlinking(node);
            node->m_parent->removeChild(node);
        }
        node->m_parent = nullptr;
        m_root = node;
        return node;
    }
    noteBroughtIn(node);
    m_folders.unlinking(node);
    parent->appendChild(node);
    m_folders.linked(node);
    return node;
}

TreeNode* HierarchyManager::insertBefore(IPelna* object, TreeNode* ref)
{
    m_positions.clear();
    if (!object || !ref || !ref->m_parent)
        throw PelnaCoreException();
    auto node = std::unique_ptr<TreeNode>(new TreeNode(object));
    object->addRef(node.get());
    note(node.get());
    ref->m_parent->insertBefore(node.get(), ref);
    m_folders.linked(node.get());
    m_counts.added(node.get());
    return node.release();
}

TreeNode* HierarchyManager::insertBefore(TreeNode* node, TreeNode* ref)
{
    m_positions.clear();
    m_counts.clear();
    if (!node || !ref || !ref->m_parent)
        throw PelnaCoreException();
    noteBroughtIn(node);
    m_folders.unlinking(node);
    ref->m_parent->insertBefore(node, ref);
    m_folders.linked(node);
    return node;
}

bool HierarchyManager::remove(TreeNode* node)
{
    m_positions.clear();
    m_counts.clear();
    if (!node)
        return false;
    try {
        eraseNode(node->m_firstChild);
        if (!node->m_parent)
            throw PelnaCoreException();
        m_folders.unlinking(node);
        node->m_parent->removeChild(node);
        m_folders.erasing(node);
        forget(node);
        delete node;
        return true;
    } catch (...) {
        throw PelnaCoreException();
    }
}

bool HierarchyManager::removeAll()
{
    m_positions.clear();
    m_counts.clear();
    m_folders.clear();
    // Second nodes first, so that no main node goes while others remain. With none noted, the
    // search would find none.
    while (!m_secondNodes.empty()) {
        NoMainTreeNodeFilter secondary;
        NodeIterator walk(m_root, true, &secondary);
        TreeNode* node = walk.getNext();
        if (!node)
            break;
        eraseNode(node);
    }
    if (m_root)
        eraseNode(m_root);
    m_root = nullptr;
    // What is still noted had left this tree.
    m_secondNodes.clear();
    return true;
}

void HierarchyManager::eraseNode(TreeNode* node)
{
    m_positions.clear();
    m_counts.clear();
    // Iterative form of: erase the first child's chain, then the following siblings, each node
    // after its subtree. So along one chain of siblings every member's subtree goes first, in
    // the chain's order, and then the members from the last back to the first. One level is
    // kept per depth, not one entry per node: a folder of many files is destroyed backward along
    // its own links, and read forward first only when a member may hold a subtree.
    const SlabPlaces::Run run;
    struct Chain {
        TreeNode* first;  // where the erase of this chain started
        TreeNode* next;   // the member whose subtree goes next; null once all have gone
        TreeNode* last;   // the last member seen
    };
    std::vector<Chain> chains;
    // A row whose members have no children is destroyed from its last member back without a
    // read ahead: of the two passes over a large folder's nodes, the one that only looked for
    // subtrees is left out.
    const auto start = [&chains](TreeNode* first) {
        if (first->m_parent && first->m_parent->childrenAreLeaves())
            chains.push_back({first, nullptr, first->m_parent->lastChild()});
        else
            chains.push_back({first, first, first});
    };
    if (node)
        start(node);
    while (!chains.empty()) {
        Chain& chain = chains.back();
        if (TreeNode* here = chain.next) {
            fetchAt(here, PAGE_AHEAD);
            chain.last = here;
            chain.next = here->m_nextSibling;
            if (here->m_firstChild)
                start(here->m_firstChild);
            continue;
        }
        const Chain done = chain;
        chains.pop_back();
        // The objects of the members a few places back are fetched while the member goes:
        // each node's destruction reads and writes its object, and without this the row waits
        // for each object in turn.
        TreeNode* ahead = done.last;
        const auto stepAhead = [&ahead, &done] {
            if (ahead == done.first)
                return;
            ahead = ahead->previousLink();
            __builtin_prefetch(ahead->m_reference, 1);
        };
        for (int i = 0; i < ERASE_AHEAD; ++i)
            stepAhead();
        for (TreeNode* member = done.last;;) {
            // Read before the member leaves its parent, which clears its links.
            TreeNode* before = member == done.first ? nullptr : member->previousLink();
            stepAhead();
            fetchAt(member, -PAGE_AHEAD);
            if (member->m_reference)
                fetchAt(member->m_reference, -PAGE_AHEAD);
            destroyNode(member);
            if (!before)
                break;
            member = before;
        }
    }
}

void HierarchyManager::destroyNode(TreeNode* node)
{
    if (node != m_root && node->m_parent) {
        m_folders.unlinking(node);
        node->m_parent->removeChild(node);
    }
    if (node == m_root)
        m_root = nullptr;
    m_folders.erasing(node);
    forget(node);
    delete node;
}

void HierarchyManager::forget(const TreeNode* node)
{
    if (!m_secondNodes.empty())
        m_secondNodes.erase(node);
}

void HierarchyManager::note(TreeNode* node)
{
    if (node->m_reference && node->m_reference->getTreeMainRef() != node)
        m_secondNodes.insert(node);
}

void HierarchyManager::noteBroughtIn(TreeNode* node)
{
    TreeNode* top = node;
    while (top->m_parent)
        top = top->m_parent;
    if (!m_root || top != m_root)
        noteSubtree(node);
}

void HierarchyManager::noteSubtree(TreeNode* top)
{
    for (TreeNode* at = top; at;) {
        note(at);
        if (at->m_firstChild) {
            at = at->m_firstChild;
            continue;
        }
        while (at != top && !at->m_nextSibling)
            at = at->m_parent;
        at = at == top ? nullptr : at->m_nextSibling;
    }
}

} // namespace brisco
