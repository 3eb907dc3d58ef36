#include "interfaces/xmlshim/detail/elementwalk.h"

namespace xmlshim::detail {

xercesc::DOMNode* firstElementNamed(const xercesc::DOMNode* root, std::u16string_view name)
{
    xercesc::DOMNode* first = nullptr;
    walkElementsNamed(root, name, [&first](xercesc::DOMNode* found) {
        first = found;
        return false;
    });
    return first;
}

xercesc::DOMNode* elementNamedAt(const xercesc::DOMNode* root, std::u16string_view name, std::size_t place)
{
    xercesc::DOMNode* found = nullptr;
    walkElementsNamed(root, name, [&found, &place](xercesc::DOMNode* element) {
        if (place-- != 0)
            return true;
        found = element;
        return false;
    });
    return found;
}

xercesc::DOMNode* lastElementNamed(const xercesc::DOMNode* root, std::u16string_view name)
{
    // The nodes between root and the one at hand, as in the walk forward.
    std::vector<xercesc::DOMNode*> ancestors;
    const auto deepestLast = [&ancestors](xercesc::DOMNode* node) {
        while (xercesc::DOMNode* child = node->getLastChild()) {
            ancestors.push_back(node);
            node = child;
        }
        return node;
    };
    xercesc::DOMNode* node = root->getLastChild();
    if (!node)
        return nullptr;
    // Document order backwards: a node's earlier sibling ends (at its deepest last node) before
    // it, and a node without one follows its parent straight.
    node = deepestLast(node);
    while (true) {
        if (node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE && isNamed(node->getNodeName(), name))
            return node;
        if (xercesc::DOMNode* before = node->getPreviousSibling()) {
            node = deepestLast(before);
        } else if (ancestors.empty()) {
            return nullptr;
        } else {
            node = ancestors.back();
            ancestors.pop_back();
        }
    }
}

} // namespace xmlshim::detail
