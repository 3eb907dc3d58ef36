/*
 * Gives an object's place among the main nodes of its type, looked up in an order built by one
 * walk of the tree per type. positionOf builds a missing order and reads it under the lock that
 * clear takes too, so an order cannot vanish while it is read.
 */
#include "core/runtime/typepositions.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"

namespace brisco {

unsigned TypePositions::positionOf(TreeNode* root, IPelna* object)
{
    const unsigned pelnaId = object->getType().pelnaID;
    std::lock_guard<std::mutex> hold(m_lock);
    auto found = m_orders.find(pelnaId);
    if (found == m_orders.end())
        found = m_orders.emplace(pelnaId, walk(root, pelnaId)).first;
    const Order& order = found->second;
    auto position = order.positionById.find(object->getID());
    // With three nodes met, an object whose id is not among them gets 3, the same as the last one.
    return position == order.positionById.end() ? order.count : position->second;
}

void TypePositions::clear()
{
    std::lock_guard<std::mutex> hold(m_lock);
    m_orders.clear();
}

TypePositions::Order TypePositions::walk(TreeNode* root, unsigned pelnaId)
{
    Order order;
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator it(root, true, &filter);
    for (TreeNode* node = it.getNext(); node; node = it.getNext()) {
        ++order.count;
        // The first node of an id holds its position, as a walk that stops there finds.
        if (IPelna* object = node->getReference())
            order.positionById.emplace(object->getID(), order.count);
    }
    return order;
}

} // namespace brisco
