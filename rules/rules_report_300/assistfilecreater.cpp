/*
 * Copies the management record's DTD version and blocks into the section and answers the places
 * where the rest goes in.
 */
#include "rules/rules_report_300/assistfilecreater.h"

namespace rules_report_300 {

AssistFileCreater::Places AssistFileCreater::writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document,
                                                             XcsXmlNode& section)
{
    copyDtdVersion(record, section);
    // The blocks belong to the record's own document, so a deep copy is imported before appending.
    for (XcsXmlNode block = rootOf(record).getFirstChild(); !block.isNull(); block = block.getNextSibling())
        section.appendChild(document.importNode(block, true));
    XcsXmlNode unreg = section.appendChild(document.createElement("unreg"));
    XcsXmlNodeList tags = section.getElementsByTagName("ソフトメーカ用TAG");
    // Without a tag the second place is a null node.
    return {unreg, tags.getLength() > 0 ? tags.item(0) : XcsXmlNode()};
}

}  // namespace rules_report_300
