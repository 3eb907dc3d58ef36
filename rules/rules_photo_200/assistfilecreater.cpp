/*
 * Supplies the steps of writing the section that differ here: copying the leading blocks of the
 * record and placing a drawing inside its photo. Both go through a deep import, because a DOM node
 * can only be inserted into the document that owns it.
 */
#include "rules/rules_photo_200/assistfilecreater.h"

#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_photo_100/photoxml.h"

namespace rules_photo_200 {

void AssistFileCreater::appendManagement(XcsXmlDocument& document, XcsXmlNode& section, brisco::PelnaXmlData& record)
{
    const XcsXmlNode recordRoot = record.getXmlDocument()->getDocument().getDocumentElement();
    resetAssistVersion(&record);
    XcsXmlNode block = rules_photo_100::photoxml::firstElement(recordRoot.getFirstChild());
    // Stops early when the record has fewer than three element children.
    for (int i = 0; i < 3 && !block.isNull(); ++i, block = rules_photo_100::photoxml::firstElement(block.getNextSibling()))
        section.appendChild(document.importNode(block, true));
}

void AssistFileCreater::mergeDrawing(XcsXmlDocument& document, XcsXmlNode& photo, const XcsXmlNode& drawing, int)
{
    const XcsXmlNodeList shots = photo.getElementsByTagName("撮影情報");
    // A null reference node makes insertBefore append, so a photo without the element gets the
    // drawing at its end.
    photo.insertBefore(document.importNode(drawing, true), shots.getLength() > 0 ? shots.item(0) : XcsXmlNode());
}

}  // namespace rules_photo_200
