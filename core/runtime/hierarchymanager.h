#pragma once
// Manager 1: owns the tree of the open project. The only code that creates,
// links and destroys tree nodes; it never destroys objects.

#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnamanager.h"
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

private:
    void eraseNode(TreeNode* node);

    TreeNode* m_root = nullptr;
    // Forgotten at every change of the tree.
    TypePositions m_positions;
};

} // namespace brisco
