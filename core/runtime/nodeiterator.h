#pragma once
// Walks a part of the delivery tree in pre-order and hands out only the nodes
// that its filter accepts. It does not own the filter.

namespace brisco {

class TreeNode;
class Filter;

class NodeIterator {
public:
    NodeIterator(TreeNode* start, bool deep, Filter* filter);
    NodeIterator(const NodeIterator&) = default;
    NodeIterator& operator=(const NodeIterator&) = default;
    virtual ~NodeIterator();

    TreeNode* getNext();
    TreeNode* getPrevious();
    bool isDone() const;
    bool acceptNode(TreeNode* node) const;
    TreeNode* getFirst() const;
    TreeNode* getCurrentNode() const;
    void setFilter(Filter* filter);

private:
    TreeNode* stepForward(TreeNode* node) const;
    TreeNode* stepBackward(TreeNode* node) const;

    TreeNode* m_start;
    TreeNode* m_current = nullptr;
    bool m_deep;
    Filter* m_filter;
};

} // namespace brisco
