#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <xercesc/dom/DOMNode.hpp>

namespace xmlshim::detail {

// Whether a node's name is name, reading no more of it than the comparison needs.
inline bool isNamed(const XMLCh* text, std::u16string_view name)
{
    for (const char16_t unit : name) {
        if (*text != unit || unit == u'\0')
            return false;
        ++text;
    }
    return *text == u'\0';
}

// Hands the descendant elements of root named name to visit in document order
// until visit answers false. No recursion: deep masters must not exhaust the
// stack. The walk keeps its own ancestors, as Xerces answers a parent slowly.
template <typename Visit>
void walkElementsNamed(const xercesc::DOMNode* root, std::u16string_view name, Visit visit)
{
    std::vector<xercesc::DOMNode*> ancestors;
    xercesc::DOMNode* node = root->getFirstChild();
    while (node || !ancestors.empty()) {
        if (!node) {
            node = ancestors.back()->getNextSibling();
            ancestors.pop_back();
            continue;
        }
        if (node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE
            && isNamed(node->getNodeName(), name) && !visit(node))
            return;
        if (xercesc::DOMNode* child = node->getFirstChild()) {
            ancestors.push_back(node);
            node = child;
        } else {
            node = node->getNextSibling();
        }
    }
}

// The first of them; null when there is none.
xercesc::DOMNode* firstElementNamed(const xercesc::DOMNode* root, std::u16string_view name);

// The one at place (0 the first); null when there are fewer.
xercesc::DOMNode* elementNamedAt(const xercesc::DOMNode* root, std::u16string_view name, std::size_t place);

// The last of them, found by a walk back from the end of the tree that meets only the nodes
// after it; null when there is none.
xercesc::DOMNode* lastElementNamed(const xercesc::DOMNode* root, std::u16string_view name);

} // namespace xmlshim::detail
