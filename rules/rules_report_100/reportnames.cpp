#include "rules/rules_report_100/reportnames.h"

#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "platform/text/cp932.h"

namespace rules_report_100 {

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

bool isNamed(const XcsXmlNode& node, const char* name)
{
    return node.isElementNamed(name, true);
}

bool textOf(const XcsXmlNode& element, std::string& text)
{
    XcsXmlNode first = element.getFirstChild();
    if (first.isNull() || first.getNodeType() != XcsXmlNode::TEXT_NODE)
        return false;
    text = first.getValue();
    return true;
}

void copyValues(XcsXmlNode first, brisco::PelnaXmlData& record, bool overwrite)
{
    for (XcsXmlNode element = first; !element.isNull(); element = element.getNextSibling()) {
        std::string value;
        if (element.getNodeType() != XcsXmlNode::ELEMENT_NODE || !textOf(element, value))
            continue;
        const std::string name = element.getValue();
        if (overwrite || record.getData(name).empty())
            record.setData(name, value);
    }
}

}  // namespace rules_report_100
