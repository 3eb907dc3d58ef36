#include "core/runtime/treenode.h"

#include <sanitizer/asan_interface.h>

#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "core/runtime/ipelna.h"

namespace brisco {

namespace {

// The slabs of the nodes; a freed node is the next one given out, so that a tree made again
// after a close takes the places of the one before in the same order.
class NodeSlabs {
public:
    void* take()
    {
        std::lock_guard lock(m_mutex);
        if (m_free) {
            Slot* slot = m_free;
            ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(Slot));
            m_free = slot->next;
            return slot;
        }
        if (m_slabs.empty() || m_used == PER_SLAB) {
            m_slabs.push_back(std::make_unique<Slot[]>(PER_SLAB));
            ASAN_POISON_MEMORY_REGION(m_slabs.back().get(), sizeof(Slot) * PER_SLAB);
            m_used = 0;
        }
        Slot* slot = &m_slabs.back()[m_used++];
        ASAN_UNPOISON_MEMORY_REGION(slot, sizeof(Slot));
        return slot;
    }

    void give(void* node) noexcept
    {
        std::lock_guard lock(m_mutex);
        Slot* slot = static_cast<Slot*>(node);
        slot->next = m_free;
        m_free = slot;
        ASAN_POISON_MEMORY_REGION(slot, sizeof(Slot));
    }

private:
    union Slot {
        Slot* next;
        alignas(TreeNode) unsigned char bytes[sizeof(TreeNode)];
    };
    static constexpr std::size_t PER_SLAB = 1024;

    std::mutex m_mutex;  // trees are also built on worker threads
    std::vector<std::unique_ptr<Slot[]>> m_slabs;
    std::size_t m_used = 0;
    Slot* m_free = nullptr;
};

// Kept to the end of the process: a manager may free its nodes after the statics have gone.
NodeSlabs& slabs()
{
    static NodeSlabs* const instance = new NodeSlabs;
    return *instance;
}

}  // namespace

void* TreeNode::operator new(std::size_t size)
{
    return size == sizeof(TreeNode) ? slabs().take() : ::operator new(size);
}

void TreeNode::operator delete(void* node, std::size_t size) noexcept
{
    if (node == nullptr)
        return;
    if (size == sizeof(TreeNode))
        slabs().give(node);
    else
        ::operator delete(node);
}

TreeNode::TreeNode() : m_previousSibling(this) {}

TreeNode::TreeNode(IPelna* reference) : m_previousSibling(this), m_reference(reference) {}

TreeNode::TreeNode(IPelna* reference, TreeNode* parent) : m_previousSibling(this), m_reference(reference)
{
    if (parent)
        parent->appendChild(this);
}

TreeNode::TreeNode(const TreeNode& other) = default;

TreeNode& TreeNode::operator=(const TreeNode& other)
{
    m_firstChild = other.m_firstChild;
    m_nextSibling = other.m_nextSibling;
    m_previousSibling = other.m_previousSibling;
    m_parent = other.m_parent;
    m_reference = other.m_reference;
    return *this;
}

TreeNode::~TreeNode() noexcept(false)
{
    if (m_reference)
        m_reference->removeRef(this);
}

TreeNode* TreeNode::getParentNode() const { return m_parent; }

TreeNode* TreeNode::getPreviousSibling() const
{
    return isFirstChild() ? nullptr : m_previousSibling;
}

TreeNode* TreeNode::getNextSibling() const { return m_nextSibling; }
TreeNode* TreeNode::getFirstChild() const { return m_firstChild; }

TreeNode* TreeNode::getLastChild() const
{
    return lastChild();
}

TreeNode* TreeNode::lastChild() const
{
    return m_firstChild ? m_firstChild->m_previousSibling : nullptr;
}

bool TreeNode::isNull() const { return false; }

IPelna* TreeNode::getReference() const { return m_reference; }

void TreeNode::setFlag(std::uint16_t flag, bool on)
{
    m_flags = static_cast<std::uint16_t>(on ? (m_flags | flag) : (m_flags & ~flag));
}

void TreeNode::isNormal(bool flag) { setFlag(NORMAL, flag); }
bool TreeNode::isNormal() const { return (m_flags & NORMAL) != 0; }
void TreeNode::isParent(bool flag) { setFlag(PARENT, flag); }
bool TreeNode::isParent() const { return (m_flags & PARENT) != 0; }
void TreeNode::isFirstChild(bool flag) { setFlag(FIRSTCHILD, flag); }
bool TreeNode::isFirstChild() const { return (m_flags & FIRSTCHILD) != 0; }

int TreeNode::operator==(const TreeNode& other) const
{
    return m_firstChild == other.m_firstChild && m_nextSibling == other.m_nextSibling
                   && m_previousSibling == other.m_previousSibling && m_parent == other.m_parent
                   && m_reference == other.m_reference
               ? 1
               : 0;
}

TreeNode& TreeNode::appendChild(TreeNode* node)
{
    return insertBefore(node, nullptr);
}

TreeNode& TreeNode::insertBefore(TreeNode* node, TreeNode* ref)
{
    if (node == ref)
        return *node;
    if (node->m_parent)
        node->m_parent->removeChild(node);

    if (!m_firstChild) {
        m_firstChild = node;
        node->isFirstChild(true);
        node->m_previousSibling = node;
        node->m_nextSibling = nullptr;
    } else if (ref != nullptr && ref == m_firstChild) {
        ref->isFirstChild(false);
        node->m_nextSibling = ref;
        node->m_previousSibling = ref->m_previousSibling;
        ref->m_previousSibling = node;
        m_firstChild = node;
        node->isFirstChild(true);
    } else if (ref) {
        TreeNode* before = ref->m_previousSibling;
        before->m_nextSibling = node;
        node->m_previousSibling = before;
        node->m_nextSibling = ref;
        ref->m_previousSibling = node;
    } else {
        TreeNode* last = m_firstChild->m_previousSibling;
        last->m_nextSibling = node;
        node->m_previousSibling = last;
        node->m_nextSibling = nullptr;
        m_firstChild->m_previousSibling = node;
    }
    node->m_parent = this;
    return *node;
}

TreeNode& TreeNode::removeChild(TreeNode* child)
{
    if (child == m_firstChild) {
        child->isFirstChild(false);
        TreeNode* next = child->m_nextSibling;
        if (next) {
            next->m_previousSibling = child->m_previousSibling;
            next->isFirstChild(true);
        }
        m_firstChild = next;
    } else {
        TreeNode* before = child->m_previousSibling;
        before->m_nextSibling = child->m_nextSibling;
        if (child->m_nextSibling)
            child->m_nextSibling->m_previousSibling = before;
        else
            m_firstChild->m_previousSibling = before;
    }
    child->m_nextSibling = nullptr;
    child->m_previousSibling = nullptr;
    child->m_parent = nullptr;
    return *child;
}

} // namespace brisco
