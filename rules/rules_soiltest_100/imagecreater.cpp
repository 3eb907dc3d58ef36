/*
 * Decides what of the soil-test tree goes onto the delivery media and prunes the management XML
 * before delivery. setImageData first has createImageList walk the hierarchy and collect the
 * objects, then turns them into list entries while taking file sizes off the space left. Where a
 * file no longer fits, a new-medium entry and the folders holding the file are put ahead of it.
 * The collecting walk also fills m_testFolder, m_record and m_stList, which the size lookups and
 * the new-medium methods read afterwards, so it has to run first. createXMLData works on the
 * document and the hierarchy alone and needs none of these members.
 */
#include "rules/rules_soiltest_100/imagecreater.h"

#include <functional>

#include "core/masters/schemamaster.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/text/cp932.h"
#include "platform/win/path.h"
#include "rules/rules_soiltest_100/namingrule.h"
#include "rules/rules_soiltest_100/savedorder.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;

namespace {

constexpr unsigned SOIL_SCHEMA = 9;
constexpr unsigned RECORD_SCHEMA_FILE = 5015;
constexpr unsigned STLIST_SCHEMA_FILE = 5017;
constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
// NEW_MEDIUM and STYLESHEET entries are listed with a null object, so this kind is the only thing
// that tells them apart.
constexpr brisco::IMAGETYPE NEW_MEDIUM = 0;
constexpr brisco::IMAGETYPE STYLESHEET = 1;
constexpr brisco::IMAGETYPE OBJECT = 2;

bool sameElementName(const std::string& a, const std::string& b)
{
    return cp932::byteLength(a) == cp932::byteLength(b) && cp932::equalsNoCase(a, b);
}

// The first element of that name below `node` in document order, not looking inside
// "ソフトウェア情報".
XcsXmlNode findElement(const XcsXmlNode& node, const std::string& name)
{
    // Depth first: a child is tested, then everything below it, before its next sibling. Looking
    // for B under a node that holds A (with a B inside) and then a B of its own, the one inside A
    // is found.
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE || sameElementName(child.getValue(), "ソフトウェア情報"))
            continue;
        if (sameElementName(child.getValue(), name))
            return child;
        XcsXmlNode inner = findElement(child, name);
        if (!inner.isNull())
            return inner;
    }
    return XcsXmlNode();
}

// The first element of the name below `node` for which `drop` holds.
XcsXmlNode findDropped(const XcsXmlNode& node, const std::string& name, const std::function<bool(const XcsXmlNode&)>& drop)
{
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE || sameElementName(child.getValue(), "ソフトウェア情報"))
            continue;
        // An element of the right name that `drop` turns down is still entered below, so a nested
        // one of the same name can be found.
        if (sameElementName(child.getValue(), name) && drop(child))
            return child;
        XcsXmlNode inner = findDropped(child, name, drop);
        if (!inner.isNull())
            return inner;
    }
    return XcsXmlNode();
}

// Removes, one at a time and searching again from the root, every element of the name that `drop` picks.
void removeEvery(XcsXmlNode root, const std::string& name, const std::function<bool(const XcsXmlNode&)>& drop)
{
    // Starting again from the root avoids stepping on from a node that has just been taken out of
    // the tree. Three matches cost four searches, the last one finding nothing. `drop` must depend
    // only on the node's content; the root itself is not a candidate, so whatever is found has a
    // parent to be removed from.
    for (XcsXmlNode found = findDropped(root, name, drop); !found.isNull(); found = findDropped(root, name, drop))
        found.getParentNode().removeChild(found);
}

std::string sheetRealPath(IPelna* object)
{
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

IPelna* objectOfParent(IPelna* object)
{
    // Goes by the object's main place in the tree, so an object also shown below a related one
    // still gives the folder it belongs to. Null when there is no object, no place, or nothing
    // above it.
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

brisco::HierarchyManager* imageHierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : IImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

bool ImageCreater::action(std::string&)
{
    return false;
}

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        dropSavedOrder(document);
        // Names kept for the project only. The first one that cannot be deleted ends the work with
        // false, and the document then stays partly pruned.
        for (const char* name : {"unreg", "電子データシートフォルダ種類", "filepath", "電子データシートフォルダ名称",
                                 "orgfilepath", "test_stlist", "test_stlist_file", "test_stlist_filepath",
                                 "test_stlist_imagename"}) {
            if (!deleteNode(document, name))
                return false;
        }
        deleteElement(document, SOILTEST_RECORD);
        // Without a data sheet in the project getSchemaMasterOperator has no object to take a
        // schema from, and checkXmlContent would return false and fail the whole document. The
        // test entries are left as they stand instead, and that counts as success.
        if (!searchFile(DATASHEET_FILE))
            return true;
        return checkXmlContent(document);
    } catch (...) {
        return false;
    }
}

