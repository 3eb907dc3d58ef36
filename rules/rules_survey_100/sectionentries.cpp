#include "rules/rules_survey_100/sectionentries.h"

#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"

namespace rules_survey_100 {

std::vector<XcsXmlNode> elementsBelow(const XcsXmlNode& node, const std::string& name)
{
    std::vector<XcsXmlNode> found;
    XcsXmlNodeList list = node.getElementsByTagName(name);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

void putPathElement(XcsXmlNode& fileEntry, const std::string& tag, const std::string& path, bool replace)
{
    XcsXmlDocument document = fileEntry.getOwner();
    if (replace) {
        XcsXmlNodeList existing = fileEntry.getElementsByTagName(tag);
        if (existing.getLength() > 0) {
            XcsXmlNode element = existing.item(0);
            XcsXmlNode text = element.getFirstChild();
            if (text.isNull())
                element.appendChild(document.createTextNode(path));
            else
                text.setValue(path);
            return;
        }
    }
    XcsXmlNode element = document.createElement(tag);
    element.appendChild(document.createTextNode(path));
    fileEntry.insertBefore(element, fileEntry.getFirstChild());
}

}  // namespace rules_survey_100
