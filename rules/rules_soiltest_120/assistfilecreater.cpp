/*
 * Builds the project file's XML section from a flat list of objects in a single pass. action
 * copies the objects' records into a new document, and the type of an object decides where its
 * copy goes. Local nodes remember the current folder entry, the current test entry and the
 * insertion point, so the order of the list carries the structure. The management record has to
 * come first, a folder before its sheets, and a sheet before its exchange file and photos. Graph
 * and sketch images are not taken from the list but fetched through the sheet's relation to its
 * store folder.
 */
#include "rules/rules_soiltest_120/assistfilecreater.h"

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_soiltest_100/savedorder.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;

namespace {

// The object must hold the XML data role; the callers test for it first.
XcsXmlNode recordRoot(IPelna* object)
{
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    return data.getXmlDocument()->getDocument().getDocumentElement();
}

// Looks through all levels below the parent, which imagesElement needs to find an element nested
// in store_folder. A null parent gives a null node.
XcsXmlNode firstNamed(const XcsXmlNode& parent, const char* name)
{
    if (parent.isNull())
        return XcsXmlNode();
    XcsXmlNodeList found = parent.getElementsByTagName(name);
    return found.getLength() ? found.item(0) : XcsXmlNode();
}

// Repeated calls with one fixed `before` keep their order: placing A and then B gives A, B and
// then that node.
void placeBefore(XcsXmlNode& parent, const XcsXmlNode& child, const XcsXmlNode& before)
{
    if (before.isNull())
        parent.appendChild(child);
    else
        parent.insertBefore(child, before);
}

bool hasRelations(IPelna* object)
{
    return object->hasRole(brisco::ROLE_RELATE)
           && dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() > 0;
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : rules_soiltest_100::AssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

// Goes through the sheet's relations, not the tree, and takes the first store folder if there are
// several.
IPelna* AssistFileCreater::getTSFolder(IPelna* dataSheetFile)
{
    if (!dataSheetFile || !dataSheetFile->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    brisco::PelnaRelate::RelateList stores;
    dynamic_cast<brisco::PelnaRelate&>(dataSheetFile->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(STORE_FOLDER, stores);
    return stores.empty() ? nullptr : stores.front();
}

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument("GRNDTEST");
    XcsXmlNode root = document.getDocumentElement();
    XcsXmlNode unreg;
    XcsXmlNode insertionPoint;
    XcsXmlNode folderEntry;
    XcsXmlNode testEntry;
    for (IPelna* object : objects) {
        if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        switch (object->getType().pelnaID) {
        case SOILTEST_RECORD: {
            auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
            XcsXmlNode record = recordRoot(object);
            root.setAttribute("DTD_version", record.getAttribute("DTD_version"));
            resetAssistVersion(&data);
            // A node belongs to its document, so a deep copy is imported; the management record
            // keeps its own nodes.
            for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                root.appendChild(document.importNode(child, true));
            // Appended before the insertion point is looked up, so a base element directly below
            // the root has at least this node after it, and folder entries land ahead of unreg.
            // Until a management record is met this stays null, and unrelated photos are left out.
            unreg = root.appendChild(document.createElement("unreg"));
            const XcsXmlNode base = firstNamed(root, "基礎情報");
            insertionPoint = base.isNull() ? XcsXmlNode() : base.getNextSibling();
            break;
        }
        case STLIST_FILE: {
            // The container comes with the management record's children; without it the list file
            // is left out.
            XcsXmlNode container = firstNamed(root, "test_stlist");
            if (!container.isNull())
                container.appendChild(document.importNode(recordRoot(object), true));
            break;
        }
        case DATASHEET_FOLDER:
            folderEntry = document.importNode(recordRoot(object), true);
            if (const std::string order = rules_soiltest_100::savedOrderOf(object); !order.empty())
                folderEntry.setAttribute(rules_soiltest_100::SAVED_ORDER, order);
            placeBefore(root, folderEntry, insertionPoint);
            // Cleared so that an exchange file or photo listed after this folder cannot land in
            // the last sheet of the folder before.
            testEntry = XcsXmlNode();
            break;
        case DATASHEET_FILE: {
            // A data sheet before any folder has no place in the section.
            if (folderEntry.isNull())
                break;
            testEntry = folderEntry.appendChild(document.importNode(recordRoot(object), true));
            IPelna* store = getTSFolder(object);
            // The sheet's record holds nothing of its store folder: its place-holders and images
            // go into the entry as a medium's reader gives them, or a project file opened again
            // would lose them.
            settingImageFile(imagesElement(testEntry, "graph_image", document), store, GRAPH_HOLDER, document);
            settingImageFile(imagesElement(testEntry, "sketch_image", document), store, SKETCH_HOLDER, document);
            break;
        }
        case EXCHANGE_FILE: {
            if (testEntry.isNull())
                break;
            // The exchange file's name comes before the software that made it, which the sheet's
            // record holds before the test code.
            XcsXmlNode before = firstNamed(testEntry, "データシート交換用データ作成ソフトウェア名");
            if (before.isNull())
                before = firstNamed(testEntry, "試験コード");
            XcsXmlNode record = recordRoot(object);
            // Each child goes before the same node, so the order of the record is kept; with
            // neither element found they are appended.
            for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                placeBefore(testEntry, document.importNode(child, true), before);
            break;
        }
        case PHOTO_FILE: {
            XcsXmlDocument own =
                dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getXmlDocument()->getDocument();
            XcsXmlNode record = own.getDocumentElement();
            XcsXmlNode nameElement = firstNamed(record, "電子データシートフォルダ名称");
            if (nameElement.isNull())
                throw brisco::PelnaCoreException();
            // Two levels up: photo, photo folder, data-sheet folder. If the tree ends earlier, the
            // name is empty.
            brisco::TreeNode* node = object->getTreeMainRef();
            brisco::TreeNode* folderNode = node && node->getParentNode() ? node->getParentNode()->getParentNode() : nullptr;
            const std::string folderName =
                folderNode && folderNode->getReference() ? folderNode->getReference()->getName() : std::string();
            // The photo's own record keeps the name of its data-sheet folder.
            while (!nameElement.getFirstChild().isNull())
                nameElement.removeChild(nameElement.getFirstChild());
            // Written into the photo's own record before the import, so the copy carries the same
            // name.
            nameElement.appendChild(own.createTextNode(folderName));
            XcsXmlNode imported = document.importNode(record, true);
            // A related photo goes to the latest sheet; with no sheet open it goes to unreg like
            // an unrelated one.
            if (hasRelations(object) && !testEntry.isNull())
                placeBefore(testEntry, imported, firstNamed(testEntry, "各種試験コメント"));
            else if (!unreg.isNull())
                unreg.appendChild(imported);
            break;
        }
        default:
            break;
        }
    }
    appendStlist(holder.get());
    return root;
}

// With no store folder a missing mark is written as "0" and no image is added; only a null target
// gives false.
bool AssistFileCreater::settingImageFile(XcsXmlNode target, IPelna* storeFolder, unsigned placeholderType,
                                         XcsXmlDocument& document)
{
    brisco::TreeNode* store = storeFolder ? storeFolder->getTreeMainRef() : nullptr;
    if (target.isNull())
        return false;
    const unsigned imageType = placeholderType == GRAPH_HOLDER ? GRAPH_FILE : SKETCH_FILE;
    const char* flag = placeholderType == GRAPH_HOLDER ? "graph_image_virtual" : "sketch_image_virtual";
    // Every place-holder of the kind, each holding its image.
    bool held = false;
    std::vector<IPelna*> images;
    // Place-holders are looked for among the direct children of the store folder only; the images
    // of several are gathered in tree order.
    for (brisco::TreeNode* node = store ? store->getFirstChild() : nullptr; node; node = node->getNextSibling()) {
        if (!node->getReference() || node->getReference()->getType().pelnaID != placeholderType)
            continue;
        held = true;
        appendOfType(node->getFirstChild(), imageType, images);
    }
    // A sheet's record may keep the mark itself.
    if (firstNamed(target.getParentNode(), flag).isNull()) {
        // The test above searches the whole parent, so a mark kept beside the target counts too
        // and is left unchanged.
        XcsXmlNode mark = document.createElement(flag);
        mark.appendChild(document.createTextNode(held ? "1" : "0"));
        target.appendChild(mark);
    }
    for (IPelna* image : images)
        if (image->hasRole(brisco::ROLE_XMLDATA))
            target.appendChild(document.importNode(recordRoot(image), true));
    return true;
}

// The search covers the whole entry, so the sketch call reuses the store_folder that the graph
// call made.
XcsXmlNode AssistFileCreater::imagesElement(XcsXmlNode& testEntry, const char* name, XcsXmlDocument& document)
{
    if (XcsXmlNode found = firstNamed(testEntry, name); !found.isNull())
        return found;
    XcsXmlNode store = firstNamed(testEntry, "store_folder");
    if (store.isNull())
        store = testEntry.appendChild(document.createElement("store_folder"));
    return store.appendChild(document.createElement(name));
}

}  // namespace rules_soiltest_120