bool ImageCreater::checkXmlContent(XcsXmlDOMDocument* document)
{
    try {
        std::unique_ptr<brisco::SchemaMasterOperator> schema = getSchemaMasterOperator(DATASHEET_FILE);
        if (!schema || !schema->initData())
            return false;
        // The name of the element that holds a data sheet's file name comes from the sheet's
        // schema, not from a constant here; ImageReader asks for the same special element when it
        // reads an entry.
        const std::string key = schema->getSpecialElement(1).getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
        XcsXmlNode root = document->getDocument().getDocumentElement();
        // Entries go before groups, since a group counts as empty only once its entries are gone.
        // A group with two entries, both without a name, loses both here and is itself removed by
        // the next call; with one named entry it stays.
        removeEvery(root, "各種試験情報", [&key](const XcsXmlNode& entry) {
            const XcsXmlNode element = findElement(entry, key);
            // Three cases count as no name: the element is missing, it has no child, or its first
            // child holds an empty text.
            return element.isNull() || element.getFirstChild().isNull() || element.getFirstChild().getValue().empty();
        });
        removeEvery(root, "試験情報",
                    [](const XcsXmlNode& group) { return findElement(group, "各種試験情報").isNull(); });
        return true;
    } catch (...) {
        return false;
    }
}

std::unique_ptr<brisco::SchemaMasterOperator> ImageCreater::getSchemaMasterOperator(unsigned typeId)
{
    brisco::PelnaIDFilter filter(typeId, false);
    brisco::NodeIterator walk(imageHierarchy()->getRoot(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    IPelna* object = node ? node->getReference() : nullptr;
    // Only the first object of the type is looked at. If it carries no XML data the answer is
    // null, even when a later object of the type has some.
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    brisco::SchemaVersions* schema =
        dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
    return schema ? std::make_unique<brisco::SchemaMasterOperator>(schema, false) : nullptr;
}

unsigned ImageCreater::getXMLID()
{
    return SOILTEST_RECORD;
}

bool ImageCreater::remakeXML()
{
    return false;
}

bool ImageCreater::remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned)
{
    return false;
}

unsigned ImageCreater::getSchemaType()
{
    return SOIL_SCHEMA;
}

bool ImageCreater::searchFile(unsigned typeId)
{
    // Searches the whole hierarchy, not just the soil-test folder, and stops at the first hit.
    brisco::PelnaIDFilter filter(typeId, false);
    brisco::NodeIterator walk(imageHierarchy()->getRoot(), true, &filter);
    return walk.getNext() != nullptr;
}

std::string ImageCreater::deliveryName(IPelna* object)
{
    // An empty name is the sign not to deliver the object; createImageList and
    // searchFileInThisNode both test for it.
    NamingRule naming(getIRule());
    return naming.getImageFileName(object);
}

bool ImageCreater::isRelated(IPelna* object)
{
    return object->hasRole(brisco::ROLE_RELATE) && object->getRole(brisco::ROLE_RELATE).getRefCount() >= 1;
}

bool ImageCreater::searchFileInThisNode(IPelna* object)
{
    const unsigned type = object->getType().pelnaID;
    // An ORG folder is judged by the data-sheet folder above it. Any other type, or an ORG folder
    // with nothing above it, has nothing to deliver.
    IPelna* folder = type == DATASHEET_FOLDER ? object : type == ORG_FOLDER ? objectOfParent(object) : nullptr;
    if (!folder)
        return false;
    NamingRule naming(getIRule());
    // A boring's folder counts at once, without a look at its sheets; folders of the other kinds
    // need at least one sheet that passes the test below.
    if (naming.getFolderType(folder) == RuleSchemaDefsType::BORING)
        return true;
    brisco::TreeNode* node = folder->getTreeMainRef();
    for (brisco::TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* sheet = child->getReference();
        if (!sheet || sheet->getType().pelnaID != DATASHEET_FILE || !sheet->hasRole(brisco::ROLE_RELATE))
            continue;
        // One sheet with a relation and a delivery name is enough, so the search ends there.
        if (dynamic_cast<brisco::PelnaRelate&>(sheet->getRole(brisco::ROLE_RELATE)).getRelateCount() > 0
            && !naming.getImageFileName(sheet).empty())
            return true;
    }
    return false;
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        const bool anySheet = searchFile(DATASHEET_FILE);
        // No filter: every node is met, because the choice depends on the type and on the place in
        // the tree.
        brisco::NodeIterator walk(imageHierarchy()->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (!object)
                continue;
            const unsigned type = object->getType().pelnaID;
            // A folder or sheet is also met where it is related to another object (a boring's
            // folder below its BED file); it is delivered once, from its own place.
            if (type != ORG_FILE && object->getTreeMainRef() != node)
                continue;
            if (type == SOILTEST_FOLDER)
                m_testFolder = object;
            // Without any data sheet just the soil-test folder is listed; the management file, the
            // result list and the schema objects stay out.
            if (!anySheet) {
                if (type == SOILTEST_FOLDER)
                    objects.push_back(object);
                continue;
            }
            bool listed = false;
            switch (type) {
            case SOILTEST_RECORD:
                // Kept for setImageData, which starts listing only after the whole walk. A schema
                // object met before its management file can therefore still be sized through
                // getSchemaVers.
                m_record = object;
                listed = true;
                break;
            case STLIST_FILE:
                m_stList = object;
                listed = true;
                break;
            case SOILTEST_FOLDER:
            case RECORD_SCHEMA_FILE:
            case STLIST_SCHEMA_FILE:
            case DATASHEET_FOLDER:
                listed = true;
                break;
            case DATASHEET_FILE:
                // A sheet is delivered only when something is related to it and the naming rule
                // gives it a name; otherwise it is passed over without an error.
                listed = isRelated(object) && !deliveryName(object).empty();
                break;
            case ORG_FOLDER:
                listed = searchFileInThisNode(object);
                break;
            case ORG_FILE: {
                // Met again below the data sheet it is related to: delivered from its ORG folder only.
                brisco::TreeNode* parent = node->getParentNode();
                const bool belowSheet = parent && parent->getReference()
                                        && parent->getReference()->getType().pelnaID == DATASHEET_FILE;
                listed = !belowSheet && !deliveryName(object).empty();
                break;
            }
            default:
                break;
            }
            if (listed)
                objects.push_back(object);
        }
        return true;
    } catch (...) {
        // The list may be half filled at this point; setImageData gives up on false and does not
        // use it.
        return false;
    }
}

bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        // True means the object has been dealt with, even if nothing was listed for it, so the
        // switch below must not see it again.
        if (listFolderFile(list, mediaSize, rest, object, info))
            continue;
        switch (type) {
        case DATASHEET_FILE:
        case ORG_FILE: {
            const std::string path = sheetRealPath(object);
            // An object turned down here is left out and takes no space; the remaining objects are
            // still listed.
            if (!isFile(path, info->ignoreMissingFiles))
                break;
            const std::int64_t size = getFileSize(path);
            // Comes before `rest` is touched. Turning one file down ends the whole listing with
            // false, unlike a missing file, which is only left out.
            if (!checkFileSize(object, mediaSize, size))
                return false;
            rest -= size;
            // Exactly 0 left still fits. With a medium of 700, 100 left and a file of 150, `rest`
            // falls to -50; a new medium is opened and `rest` becomes 700 - 150 = 550, the file
            // being already counted on it.
            if (rest < 0) {
                rest = mediaSize - size;
                // The medium's entries have to be in the list before the object itself, which is
                // added below. The two kinds differ in how many folders must be listed again ahead
                // of the file.
                if (type == DATASHEET_FILE)
                    checkMediaSizeForBrg(list, object);
                else
                    checkMediaSizeForOrg(list, object);
            }
            list.emplace_back(object, OBJECT);
            break;
        }
        default:
            // The folders arrive here. They are listed without taking anything off `rest`.
            list.emplace_back(object, OBJECT);
            break;
        }
    }
    return true;
}

