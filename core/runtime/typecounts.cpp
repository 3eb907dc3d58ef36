/*
 * Answers how many main nodes of a type a walk from a node meets, and which is the first in the
 * tree, walking again only when no answer is kept. countOf and firstOf fill the two maps, added
 * adjusts them for one new leaf and clear empties both, with the maps guarded by one lock. They
 * hold bare node pointers, so clear has to run before a node they name is destroyed.
 */
#include "core/runtime/typecounts.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

namespace brisco {

namespace {

TreeNode* topOf(TreeNode* node)
{
    while (TreeNode* parent = node->getParentNode())
        node = parent;
    return node;
}

} // namespace

unsigned TypeCounts::countOf(TreeNode* root, TreeNode* start, unsigned pelnaId)
{
    if (!start || !start->getFirstChild() || !root || topOf(start) != root)
        return walk(start, pelnaId);
    std::lock_guard<std::mutex> hold(m_lock);
    const std::pair<TreeNode*, unsigned> key{start, pelnaId};
    auto found = m_counts.find(key);
    if (found == m_counts.end())
        found = m_counts.emplace(key, walk(start, pelnaId)).first;
    return found->second;
}

TreeNode* TypeCounts::firstOf(TreeNode* root, unsigned pelnaId)
{
    if (!root)
        return nullptr;
    std::lock_guard<std::mutex> hold(m_lock);
    auto found = m_firsts.find(pelnaId);
    if (found == m_firsts.end()) {
        PelnaIDFilter filter(pelnaId, true);
        NodeIterator it(root, true, &filter);
        // A null answer is kept as well, so a type without main nodes costs one walk, not one per
        // call.
        found = m_firsts.emplace(pelnaId, it.getNext()).first;
    }
    return found->second;
}

void TypeCounts::added(TreeNode* leaf)
{
    std::lock_guard<std::mutex> hold(m_lock);
    if (!leaf->getReference())
        return;
    const unsigned pelnaId = leaf->getReference()->getType().pelnaID;
    // Only a node of that type can come before the first one kept.
    m_firsts.erase(pelnaId);
    // A secondary node changes no count, since the walks count main nodes alone.
    if (m_counts.empty() || !PelnaIDFilter(pelnaId, true).isMatch(*leaf))
        return;
    // Every walk from an ancestor meets the new node.
    for (TreeNode* up = leaf->getParentNode(); up; up = up->getParentNode()) {
        // Only counts already kept are raised: 4 for a folder becomes 5, and one not yet kept is
        // left to a later walk.
        auto found = m_counts.find({up, pelnaId});
        if (found != m_counts.end())
            ++found->second;
    }
}

void TypeCounts::clear()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_counts.clear();
    m_firsts.clear();
}

unsigned TypeCounts::walk(TreeNode* start, unsigned pelnaId)
{
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator it(start, true, &filter);
    unsigned count = 0;
    for (it.getNext(); !it.isDone(); it.getNext())
        ++count;
    return count;
}

} // namespace brisco
