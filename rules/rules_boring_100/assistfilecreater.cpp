/*
 * Builds a new document with the root BORING from a list of project objects and returns that root.
 * The list is walked twice, management record and borings first and the other files after them,
 * and a Places value passed by reference carries the nodes made by one step to the next. The
 * management record has to come before the borings in the list, because it brings in the container
 * they are put into. The PIC and TEST records are not taken from the list: the project tree is
 * searched for them at the end.
 */
#include "rules/rules_boring_100/assistfilecreater.h"

#include <map>
#include <memory>
#include <string>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_100 {

using brisco::IPelna;

namespace {

// Throws std::bad_cast if the role is of another class; callers ask for ROLE_XMLDATA first.
brisco::PelnaXmlData& boringRecordOf(IPelna* object)
{
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

// The node still belongs to the record's own document and has to be imported before it can be
// placed in another.
XcsXmlNode boringSectionOf(IPelna* object)
{
    return boringRecordOf(object).getXmlDocument()->getDocument().getDocumentElement();
}

// Appends the records of every object of the type below the BORING folder to the first element of
// that name in the document.
void appendRecordsOf(unsigned type, const char* element, XcsXmlDocument& document)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(BORING_FOLDER, true);
    brisco::NodeIterator folders(hierarchy->getRoot(), true, &filter);
    brisco::TreeNode* folder = folders.getNext();
    if (!folder)
        return;
    XcsXmlNodeList groups = document.getElementsByTagName(element);
    // Without an element of that name the records are left out; the group is not created here.
    if (groups.getLength() == 0)
        return;
    XcsXmlNode group = groups.item(0);
    // The same filter object served the search for the folder. Changing it is possible only
    // because that search is over; the new walk then starts at the folder, not at the project's
    // root.
    filter.setPelnaID(type);
    brisco::NodeIterator walk(folder, true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        // Nodes without an object or without XML data are passed over. The others are copied with
        // everything below them, in tree order.
        if (object && object->hasRole(brisco::ROLE_XMLDATA))
            group.appendChild(document.importNode(boringSectionOf(object), true));
    }
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::sectionOf(brisco::PelnaXmlData& record)
{
    return record.getXmlDocument()->getDocument().getDocumentElement();
}

XcsXmlNode AssistFileCreater::copyOf(brisco::PelnaXmlData& record, XcsXmlDocument& document)
{
    return record.getXmlDocument()->importDocumentElement(document);
}

void AssistFileCreater::markSavedFolder(IPelna* object, XcsXmlNode& copy)
{
    const unsigned type = object->getType().pelnaID;
    // Each of the three kinds has one home folder. Any other type gives 0 and leaves the copy
    // unmarked.
    const unsigned home = type == BED_FILE ? DATA_FOLDER : type == LOG_FILE ? LOG_FOLDER : type == DRA_FILE ? DRA_FOLDER : 0;
    brisco::TreeNode* node = object->getTreeMainRef();
    IPelna* folder = node && node->getParentNode() ? node->getParentNode()->getReference() : nullptr;
    if (!home || !folder)
        return;
    const unsigned place = folder->getType().pelnaID;
    // A log in DRA_FOLDER gets that folder's type here; a log in LOG_FOLDER gets no folder
    // attribute, only its place.
    if (place != home && isBoringFolderType(place))
        copy.setAttribute(SAVED_FOLDER, std::to_string(place));
    // Counts the siblings in front, of whatever kind, so the first child has place 0 and the third
    // has place 2.
    unsigned long at = 0;
    for (brisco::TreeNode* before = node->getParentNode()->getFirstChild(); before && before != node; before = before->getNextSibling())
        ++at;
    copy.setAttribute(SAVED_PLACE, std::to_string(at));
}

XcsXmlNode AssistFileCreater::fileCopyOf(IPelna* object, XcsXmlDocument& document)
{
    XcsXmlNode copy = copyOf(boringRecordOf(object), document);
    markSavedFolder(object, copy);
    return copy;
}

// An object that can have relations but has none at present counts as unrelated.
bool AssistFileCreater::isRelated(IPelna* object)
{
    return object->hasRole(brisco::ROLE_RELATE)
           && dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() != 0;
}

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument("BORING");
    Places places;
    places.root = document.getDocumentElement();
    // The management record and the borings first, then the files: a boring moved behind the
    // logs related to it (a BED file dropped into LOG) still takes them in.
    std::map<unsigned, XcsXmlNode> borings;
    for (IPelna* object : objects) {
        if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        const unsigned type = object->getType().pelnaID;
        if (type == BORING_XML) {
            writeManagement(boringRecordOf(object), document, places);
        } else if (type == BED_FILE) {
            // writeBoring may place nothing. Comparing with the node from before tells whether one
            // was added; without that, the previous boring would be marked with this object's
            // folder and place.
            const XcsXmlNode before = places.boring;
            writeBoring(boringRecordOf(object), document, places);
            if (!places.boring.isNull() && places.boring != before) {
                markSavedFolder(object, places.boring);
                // Kept by object id, which is what boringOf returns in the second pass.
                borings[object->getID()] = places.boring;
            }
        }
    }
    for (IPelna* object : objects) {
        if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        const unsigned type = object->getType().pelnaID;
        if (type == BORING_XML || type == BED_FILE)
            continue;
        // If the file is related to no boring written above, places.boring stays at the one set
        // last.
        if (const auto boring = borings.find(boringOf(object)); boring != borings.end())
            places.boring = boring->second;
        writeFile(object, document, places);
    }
    // Comes last because it looks up its two groups in the finished document, where they must
    // already stand.
    writeFolderRecords(document);
    return places.root;
}

unsigned AssistFileCreater::boringOf(IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_RELATE))
        return 0;
    // The first BED file in the list of relations decides; a log related to two borings goes to
    // the first.
    for (IPelna* other : dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateList()) {
        if (other && other->getType().pelnaID == BED_FILE)
            return other->getID();
    }
    return 0;
}

void AssistFileCreater::writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document, Places& places)
{
    // Done before the copying, so that the copied children show the record as this call leaves it.
    resetAssistVersion(&record);
    // The children are copied and not the record's root, since the new document already has its
    // own BORING element.
    for (XcsXmlNode child = sectionOf(record).getFirstChild(); !child.isNull(); child = child.getNextSibling())
        places.root.appendChild(document.importNode(child, true));
    places.base = places.root;
    // Created even if no file is unrelated, and placed behind the record's own children.
    places.unreg = places.root.appendChild(document.createElement("unreg"));
}

void AssistFileCreater::writeBoring(brisco::PelnaXmlData& record, XcsXmlDocument& document, Places& places)
{
    XcsXmlNodeList containers = document.getElementsByTagName("ボーリングファイル情報");
    // A management record without the container has no place for its borings.
    if (containers.getLength() == 0)
        return;
    places.boring = containers.item(0).appendChild(copyOf(record, document));
}

void AssistFileCreater::writeFile(IPelna* object, XcsXmlDocument& document, Places& places)
{
    // A related file goes into the current boring and an unrelated one into unreg. If the node it
    // needs is null, the file is not written at all.
    if (isRelated(object)) {
        if (!places.boring.isNull())
            places.boring.appendChild(fileCopyOf(object, document));
    } else if (!places.unreg.isNull()) {
        places.unreg.appendChild(fileCopyOf(object, document));
    }
}

void AssistFileCreater::writeFolderRecords(XcsXmlDocument& document)
{
    appendRecordsOf(PIC_FILE, "boring_pic", document);
    appendRecordsOf(TEST_FILE, "boring_test", document);
}

}  // namespace rules_boring_100
