/*
 * Assembles the section in one pass over the object list, so the result depends on its order: the
 * management record has to come first, since photos and unrelated drawings met before it are left
 * out, and a related drawing is put into the photo last met. Nodes are imported into a new
 * document and the records stay unchanged. Objects that are null or have no XML record are
 * skipped.
 */
#include "rules/rules_photo_300/assistfilecreater.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_300 {

using brisco::IPelna;

namespace {

bool isRelated(IPelna* object)
{
    return object->hasRole(brisco::ROLE_RELATE) &&
           dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() != 0;
}

// The null node for a missing element makes insertBefore add at the end, as the DOM defines it.
XcsXmlNode firstNamed(const XcsXmlNode& below, const char* name)
{
    XcsXmlNodeList found = below.getElementsByTagName(name);
    return found.getLength() == 0 ? XcsXmlNode() : found.item(0);
}

}  // namespace

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument("photodata");
    XcsXmlNode section = document.getDocumentElement();
    bool managementSeen = false;
    XcsXmlNode unreg;
    XcsXmlNode photosBefore;
    XcsXmlNode photo;
    for (IPelna* object : objects) {
        if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        const unsigned type = object->getType().pelnaID;
        if (type == PHOTO_XML) {
            XcsXmlNode root = record.getXmlDocument()->getDocument().getDocumentElement();
            section.setAttribute("DTD_version", root.getAttribute("DTD_version"));
            // The children are copied with all they contain, which leaves the record's own tree
            // whole while it is walked.
            for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                section.appendChild(document.importNode(child, true));
            unreg = section.appendChild(document.createElement("unreg"));
            // Looked up once, before any photo is in: each photo is put in front of the first
            // maker tag, so the photos keep the order of the list.
            photosBefore = firstNamed(section, "ソフトメーカ用TAG");
            managementSeen = true;
        } else if (type == PHOTO_FILE) {
            if (managementSeen)
                photo = section.insertBefore(record.getXmlDocument()->importDocumentElement(document), photosBefore);
        } else if (isRelated(object)) {
            // A related drawing goes into the photo in front of it; without one it has no place.
            if (!photo.isNull())
                photo.insertBefore(record.getXmlDocument()->importDocumentElement(document),
                                   firstNamed(photo, "撮影情報"));
        } else if (managementSeen) {
            unreg.appendChild(record.getXmlDocument()->importDocumentElement(document));
        }
    }
    return section;
}

}  // namespace rules_photo_300
