/*
 * Compares element names without regard to case and reads an element's leading text.
 */
#include "rules/rules_report_100/reportnames.h"

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "platform/text/cp932.h"

namespace rules_report_100 {

bool sameName(std::string_view a, std::string_view b)
{
    // Strings of different byte length are unequal before any case folding is tried.
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

bool isNamed(const XcsXmlNode& node, const char* name)
{
    return node.isElementNamed(name, true);
}

bool textOf(const XcsXmlNode& element, std::string& text)
{
    XcsXmlNode first = element.getFirstChild();
    // An empty element has no first child, so it gives false and the caller's text keeps its old
    // value.
    if (first.isNull() || first.getNodeType() != XcsXmlNode::TEXT_NODE)
        return false;
    text = first.getValue();
    return true;
}

}  // namespace rules_report_100
