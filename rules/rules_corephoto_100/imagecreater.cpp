/*
 * Prunes the management document and chooses which objects of the tree go into the delivery image.
 * The two sides have to agree: createXMLData drops photo records whose file-name item is empty,
 * and createImageList lists the management file only when anyNamedPhoto finds a photo with a
 * delivery name. createImageList also stores the folder it meets in m_pFolder, which
 * checkMediaSize puts at the head of a new medium, so the list has to be built before that call.
 */
#include "rules/rules_corephoto_100/imagecreater.h"

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "rules/rules_corephoto_100/assistfilereader.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_100 {

using brisco::IPelna;
using picsection::sameName;

namespace {

constexpr brisco::IMAGETYPE OBJECT = 2;
constexpr rules_soiltest_100::SubFolderTypes PIC_TYPES = {PIC_FOLDER, PIC_RECORD, PIC_SCHEMA_FILE, PIC_FILE, PIC_SCHEMA};

brisco::HierarchyManager* picHierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

IPelna* firstMainObject(brisco::TreeNode* start, unsigned typeId)
{
    if (!start)
        return nullptr;
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(start, true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : SubFolderImageCreater(rule, PIC_TYPES) {}

ImageCreater::~ImageCreater() = default;

const char* ImageCreater::baseElement()
{
    return "ソフトウェア情報";
}

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        for (const char* name : {"unreg", BED_PATH_ELEMENT, "filepath", "コア写真種類"}) {
            if (!deleteNode(document, name))
                return false;
        }
        deleteElement(document, PIC_RECORD);
        // With no photo there is no record to prune and no photo to take a schema from, so the
        // document is finished here.
        if (!searchFile(PIC_FILE))
            return true;
        std::unique_ptr<brisco::SchemaMasterOperator> schema = getSchemaMasterOperator(PIC_FILE);
        if (!schema || !schema->initData())
            return false;
        const std::string fileItem =
            schema->getSpecialElement(SPECIAL_FILE_NAME).getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
        // Each true answer means one record fewer, so the loop ends: with three records of which
        // two are unnamed, the calls give true, true and false.
        while (removeUnnamedRecord(document, fileItem)) {
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Walks from the root without a stack: ordinary elements are entered by their first child, the
// base element and the photo records that stay are passed by their next sibling. The walk ends
// when a step gives a null node.
bool ImageCreater::removeUnnamedRecord(XcsXmlDOMDocument* document, const std::string& fileItem)
{
    XcsXmlNode node = document->getDocument().getDocumentElement();
    while (!node.isNull()) {
        // A text node means the walk went down into a plain item; it goes on with the sibling
        // after that item.
        if (node.getNodeType() == XcsXmlNode::TEXT_NODE) {
            const XcsXmlNode parent = node.getParentNode();
            node = parent.isNull() ? XcsXmlNode() : parent.getNextSibling();
            continue;
        }
        const std::string name = node.getValue();
        if (sameName(name, PIC_RECORD_ELEMENT)) {
            const XcsXmlNode item = picsection::firstNamed(node, fileItem.c_str());
            // A record lacking the item altogether is kept; only an item that is present without
            // text marks the record for removal.
            if (!item.isNull() && picsection::textOf(item).empty()) {
                // The search stops at the removal, since node is no longer in the tree and has no
                // sibling to go on from; the caller starts again from the root.
                node.getParentNode().removeChild(node);
                return true;
            }
            node = node.getNextSibling();
        } else if (sameName(name, baseElement())) {
            node = node.getNextSibling();
        } else {
            node = node.getFirstChild();
        }
    }
    return false;
}

// Takes the schema from the first object of the type in the tree. No such object, or one without
// an XML record, gives null, which createXMLData turns into false.
std::unique_ptr<brisco::SchemaMasterOperator> ImageCreater::getSchemaMasterOperator(unsigned typeId)
{
    IPelna* object = firstMainObject(picHierarchy()->getRoot(), typeId);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    brisco::SchemaVersions* schema =
        dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
    return schema ? std::make_unique<brisco::SchemaMasterOperator>(schema, false) : nullptr;
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        const bool anyPhoto = searchFile(PIC_FILE);
        // The management file holds the records of named photos only (createXMLData, the image
        // writing each delivery name into its record): without one it would hold none, which its
        // DTD refuses, so it is left out with its DTD.
        const bool anyRecord = anyPhoto && anyNamedPhoto();
        // Objects are listed in tree order. Two photos that both lack a delivery name give the
        // folder and both photos, without the management file and its schema file.
        brisco::NodeIterator walk(picHierarchy()->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (!object)
                continue;
            switch (object->getType().pelnaID) {
            case PIC_FOLDER:
                m_pFolder = object;
                objects.push_back(object);
                break;
            case PIC_FILE: {
                // Delivered from the folder only, not where it shows below its boring.
                brisco::TreeNode* parent = node->getParentNode();
                if (anyPhoto && parent && parent->getReference()
                    && parent->getReference()->getType().pelnaID == PIC_FOLDER)
                    objects.push_back(object);
                break;
            }
            case PIC_RECORD:
                if (anyRecord) {
                    m_pManageFile = object;
                    objects.push_back(object);
                }
                break;
            case PIC_SCHEMA_FILE:
                if (anyRecord) {
                    m_pSchemaFile = object;
                    objects.push_back(object);
                }
                break;
            default:
                break;
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::anyNamedPhoto()
{
    brisco::PelnaIDFilter filter(PIC_FILE, true);
    brisco::NodeIterator walk(picHierarchy()->getRoot(), true, &filter);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* photo = node->getReference();
        if (photo && !photo->getImageName().empty())
            return true;
    }
    return false;
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list)
{
    // The medium marker carries no object and comes first; the folder follows it.
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    list.emplace_back(m_pFolder, OBJECT);
    return true;
}

}  // namespace rules_corephoto_100
