/*
 * Walks XML elements depth first with a loop instead of recursion and hands those whose first
 * child is text to a callback.
 */
#include "rules/rules_index_100/recordwalk.h"

namespace rules_index_100 {

void forEachValueElement(XcsXmlNode start, const XcsXmlNode& bound, const std::function<void(XcsXmlNode&)>& visit)
{
    XcsXmlNode node = start;
    while (!node.isNull()) {
        XcsXmlNode first = node.getFirstChild();
        if (node.getNodeType() == XcsXmlNode::ELEMENT_NODE && !first.isNull()) {
            if (first.getNodeType() == XcsXmlNode::TEXT_NODE) {
                // The visitor gets the node by reference and may move it forward, so the sibling
                // is read only afterwards.
                visit(node);
            } else {
                node = first;
                continue;
            }
        }
        XcsXmlNode next = node.getNextSibling();
        while (next.isNull()) {
            node = node.getParentNode();
            // Tested before the parent's sibling is asked for, so siblings of `bound` are not
            // visited.
            if (node.isNull() || node == bound)
                return;
            next = node.getNextSibling();
        }
        node = next;
    }
}

}  // namespace rules_index_100
