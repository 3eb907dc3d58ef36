#include "core/runtime/nodeiterator.h"

#include <cstdint>

#include "core/runtime/filter.h"
#include "core/runtime/treenode.h"

namespace brisco {

namespace {

// Nodes, and the cores of their objects, lie in slabs in the order they were made, so a walk
// over a large tree meets both at rising addresses. The hardware's own look-ahead stops at each
// 4 KB page and starts again only once the walk has missed on the next one: this far past the
// node and past its object, the next page is asked for before the walk gets there. A hint only;
// it never faults, wherever it points.
constexpr std::uintptr_t WALK_AHEAD = 2048;

void fetchAhead(const void* place)
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(place) + WALK_AHEAD));
}

} // namespace

NodeIterator::NodeIterator(TreeNode* start, bool deep, Filter* filter)
    : m_start(start), m_deep(deep), m_filter(filter)
{
}

NodeIterator::~NodeIterator() = default;

TreeNode* NodeIterator::stepForward(TreeNode* node) const
{
    if (!node)
        return m_start;
    if (m_deep && node->getFirstChild())
        return node->getFirstChild();
    if (TreeNode* next = node->getNextSibling())
        return next;
    // From the start node itself the climb goes to the top: a walk from a
    // leaf goes on with what follows it.
    for (TreeNode* up = node->getParentNode(); up && up != m_start; up = up->getParentNode())
        if (TreeNode* next = up->getNextSibling())
            return next;
    return nullptr;
}

TreeNode* NodeIterator::stepBackward(TreeNode* node) const
{
    if (node == m_start)
        return nullptr;
    if (TreeNode* previous = node->getPreviousSibling()) {
        while (TreeNode* last = previous->getLastChild())
            previous = last;
        return previous;
    }
    return node->getParentNode();
}

TreeNode* NodeIterator::getNext()
{
    if (!m_start)
        return nullptr;
    TreeNode* node = stepForward(m_current);
    for (; node; node = stepForward(node)) {
        fetchAhead(node);
        if (const IPelna* object = node->getReference())
            fetchAhead(object);
        if (acceptNode(node))
            break;
    }
    m_current = node;
    return node;
}

TreeNode* NodeIterator::getPrevious()
{
    if (!m_start || !m_current)
        return nullptr;
    TreeNode* node = m_current;
    do {
        node = stepBackward(node);
    } while (node && !acceptNode(node));
    if (node)
        m_current = node;
    return node;
}

bool NodeIterator::isDone() const
{
    return m_current == nullptr;
}

bool NodeIterator::acceptNode(TreeNode* node) const
{
    return m_filter ? m_filter->isMatch(*node) : true;
}

TreeNode* NodeIterator::getFirst() const { return m_start; }
TreeNode* NodeIterator::getCurrentNode() const { return m_current; }
void NodeIterator::setFilter(Filter* filter) { m_filter = filter; }

} // namespace brisco
