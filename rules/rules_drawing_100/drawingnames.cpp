/*
 * Helpers that match element names and move text from XML nodes into a record. The readers use
 * isNamed to recognise a block and then copyValues for a flat one or copyRecord for one with
 * nested elements.
 */
#include "rules/rules_drawing_100/drawingnames.h"

#include "core/rules/elementruns.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "platform/text/cp932.h"

namespace rules_drawing_100 {

bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

bool isNamed(const XcsXmlNode& node, const char* name)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE && sameName(node.getValue(), name);
}

// Leaves text untouched when it returns false, so callers start with an empty string.
bool textOf(const XcsXmlNode& element, std::string& text)
{
    XcsXmlNode first = element.getFirstChild();
    if (first.isNull() || first.getNodeType() != XcsXmlNode::TEXT_NODE)
        return false;
    text = first.getValue();
    return true;
}

void copyValues(const XcsXmlNode& parent, brisco::PelnaXmlData& record, bool overwrite)
{
    brisco::elementruns::storeSiblings(record, parent.getFirstChild(), overwrite);
}

void copyRecord(const XcsXmlNode& record, brisco::PelnaXmlData& data)
{
    for (XcsXmlNode element = record.getFirstChild(); !element.isNull(); element = element.getNextSibling()) {
        if (element.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        std::string value;
        if (textOf(element, value))
            brisco::elementruns::store(data, element, true);
        else if (!element.getFirstChild().isNull())
            copyRecord(element, data);
    }
}

void fillNameParts(brisco::PelnaXmlData& data)
{
    const std::string name = data.getData("図面ファイル名");
    const std::size_t dot = name.find('.');
    // The first dot must be at index 8, which also rules out a name without a dot and keeps every
    // substr below in range. D0PL001Z.P21 gives D, 0, PL and Z; the digits 001 are not stored.
    if (dot != 8)
        return;
    for (const NamePart& part : NAME_PARTS)
        if (data.getData(part.element).empty())
            data.setData(part.element, name.substr(part.start, part.length));
}

}  // namespace rules_drawing_100
