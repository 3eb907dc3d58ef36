/*
 * Links nodes into a tree and keeps the links consistent as nodes come and go. Going forward,
 * siblings form a chain that ends in null, while the first child's previous link leads to the last
 * child, so appending needs no walk. insertBefore and removeChild keep that shape between them;
 * appendChild and the constructor that takes a parent go through insertBefore. The previous link
 * shares its word with the flags, so changes after construction go through setPreviousLink and
 * setFlag, each of which leaves the other part alone.
 */
#include "core/runtime/treenode.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/slabplaces.h"

namespace brisco {

static_assert(SlabPlaces::GRAIN % alignof(TreeNode) == 0, "every node place is aligned as a node");
// The vtable pointer, four links and the object pointer make six words, 48 bytes with 8-byte
// pointers; one more member would round the node up to 64 because of its alignment.
static_assert(sizeof(TreeNode) == 6 * sizeof(void*), "the flags take no room of their own");

void* TreeNode::operator new(std::size_t size)
{
    return placesOf<TreeNode>().take(size);
}

void TreeNode::operator delete(void* node, std::size_t size) noexcept
{
    placesOf<TreeNode>().give(node, size);
}

TreeNode::TreeNode() : m_previousAndFlags(reinterpret_cast<std::uintptr_t>(this) | LEAF_ROW) {}

TreeNode::TreeNode(IPelna* reference)
    : m_previousAndFlags(reinterpret_cast<std::uintptr_t>(this) | LEAF_ROW), m_reference(reference)
{
}

TreeNode::TreeNode(IPelna* reference, TreeNode* parent)
    : m_previousAndFlags(reinterpret_cast<std::uintptr_t>(this) | LEAF_ROW), m_reference(reference)
{
    if (parent)
        parent->appendChild(this);
}

TreeNode::TreeNode(const TreeNode& other) = default;

TreeNode& TreeNode::operator=(const TreeNode& other)
{
    // The links change wholesale: neither this row nor the parents' rows are known any more.
    setFlag(LEAF_ROW, false);
    if (m_parent)
        m_parent->setFlag(LEAF_ROW, false);
    if (other.m_parent)
        other.m_parent->setFlag(LEAF_ROW, false);
    m_firstChild = other.m_firstChild;
    m_nextSibling = other.m_nextSibling;
    // Only the link is taken over; this node's own flags stay in the low bits.
    setPreviousLink(other.previousLink());
    m_parent = other.m_parent;
    m_reference = other.m_reference;
    return *this;
}

TreeNode::~TreeNode() noexcept(false)
{
    // Only the object is told. Links from the parent, siblings and children are not touched, so a
    // node still in the tree has to be unlinked beforehand.
    if (m_reference)
        m_reference->removeRef(this);
}

TreeNode* TreeNode::getParentNode() const { return m_parent; }

TreeNode* TreeNode::getPreviousSibling() const
{
    // The first child's previous link holds the last child; handed out as it is, it would send a
    // backward walk round in a circle.
    return isFirstChild() ? nullptr : previousLink();
}

TreeNode* TreeNode::getNextSibling() const { return m_nextSibling; }
TreeNode* TreeNode::getFirstChild() const { return m_firstChild; }

TreeNode* TreeNode::getLastChild() const
{
    return lastChild();
}

TreeNode* TreeNode::lastChild() const
{
    return m_firstChild ? m_firstChild->previousLink() : nullptr;
}

bool TreeNode::isNull() const { return false; }

TreeNode* TreeNode::previousLink() const
{
    static_assert(alignof(TreeNode) > FLAG_BITS,
                  "a node's alignment leaves the low bits of a link to a node free for the flags");
    return reinterpret_cast<TreeNode*>(m_previousAndFlags & ~FLAG_BITS);
}

void TreeNode::setPreviousLink(TreeNode* node)
{
    m_previousAndFlags = reinterpret_cast<std::uintptr_t>(node) | (m_previousAndFlags & FLAG_BITS);
}

void TreeNode::setFlag(std::uint16_t flag, bool on)
{
    m_previousAndFlags = on ? (m_previousAndFlags | flag) : (m_previousAndFlags & ~std::uintptr_t{flag});
}

void TreeNode::isNormal(bool flag) { setFlag(NORMAL, flag); }
bool TreeNode::isNormal() const { return (m_previousAndFlags & NORMAL) != 0; }
void TreeNode::isParent(bool flag) { setFlag(PARENT, flag); }
bool TreeNode::isParent() const { return (m_previousAndFlags & PARENT) != 0; }
void TreeNode::isFirstChild(bool flag) { setFlag(FIRSTCHILD, flag); }
bool TreeNode::isFirstChild() const { return (m_previousAndFlags & FIRSTCHILD) != 0; }

int TreeNode::operator==(const TreeNode& other) const
{
    return m_firstChild == other.m_firstChild && m_nextSibling == other.m_nextSibling
                   && previousLink() == other.previousLink() && m_parent == other.m_parent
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
    // Inserting a node before itself changes nothing; going on would unlink ref and lose its
    // place.
    if (node == ref)
        return *node;
    if (node->m_parent)
        node->m_parent->removeChild(node);

    if (node->m_firstChild)
        setFlag(LEAF_ROW, false);
    if (!m_firstChild && m_parent)
        m_parent->setFlag(LEAF_ROW, false);
    if (!m_firstChild) {
        m_firstChild = node;
        node->isFirstChild(true);
        node->setPreviousLink(node);
        node->m_nextSibling = nullptr;
    } else if (ref != nullptr && ref == m_firstChild) {
        ref->isFirstChild(false);
        node->m_nextSibling = ref;
        // The link to the last child is handed over before it is overwritten: with children B and
        // C and a new A, A leads back to C and B to A.
        node->setPreviousLink(ref->previousLink());
        ref->setPreviousLink(node);
        m_firstChild = node;
        node->isFirstChild(true);
    } else if (ref) {
        TreeNode* before = ref->previousLink();
        before->m_nextSibling = node;
        node->setPreviousLink(before);
        node->m_nextSibling = ref;
        ref->setPreviousLink(node);
    } else {
        // With children A and B and a new C, A leads back to B as the last; B is then followed by
        // C, and A's previous link moves on to C.
        TreeNode* last = m_firstChild->previousLink();
        last->m_nextSibling = node;
        node->setPreviousLink(last);
        node->m_nextSibling = nullptr;
        m_firstChild->setPreviousLink(node);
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
            // The new first child inherits the link to the last one: of A and B, removing A leaves
            // B pointing to itself, as a lone child does.
            next->setPreviousLink(child->previousLink());
            next->isFirstChild(true);
        }
        m_firstChild = next;
    } else {
        TreeNode* before = child->previousLink();
        before->m_nextSibling = child->m_nextSibling;
        if (child->m_nextSibling)
            child->m_nextSibling->setPreviousLink(before);
        else
            m_firstChild->setPreviousLink(before);
    }
    // The child is unlinked but not destroyed, and its own children stay with it; of its flags
    // only FIRSTCHILD has been cleared.
    child->m_nextSibling = nullptr;
    child->setPreviousLink(nullptr);
    child->m_parent = nullptr;
    return *child;
}

} // namespace brisco
