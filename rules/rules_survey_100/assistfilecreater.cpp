/*
 * Builds the SURVEY document out of the records of the listed objects and of further objects found
 * in the tree. The management record (SURVEY_XML) has to come before the others in the list,
 * because its children are the elements the other records are placed in or beside. The edition
 * then decides the layout: records are set in sequence before one fixed element, or appended to a
 * container chosen by type. Both ways end by walking the hierarchy for records that belong to
 * neither sequence nor list handling.
 */
#include "rules/rules_survey_100/assistfilecreater.h"

#include <map>
#include <memory>
#include <string>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "core/rules/irule.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_survey_100/libraryids.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

constexpr const char* SECTION_ROOT = "SURVEY";
constexpr const char* VERSION_ATTRIBUTE = "DTD_version";
// Serves two layouts: the root name of a location record in writeRecords, and the container such
// records go into in writeIntoContainers.
constexpr const char* LOCATION = "場所情報";
using survey100ids::SURVEY_INFO;
constexpr const char* OTHER = "その他";

PelnaXmlData& recordOf(IPelna* object)
{
    return dynamic_cast<PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

XcsXmlNode rootOf(PelnaXmlData& record)
{
    return record.getXmlDocument()->getDocument().getDocumentElement();
}

// Takes the first match in document order, at any depth; a null node means there is none, which
// callers use as their test.
XcsXmlNode firstNamed(XcsXmlDocument& document, const std::string& name)
{
    XcsXmlNodeList found = document.getDocumentElement().getElementsByTagName(name);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

// Replaces the element's text, or creates it when the element is empty. If the document has no
// such element, nothing is added.
void setText(XcsXmlDocument& document, const std::string& element, unsigned count)
{
    XcsXmlNode target = firstNamed(document, element);
    if (target.isNull())
        return;
    XcsXmlNode text = target.getFirstChild();
    if (text.isNull())
        target.appendChild(document.createTextNode(std::to_string(count)));
    else
        text.setValue(std::to_string(count));
}

// The containers of the records that are no part of the sequence.
std::map<unsigned, std::string> containersOf(const SurveyEdition& edition)
{
    // Document files have a container in either scheme. The one-hundred scheme adds three types to
    // each of three more containers, so records of different types can end up side by side in one
    // of them.
    std::map<unsigned, std::string> containers = {{DOCUMENT_FILE, "survdoc"}};
    if (edition.oneHundredScheme) {
        for (unsigned type : {6068u, 6070u, 6072u})
            containers[type] = "surv_rosen";
        for (unsigned type : {6075u, 6077u, 6079u})
            containers[type] = "surv_kasen";
        for (unsigned type : {6082u, 6084u, 6086u})
            containers[type] = "surv_youchi";
    }
    return containers;
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

const SurveyEdition& AssistFileCreater::edition()
{
    return editionOf(getIRule());
}

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument(SECTION_ROOT);
    if (edition().oneHundredScheme)
        writeIntoContainers(objects, document);
    else
        writeRecords(objects, document);
    return document.getDocumentElement();
}

// The section root already exists, so only the children of the record's root are taken over, along
// with its version attribute. They are imported because a node belongs to the document that made
// it; the record keeps its own.
void AssistFileCreater::copyManagementRecord(PelnaXmlData& record, XcsXmlDocument& document)
{
    XcsXmlNode section = document.getDocumentElement();
    const XcsXmlNode root = rootOf(record);
    section.setAttribute(VERSION_ATTRIBUTE, root.getAttribute(VERSION_ATTRIBUTE));
    for (XcsXmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        section.appendChild(document.importNode(child, true));
}

void AssistFileCreater::writeRecords(std::list<IPelna*>& objects, XcsXmlDocument& document)
{
    XcsXmlNode section = document.getDocumentElement();
    bool location = false;
    for (IPelna* object : objects) {
        PelnaXmlData& record = recordOf(object);
        // Done before the record is imported, since the import copies the record as it stands at
        // that moment.
        resetAssistVersion(&record);
        if (object->getType().pelnaID == SURVEY_XML) {
            copyManagementRecord(record, document);
            continue;
        }
        const XcsXmlNode root = rootOf(record);
        // Noted before the place is looked up, so a location record counts here even if the loop
        // then ends without writing it.
        location = location || root.getValue() == LOCATION;
        // Without "その他" a record has no place: the rest of the list is not written.
        XcsXmlNode other = firstNamed(document, OTHER);
        if (other.isNull())
            break;
        // Inserting before the same element each time keeps the list order: records A and B end up
        // as A, B, その他.
        other.getParentNode().insertBefore(document.importNode(root, true), other);
    }
    // The location element is present even without a location record: an empty one then goes ahead
    // of the survey information.
    if (!location) {
        XcsXmlNode empty = document.createElement(LOCATION);
        section.insertBefore(empty, firstNamed(document, SURVEY_INFO));
    }
    appendOtherFileXml(document);
}

void AssistFileCreater::writeIntoContainers(std::list<IPelna*>& objects, XcsXmlDocument& document)
{
    unsigned locations = 0;
    unsigned kinds = 0;
    for (IPelna* object : objects) {
        PelnaXmlData& record = recordOf(object);
        resetAssistVersion(&record);
        const unsigned type = object->getType().pelnaID;
        if (type == SURVEY_XML) {
            copyManagementRecord(record, document);
            continue;
        }
        std::string container;
        if (type == LOCATION_RECORD) {
            container = LOCATION;
            ++locations;
        }
        else if (type == KITEN_INFO || type == SUIJUN_INFO || type == CHIKEI_INFO) {
            container = SURVEY_INFO;
            ++kinds;
        }
        // A type with no container here, or a container the management record did not bring, ends
        // the loop, and the records after it are not written.
        XcsXmlNode target = container.empty() ? XcsXmlNode() : firstNamed(document, container);
        if (target.isNull())
            break;
        target.appendChild(document.importNode(rootOf(record), true));
    }
    appendOtherFileXml(document);
    // The counts come last because their elements arrive with the management record; without them
    // setText leaves the document alone. Two location records and one KITEN_INFO give 2 and 1.
    setText(document, "測量区域数", locations);
    setText(document, "測量種類数", kinds);
}

// Goes through the product's whole hierarchy, not the list given to action, so these records
// appear in the order of the tree walk. An object is skipped when its type has no container in
// this edition, when the document lacks that container, or when it carries no XML record.
void AssistFileCreater::appendOtherFileXml(XcsXmlDocument& document)
{
    const auto containers = containersOf(edition());
    auto* hierarchy =
        brisco::fetchManager<brisco::HierarchyManager>(getIRule()->getProductID(), brisco::HierarchyManager::MANAGER_ID);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        const auto container = object ? containers.find(object->getType().pelnaID) : containers.end();
        if (container == containers.end())
            continue;
        XcsXmlNode target = firstNamed(document, container->second);
        if (target.isNull() || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        PelnaXmlData& record = recordOf(object);
        if (edition().versionsAppendedRecords)
            resetAssistVersion(&record);
        target.appendChild(document.importNode(rootOf(record), true));
    }
}

}  // namespace rules_survey_100
