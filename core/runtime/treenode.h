#pragma once
// One node of the delivery tree; it shows one object. Only the hierarchy
// manager builds, links and destroys nodes.

#include <cstddef>
#include <cstdint>

namespace brisco {

class IPelna;

// Aligned to 16 so that a link to a node leaves four low bits free for the flags.
class alignas(16) TreeNode {
public:
    static constexpr std::uint16_t NORMAL = 1;
    static constexpr std::uint16_t PARENT = 2;
    static constexpr std::uint16_t FIRSTCHILD = 4;

    // Removing the main reference before the others raises; see RefCountTemplate.
    virtual ~TreeNode() noexcept(false);

    // Nodes are made side by side in slabs of their own, in the order they are made: a walk of
    // a large tree reads memory in order instead of wherever the heap put each node among the
    // parts of its object.
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;

    virtual TreeNode* getParentNode() const;
    virtual TreeNode* getPreviousSibling() const;
    virtual TreeNode* getNextSibling() const;
    virtual TreeNode* getFirstChild() const;
    virtual TreeNode* getLastChild() const;
    virtual bool isNull() const;

    // Read for every node of a walk: inline, not a call into the library.
    IPelna* getReference() const { return m_reference; }

    void isNormal(bool flag);
    bool isNormal() const;
    void isParent(bool flag);
    bool isParent() const;
    void isFirstChild(bool flag);
    bool isFirstChild() const;

    int operator==(const TreeNode& other) const;
    TreeNode& operator=(const TreeNode& other);
    TreeNode(const TreeNode& other);

protected:
    TreeNode();
    explicit TreeNode(IPelna* reference);
    TreeNode(IPelna* reference, TreeNode* parent);

    virtual TreeNode& appendChild(TreeNode* node);
    virtual TreeNode& insertBefore(TreeNode* node, TreeNode* ref);
    virtual TreeNode& removeChild(TreeNode* child);

    TreeNode* lastChild() const;

private:
    // Kept by the links alone: set while no child of the node can have children of its own,
    // so that erasing its row needs no read of the members ahead for subtrees. Set on a new node
    // and cleared when a child gains children or one with children is placed under the node;
    // never set again, so a node whose row once had a subtree is read ahead as before.
    static constexpr std::uint16_t LEAF_ROW = 8;
    // The flags ride in the low bits of the previous-sibling link, which a node's alignment
    // leaves free: a node is then 48 bytes instead of 64, and a walk over a large tree reads
    // a quarter less.
    static constexpr std::uintptr_t FLAG_BITS = NORMAL | PARENT | FIRSTCHILD | LEAF_ROW;

    TreeNode* previousLink() const;
    void setPreviousLink(TreeNode* node);
    void setFlag(std::uint16_t flag, bool on);
    bool childrenAreLeaves() const { return (m_previousAndFlags & LEAF_ROW) != 0; }

    TreeNode* m_firstChild = nullptr;
    TreeNode* m_nextSibling = nullptr;
    std::uintptr_t m_previousAndFlags;
    TreeNode* m_parent = nullptr;
    IPelna* m_reference = nullptr;

    friend class HierarchyManager;
};

} // namespace brisco
