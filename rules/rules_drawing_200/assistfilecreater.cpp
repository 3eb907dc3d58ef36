/*
 * Copies the first element below the root of the management record into the section, or nothing
 * when there is none.
 */
#include "rules/rules_drawing_200/assistfilecreater.h"

#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"

namespace rules_drawing_200 {

void AssistFileCreater::appendControlBlocks(XcsXmlNode& section, XcsXmlDocument& document,
                                            brisco::PelnaXmlData& record)
{
    XcsXmlNode software = record.getXmlDocument()->getDocument().getDocumentElement().getFirstChild();
    while (!software.isNull() && software.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        software = software.getNextSibling();
    // A node belongs to its document, so a deep copy is imported before appending.
    if (!software.isNull())
        section.appendChild(document.importNode(software, true));
}

}  // namespace rules_drawing_200
