/*
 * Small helpers that step over non-element nodes, read an element's leading text and compare
 * names.
 */
#include "rules/rules_photo_100/photoxml.h"

#include "platform/text/cp932.h"

namespace rules_photo_100::photoxml {

XcsXmlNode firstElement(XcsXmlNode node)
{
    while (!node.isNull() && node.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        node = node.getNextSibling();
    return node;
}

bool holdsText(const XcsXmlNode& element)
{
    // A null element yields a null node here, so getFirstChild is not called on it.
    const XcsXmlNode first = element.isNull() ? XcsXmlNode() : element.getFirstChild();
    return !first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE;
}

std::string textOf(const XcsXmlNode& element)
{
    return holdsText(element) ? element.getFirstChild().getValue() : std::string();
}

bool sameName(const std::string& a, const std::string& b)
{
    // Differing byte lengths settle the answer before letter case is considered.
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

}  // namespace rules_photo_100::photoxml
