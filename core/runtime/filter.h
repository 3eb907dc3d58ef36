#pragma once
// A predicate over tree nodes for NodeIterator.

namespace brisco {

class TreeNode;

class Filter {
public:
    virtual ~Filter();
    virtual bool isMatch(const TreeNode& node) const = 0;

protected:
    Filter() = default;
    Filter(const Filter&) = default;
    Filter& operator=(const Filter&) = default;
};

} // namespace brisco
