#include "core/runtime/treenode.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/slabplaces.h"

namespace brisco {

void* TreeNode::operator new(std::size_t size)
{
    return placesOf<TreeNode>().take(size);
}

void TreeNode::operator delete(void* node, std::size_t size) noexcept
{
    placesOf<TreeNode>().give(node, size);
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