bool ImageCreater::listFolderFile(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest, IPelna* object,
                                  brisco::IMAGE_INFO* info)
{
    const unsigned type = object->getType().pelnaID;
    switch (type) {
    case RECORD_SCHEMA_FILE:
    case STLIST_SCHEMA_FILE:
        // The two options are independent: the object may give a DTD entry, a style-sheet entry,
        // both or neither. It returns true in each case, as the default branch of setImageData
        // would otherwise list a DTD that was not chosen.
        if (checkImageOption(info->optionIDs, OPTION_DTD)) {
            // The space is checked before the entry is added, so that whatever checkRestSize puts
            // into the list stands ahead of it. The other cases keep the same order.
            checkRestSize(list, mediaSize, rest, getSchemaFileSize(type));
            list.emplace_back(object, OBJECT);
        }
        if (checkImageOption(info->optionIDs, OPTION_STYLESHEET)) {
            checkRestSize(list, mediaSize, rest, getStyleSheetSize(type));
            list.emplace_back(nullptr, STYLESHEET);
        }
        return true;
    case SOILTEST_RECORD:
        checkRestSize(list, mediaSize, rest, getXMLFileSize());
        list.emplace_back(object, OBJECT);
        return true;
    case STLIST_FILE: {
        const std::string path = sheetRealPath(object);
        // A result list without its file is left out but still reported as handled; with false,
        // setImageData would list it after all.
        if (!isFile(path, info->ignoreMissingFiles))
            return true;
        checkRestSize(list, mediaSize, rest, getFileSize(path));
        list.emplace_back(object, OBJECT);
        return true;
    }
    default:
        return false;
    }
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list)
{
    // The marker comes first and the folder second, since the entries after a marker belong to the
    // medium it opens. m_testFolder comes from createImageList's walk.
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_testFolder, OBJECT);
    return true;
}

bool ImageCreater::checkMediaSizeForBrg(brisco::ImageList& list, IPelna* object)
{
    checkMediaSize(list);
    // The data sheet lies directly in its folder, so one step up is enough. The sheet itself is
    // added by setImageData.
    list.emplace_back(objectOfParent(object), OBJECT);
    return true;
}

bool ImageCreater::checkMediaSizeForOrg(brisco::ImageList& list, IPelna* object)
{
    checkMediaSize(list);
    // Two steps up, listed from the outside in. For an exchange file the new medium starts with
    // the marker, the soil-test folder, the data-sheet folder and the ORG folder; setImageData
    // then adds the file as the fifth entry.
    IPelna* org = objectOfParent(object);
    list.emplace_back(objectOfParent(org), OBJECT);
    list.emplace_back(org, OBJECT);
    return true;
}

brisco::SchemaVersions* ImageCreater::getSchemaVers(unsigned typeId)
{
    // A schema object is sized through the XML object that uses the schema: the management file
    // for one, the result list for the other. Null when the walk met no such object, when it holds
    // no XML data, or for another type.
    IPelna* object = typeId == RECORD_SCHEMA_FILE ? m_record : typeId == STLIST_SCHEMA_FILE ? m_stList : nullptr;
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
}

std::int64_t ImageCreater::masterFileSize(unsigned typeId, bool styleSheet)
{
    brisco::SchemaVersions* schema = getSchemaVers(typeId);
    // An unknown schema counts as 0 bytes: its entry is still listed but takes no space.
    if (!schema || !schema->getCurVersion())
        return 0;
    const std::string name = styleSheet ? schema->getXSLName() : schema->getSchemaName();
    // The DTD and the style sheet are both looked for in the folder of the schema's current
    // version, under the names the schema gives.
    return getFileSize(pelna::path::join(pelna::path::parent(schema->getCurVersion()->getPath()), name));
}

std::int64_t ImageCreater::getSchemaFileSize(unsigned typeId)
{
    return masterFileSize(typeId, false);
}

std::int64_t ImageCreater::getStyleSheetSize(unsigned typeId)
{
    return masterFileSize(typeId, true);
}

}  // namespace rules_soiltest_100
