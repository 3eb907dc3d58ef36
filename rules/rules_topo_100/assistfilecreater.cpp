/*
 * Builds the XML section of a survey kind from a flat list of objects: the kind management XML
 * first, then each record followed by its files. The management record is copied into the new
 * root, and the list is then walked once, nesting each run of files in the record before it.
 * Versions with oneHundred set put the records into a result information element and fill in the
 * counts; the others insert them in front of "その他". The order of the list alone decides which file
 * belongs to which record.
 */
#include "rules/rules_topo_100/assistfilecreater.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

constexpr const char* VERSION_ATTRIBUTE = "DTD_version";

// The cast is to a reference, so an XML role of another type throws instead of giving null.
PelnaXmlData& dataOf(IPelna* object)
{
    return dynamic_cast<PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

XcsXmlNode rootOf(IPelna* object)
{
    return dataOf(object).getXmlDocument()->getDocument().getDocumentElement();
}

// A count element that the document lacks is not created; the count is then dropped.
void setCount(XcsXmlNode element, unsigned count)
{
    if (!element.isNull())
        setElementText(element, std::to_string(count));
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

void AssistFileCreater::appendManualXml(XcsXmlDOMDocument*) {}

// The copy is deep and belongs to the new document, so the object's own XML is not touched by
// later changes to the section.
XcsXmlNode AssistFileCreater::importNode(XcsXmlDocument& document, XcsXmlNode& parent,
                                         std::list<IPelna*>::iterator it)
{
    return parent.appendChild(document.importNode(rootOf(*it), true));
}

// Searches all levels below the node and answers a null node when nothing matches, so callers have
// to test isNull().
XcsXmlNode AssistFileCreater::getFirstElementByTagName(XcsXmlNode& node, const std::string& tag)
{
    XcsXmlNodeList found = node.getElementsByTagName(tag);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(version.root);
    // Only the first object is looked at; an empty list counts as not managed and gives a bare
    // root.
    const bool managed = !objects.empty() && objects.front()->getType().pelnaID == kindOf(getIRule()).xml;
    if (!version.oneHundred)
        return managed ? writeRecords(document, objects) : document.getDocumentElement();
    if (managed)
        writeIntoResultInformation(document, objects);
    // Called for an unmanaged list too, so an override cannot count on the management content
    // being there.
    appendManualXml(holder.get());
    return document.getDocumentElement();
}

XcsXmlNode AssistFileCreater::copyManagementRecord(XcsXmlDocument& document, IPelna* management)
{
    PelnaXmlData& record = dataOf(management);
    // Runs before the attribute and the children are read, so any change it makes to the record is
    // in the copy.
    resetAssistVersion(&record);
    const XcsXmlNode root = record.getXmlDocument()->getDocument().getDocumentElement();
    XcsXmlNode section = document.getDocumentElement();
    section.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        section.appendChild(document.importNode(child, true));
    // This is the root of the management record itself, not the section; writeRecords answers it
    // when the records have no place.
    return root;
}

XcsXmlNode AssistFileCreater::writeRecords(XcsXmlDocument& document, std::list<IPelna*>& objects)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const XcsXmlNode management = copyManagementRecord(document, objects.front());
    XcsXmlNode section = document.getDocumentElement();
    XcsXmlNode other = getFirstElementByTagName(section, "その他");
    // Without "その他" no record has a place: the management XML stands as it is.
    if (other.isNull())
        return management;
    // A file is taken only directly after its record. For management, A, a1, a2, B the result is A
    // with a1 and a2, then B with none; a file that follows some other object is skipped.
    for (auto it = std::next(objects.begin()); it != objects.end();) {
        if (!version.isRecord((*it)->getType().pelnaID)) {
            ++it;
            continue;
        }
        // Each record goes directly in front of the same element, which keeps the records in list
        // order.
        XcsXmlNode record = section.insertBefore(document.importNode(rootOf(*it), true), other);
        for (++it; it != objects.end() && version.isFile((*it)->getType().pelnaID); ++it)
            importNode(document, record, it);
    }
    return section;
}

void AssistFileCreater::writeIntoResultInformation(XcsXmlDocument& document, std::list<IPelna*>& objects)
{
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    copyManagementRecord(document, objects.front());
    XcsXmlNode section = document.getDocumentElement();
    XcsXmlNode information = getFirstElementByTagName(section, "測量成果情報");
    unsigned records = 0;
    for (auto it = std::next(objects.begin()); it != objects.end();) {
        // Without the information element every object is passed over, and the section holds just
        // the management copy.
        if (!version.isRecord((*it)->getType().pelnaID) || information.isNull()) {
            ++it;
            continue;
        }
        // The node answered is the imported copy, so the files and the file count below go into
        // the section and not into the object's record.
        XcsXmlNode record = importNode(document, information, it);
        ++records;
        unsigned files = 0;
        for (++it; it != objects.end() && version.isFile((*it)->getType().pelnaID); ++it) {
            importNode(document, record, it);
            ++files;
        }
        // Set for a record without files as well, which then says 0.
        setCount(getFirstElementByTagName(record, "測量成果ファイル数"), files);
    }
    // Counts the records written, not the objects listed: two records with three files each give
    // 2.
    if (!information.isNull())
        setCount(getFirstElementByTagName(information, "測量成果種類数"), records);
}

}  // namespace rules_topo_100
