#include "core/runtime/hierarchymanager.h"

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
    // kept per depth, not one entry per node: a folder of many files is read forward once and
    // destroyed backward along its own links.
    const SlabPlaces::Run run;
    struct Chain {
        TreeNode* first;  // where the erase of this chain started
        TreeNode* next;   // the member whose subtree goes next; null once all have gone
        TreeNode* last;   // the last member seen
    };
    std::vector<Chain> chains;
    if (node)
        chains.push_back({node, node, node});
    while (!chains.empty()) {
        Chain& chain = chains.back();
        if (TreeNode* here = chain.next) {
            chain.last = here;
            chain.next = here->m_nextSibling;
            if (here->m_firstChild)
                chains.push_back({here->m_firstChild, here->m_firstChild, here->m_firstChild});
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
