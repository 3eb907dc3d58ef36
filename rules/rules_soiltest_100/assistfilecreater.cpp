/*
 * Builds the "GRNDTEST" section in a new document in one pass over the objects, then adds the
 * result lists in a second walk over the project tree. Where a record goes depends on what came
 * before it, so the order of the list matters: the management record first, then each data-sheet
 * folder, its sheets, and after each sheet its related exchange files. Records are copied into the
 * section, and the objects' own documents keep theirs.
 */
#include "rules/rules_soiltest_100/assistfilecreater.h"

#include <memory>
#include <string>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_soiltest_100/savedorder.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;

namespace {

// The casts are to references, so an object without the XML role cannot give a null here; callers
// test for ROLE_XMLDATA first.
XcsXmlNode soilRecordRoot(IPelna* object)
{
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    return data.getXmlDocument()->getDocument().getDocumentElement();
}

// A missing role and a role with no relations both count as unrelated.
bool hasRelations(IPelna* object)
{
    return object->hasRole(brisco::ROLE_RELATE)
           && dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() != 0;
}

// Searches the whole subtree in document order, not only the direct children. A null parent or no
// match gives a null node, which callers use to mean "append" or "leave out".
XcsXmlNode firstBelow(const XcsXmlNode& parent, const char* name)
{
    if (parent.isNull())
        return XcsXmlNode();
    XcsXmlNodeList found = parent.getElementsByTagName(name);
    return found.getLength() ? found.item(0) : XcsXmlNode();
}

void setText(XcsXmlDocument& document, XcsXmlNode element, const std::string& text)
{
    // The first child is fetched anew each time, since the removal changes which one is first.
    while (!element.getFirstChild().isNull())
        element.removeChild(element.getFirstChild());
    element.appendChild(document.createTextNode(text));
}

// Inserts before `before`, or appends when there is none.
void insertOrAppend(XcsXmlNode& parent, XcsXmlNode child, const XcsXmlNode& before)
{
    if (before.isNull())
        parent.appendChild(child);
    else
        parent.insertBefore(child, before);
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument("GRNDTEST");
    XcsXmlNode root = document.getDocumentElement();
    // These four nodes are the state of the pass. While one is null, the objects that need it are
    // left out: a folder without `parent`, a data sheet without `folderEntry`, a related exchange
    // file without `lastRecord`, an unrelated one without `unreg`.
    XcsXmlNode parent;
    XcsXmlNode unreg;
    XcsXmlNode folderEntry;
    XcsXmlNode lastRecord;
    for (IPelna* object : objects) {
        if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        switch (object->getType().pelnaID) {
        case SOILTEST_RECORD: {
            auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
            XcsXmlNode record = soilRecordRoot(object);
            root.setAttribute("DTD_version", record.getAttribute("DTD_version"));
            resetAssistVersion(&data);
            // A node belongs to the document that made it, so each child is imported as a deep
            // copy before it is appended.
            for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                root.appendChild(document.importNode(child, true));
            parent = root;
            unreg = root.appendChild(document.createElement("unreg"));
            break;
        }
        case STLIST_FILE:
            // Records that come before the management record have no place in the section.
            if (!parent.isNull())
                lastRecord = parent.appendChild(document.importNode(soilRecordRoot(object), true));
            break;
        case DATASHEET_FOLDER:
            if (!parent.isNull()) {
                folderEntry = document.importNode(soilRecordRoot(object), true);
                // The attribute is written only when there is a saved order; the section reader
                // passes it to placeAsSaved.
                const std::string order = savedOrderOf(object);
                if (!order.empty())
                    folderEntry.setAttribute(SAVED_ORDER, order);
                // Each folder goes directly before the first "コメント", so when that element is the
                // root's own, folders A and B come out as A, B, "コメント". Without one they are
                // appended.
                insertOrAppend(parent, folderEntry, firstBelow(parent, "コメント"));
                lastRecord = folderEntry;
            }
            break;
        case DATASHEET_FILE:
            if (!folderEntry.isNull())
                lastRecord = folderEntry.appendChild(document.importNode(soilRecordRoot(object), true));
            break;
        case ORG_FILE: {
            // The name wanted is that of the data-sheet folder, two levels above the file: file,
            // exchange folder, data-sheet folder. A missing link on the way gives an empty name.
            brisco::TreeNode* node = object->getTreeMainRef();
            brisco::TreeNode* holderNode = node && node->getParentNode() ? node->getParentNode()->getParentNode() : nullptr;
            const std::string folderName =
                holderNode && holderNode->getReference() ? holderNode->getReference()->getName() : std::string();
            XcsXmlNode record = document.importNode(soilRecordRoot(object), true);
            XcsXmlNode nameElement = firstBelow(record, "電子データシートフォルダ名称");
            // A record without this element cannot say which folder it belongs to, so the whole
            // section is given up with an exception.
            if (nameElement.isNull())
                throw brisco::PelnaCoreException();
            setText(document, nameElement, folderName);
            if (hasRelations(object)) {
                if (lastRecord.isNull())
                    break;
                // Looked up once, before the moves: every child goes in front of the same node, so
                // name, path and value keep their order. They become direct children of the
                // sheet's record, where setBoringTestFileData looks for them.
                const XcsXmlNode before = firstBelow(lastRecord, "基準番号");
                while (!record.getFirstChild().isNull()) {
                    XcsXmlNode child = record.removeChild(record.getFirstChild());
                    insertOrAppend(lastRecord, child, before);
                }
            } else if (!unreg.isNull()) {
                unreg.appendChild(record);
            }
            break;
        }
        default:
            break;
        }
    }
    // Must follow the pass, because "test_stlist" comes in with the management record's children.
    appendStlist(holder.get());
    return root;
}

// Takes its objects from the active project's tree and not from the list given to action.
void AssistFileCreater::appendStlist(XcsXmlDOMDocument* sectionDocument)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    XcsXmlDocument document = sectionDocument->getDocument();
    brisco::PelnaIDFilter filter(STLIST_FILE, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        // When the section has no "test_stlist", the records are left out without an error.
        XcsXmlNode container = firstBelow(document.getDocumentElement(), "test_stlist");
        if (!container.isNull())
            container.appendChild(document.importNode(soilRecordRoot(object), true));
    }
}

}  // namespace rules_soiltest_100
