#pragma once
// How many main nodes of a type a walk from a node into its children meets,
// kept per node and type. Registering files into a folder up to its limit
// counted the folder's whole subtree for every file; a kept count now follows
// each new node below it, and every other change of the tree forgets them all.
// The first main node of each type in the tree is kept alike: a new node
// forgets only the answer for its own type.

#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace brisco {

class TreeNode;

class TypeCounts {
public:
    // The main nodes of the type that a NodeIterator from start, descending,
    // accepts. Kept only for a start with children in the tree below root:
    // the walk from a leaf goes on past it, and another tree is not followed.
    unsigned countOf(TreeNode* root, TreeNode* start, unsigned pelnaId);
    // The first main node of the type that a NodeIterator from root, descending,
    // accepts; null when none.
    TreeNode* firstOf(TreeNode* root, unsigned pelnaId);
    // A new node without children has just been linked and given to its object.
    void added(TreeNode* leaf);
    void clear();
    // The walk itself, kept nowhere.
    static unsigned walk(TreeNode* start, unsigned pelnaId);

private:
    std::mutex m_lock;
    std::map<std::pair<TreeNode*, unsigned>, unsigned> m_counts;
    std::unordered_map<unsigned, TreeNode*> m_firsts;
};

} // namespace brisco
