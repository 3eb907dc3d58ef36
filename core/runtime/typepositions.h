#pragma once
// Positions of objects among the main tree nodes of their type, in tree order.
// Naming a thousand files of one type walked the whole tree a thousand times;
// one walk per type now serves every file until the tree changes, and the
// hierarchy manager forgets the positions at each change.

#include <mutex>
#include <unordered_map>

namespace brisco {

class IPelna;
class TreeNode;

class TypePositions {
public:
    // From 1; the number of main nodes of the type when the object has none.
    unsigned positionOf(TreeNode* root, IPelna* object);
    void clear();

private:
    struct Order {
        std::unordered_map<unsigned, unsigned> positionById;
        unsigned count = 0;
    };

    static Order walk(TreeNode* root, unsigned pelnaId);

    std::mutex m_lock;
    std::unordered_map<unsigned, Order> m_orders;
};

} // namespace brisco
