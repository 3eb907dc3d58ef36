#pragma once
// Manager 1: owns the tree of the open project. The only code that creates,
// links and destroys tree nodes; it never destroys objects.

#include <string>
#include <unordered_set>

#include "core/runtime/folderindex.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnamanager.h"
#include "core/runtime/typecounts.h"
#include "core/runtime/typepositions.h"

namespace brisco {

class IPelna;
class TreeNode;

class HierarchyManager : public PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 1;

    explicit HierarchyManager(MANAGER_TYPE type);
    ~HierarchyManager() override;

    virtual bool removeAll();
    virtual NodeIterator getNodeIterator(TreeNode* node);

    TreeNode* appendChild(IPelna* object, TreeNode* parent);
    TreeNode* appendChild(TreeNode* parent, TreeNode* node);
    TreeNode* insertBefore(IPelna* object, TreeNode* ref);
    TreeNode* insertBefore(TreeNode* node, TreeNode* ref);
    bool remove(TreeNode* node);
    TreeNode* getRoot() const;
    void setRoot(TreeNode* node);
    // Position (from 1) of the object among the main nodes of its type in tree
    // order; the number of such nodes when the object has none in the tree.
    unsigned getTypePosition(IPelna* object);
    // The main nodes of the type that a NodeIterator from start, descending
    // into children, accepts (start itself included).
    unsigned countOfType(TreeNode* start, unsigned pelnaId);
    // The first main node of the type that a NodeIterator from the root, descending, accepts;
    // null when none. Kept until a node of that type is added or the tree changes otherwise.
    TreeNode* firstOfType(unsigned pelnaId);
    // Whether a child of the folder's node is a real file of exactly this path.
    bool hasFileOfPath(TreeNode* folder, const std::string& path);
    // The first child of the folder's node whose object is a folder; null when none.
    TreeNode* getFirstSubFolder(TreeNode* folder);
    // The object's path or roles changed: what the manager of its product keeps
    // about the folders that show it is read again.
    static void objectChanged(IPelna* object);

private:
    void eraseNode(TreeNode* node);
    // Detaches the node from its parent, when it is not the root, and destroys it.
    void destroyNode(TreeNode* node);
    // Destroyed here: no longer noted.
    void forget(const TreeNode* node);
    // Noted when it is not its object's main node.
    void note(TreeNode* node);
    // Placed here from elsewhere (another tree, or none): the second nodes it carries are noted;
    // a node of this tree was noted when it was made.
    void noteBroughtIn(TreeNode* node);
    // The second nodes of the subtree, the node itself included.
    void noteSubtree(TreeNode* top);

    TreeNode* m_root = nullptr;
    // Forgotten at every change of the tree.
    TypePositions m_positions;
    // Kept true as nodes are added; forgotten at every other change. Also the first node of each type.
    TypeCounts m_counts;
    // Kept true at every link and unlink.
    FolderIndex m_folders;
    // The second nodes of the tree: those made or brought in here that were not their object's
    // main node, until they are destroyed here. Kept by the hierarchy's own making and destroying,
    // whatever else calls an object's reference operations; while it is empty the close's search
    // for second nodes would find none, and is not made.
    std::unordered_set<const TreeNode*> m_secondNodes;
};

} // namespace brisco
