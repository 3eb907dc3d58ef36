/*
 * Builds the "photodata" section in one pass over the object list, so the order of that list
 * decides the result. The PHOTO.XML record has to come first, because it creates the "unreg"
 * element that later photos are inserted before. A drawing with a relation is merged into the
 * photo last seen, so it has to follow its photo. A drawing without one is copied whole under
 * "unreg".
 */
#include "rules/rules_photo_100/assistfilecreater.h"

#include <memory>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_photo_100/photoxml.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_100 {

using brisco::IPelna;

namespace {

// The role is asked for first, and the cast to a reference relies on that role being a
// PelnaRelate. An object that has the role but no relations counts as unrelated.
bool hasRelation(IPelna* object)
{
    return object->hasRole(brisco::ROLE_RELATE) &&
           dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() > 0;
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(photoxml::ROOT);
    XcsXmlNode section = document.getDocumentElement();
    XcsXmlNode unreg;
    XcsXmlNode photo;
    int drawingNumber = 0;
    for (IPelna* object : objects) {
        // Objects without a record have nothing to copy into the section, and the cast below needs
        // the role.
        if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        const XcsXmlNode recordRoot = record.getXmlDocument()->getDocument().getDocumentElement();
        switch (object->getType().pelnaID) {
        case PHOTO_XML: {
            // the DTD fixes the version, and the readers refuse a file without it
            const std::string version = recordRoot.getAttribute(photoxml::VERSION_ATTRIBUTE);
            if (!version.empty())
                section.setAttribute(photoxml::VERSION_ATTRIBUTE, version);
            appendManagement(document, section, record);
            // Appended after the management blocks and kept as the anchor for photos, so the
            // section ends up as management, photos, "unreg".
            unreg = section.appendChild(document.createElement(photoxml::UNREG));
            break;
        }
        case PHOTO_FILE:
            // a photo before the management record has nowhere to go
            if (unreg.isNull())
                break;
            photo = section.insertBefore(document.importNode(recordRoot, true), unreg);
            // Numbering starts again with each photo: its first related drawing becomes 参考図1, its
            // second 参考図2.
            drawingNumber = 1;
            break;
        default:
            if (hasRelation(object)) {
                // A related drawing that comes before the first photo is left out of the section;
                // it does not go under "unreg" either.
                if (!photo.isNull())
                    mergeDrawing(document, photo, recordRoot, drawingNumber++);
            } else if (!unreg.isNull()) {
                unreg.appendChild(document.importNode(recordRoot, true));
            }
            break;
        }
    }
    return section;
}

void AssistFileCreater::appendManagement(XcsXmlDocument& document, XcsXmlNode& section, brisco::PelnaXmlData& record)
{
    resetAssistVersion(&record);
    const XcsXmlNode recordRoot = record.getXmlDocument()->getDocument().getDocumentElement();
    XcsXmlNode block = photoxml::firstElement(recordRoot.getFirstChild());
    // Takes the first two element children of the record by position, not by name; a record with
    // fewer gives only those it has.
    for (int i = 0; i < 2 && !block.isNull(); ++i, block = photoxml::firstElement(block.getNextSibling()))
        section.appendChild(document.importNode(block, true));
}

void AssistFileCreater::mergeDrawing(XcsXmlDocument& document, XcsXmlNode& photo, const XcsXmlNode& drawing,
                                     int number)
{
    // The first 撮影箇所 marks where the names and paths of drawings go. Since each is inserted right
    // before it, they keep the order of the drawing's record, and the reader counts on the path
    // following its name.
    const XcsXmlNodeList places = photo.getElementsByTagName("撮影箇所");
    const XcsXmlNode place = places.getLength() > 0 ? places.item(0) : XcsXmlNode();
    const std::string suffix = std::to_string(number);
    for (XcsXmlNode child = photoxml::firstElement(drawing.getFirstChild()); !child.isNull();
         child = photoxml::firstElement(child.getNextSibling())) {
        const std::string name = child.getValue();
        if (photoxml::sameName(name, "参考図filepath")) {
            photo.insertBefore(document.importNode(child, true), place);
            continue;
        }
        const bool fileName = photoxml::sameName(name, "参考図");
        // For number 2, 参考図 becomes 参考図2. Any child other than the name and the path becomes
        // 参考図2-MIME.
        XcsXmlNode element = document.createElement(fileName ? "参考図" + suffix : "参考図" + suffix + "-MIME");
        element.appendChild(document.createTextNode(photoxml::textOf(child)));
        if (fileName)
            photo.insertBefore(element, place);
        else
            photo.appendChild(element);
    }
}

}  // namespace rules_photo_100
