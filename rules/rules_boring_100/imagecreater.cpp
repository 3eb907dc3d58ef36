/*
 * Prunes BORING.XML for delivery and places the objects of the BORING folder on media of limited
 * size. createImageList walks the project tree, gathers what is to be delivered and keeps pointers
 * to the folders, the DTDs and BORING.XML; setImageData then takes the objects in that order,
 * appends image entries and lowers the rest of the current medium. The walk has to come first,
 * because the media breaks, the schema sizes and the BED DTD beside outlying borings draw on those
 * pointers. createXMLData stands apart and touches only the document.
 */
#include "rules/rules_boring_100/imagecreater.h"

#include <algorithm>

#include "core/masters/schemamaster.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnahascadreffile.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaschema.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/sxf/stepfilereader.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "platform/win/path.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_100 {

using brisco::IPelna;

namespace {

// The folder and place of a file that stands outside its kind's folder are the project's own.
void dropSavedFolders(XcsXmlNode node)
{
    // Only nodes below the one passed in are stripped, at any depth; the document element handed
    // over by createXMLData keeps its own attributes.
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
            continue;
        for (const char* name : {SAVED_FOLDER, SAVED_PLACE}) {
            if (child.hasAttribute(name))
                child.removeAttribute(name);
        }
        dropSavedFolders(child);
    }
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : IImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

bool ImageCreater::action(std::string&)
{
    return false;
}

std::vector<const char*> ImageCreater::projectOnlyElements()
{
    return {"unreg", "DATAfilepath", "LOGfilepath", "DRAfilepath", "boring_pic", "boring_test"};
}

// The first name deleteNode refuses ends the pruning, with the earlier names already removed. An
// exception gives false too, so after false the document may be pruned only in part.
bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        for (const char* name : projectOnlyElements()) {
            if (!deleteNode(document, name))
                return false;
        }
        dropSavedFolders(document->getDocument().getDocumentElement());
        deleteElement(document, BORING_XML);
        return true;
    } catch (...) {
        return false;
    }
}

unsigned ImageCreater::getXMLID()
{
    return BORING_XML;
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
    return BORING_SCHEMA;
}

// The search ends at the first match; the whole tree is walked only when the type is absent.
bool ImageCreater::searchFile(unsigned typeId)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(typeId, false);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext() != nullptr;
}

// LOG_FILE and DRA_FILE are not among these because createImageList has its own condition for
// them. Adding them here would bypass its main-node and relation tests.
std::vector<unsigned> ImageCreater::listedTypes()
{
    return {BORING_FOLDER, BORING_XML, BORING_DTD, DATA_FOLDER, BED_DTD, BED_FILE, LOG_FOLDER, DRA_FOLDER,
            PIC_FOLDER, PIC_FILE, TEST_FOLDER, TEST_FILE};
}

std::vector<unsigned> ImageCreater::folderTypes()
{
    return {BORING_FOLDER, DATA_FOLDER, LOG_FOLDER, DRA_FOLDER, PIC_FOLDER, TEST_FOLDER};
}

// These pointers are borrowed from the project tree. checkMediaSizeForSub, getSchemaVers and
// deliverBedDtdBeside depend on them, so a type that a media break must name needs a case here.
void ImageCreater::remember(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case BORING_FOLDER:
        m_boringFolder = object;
        break;
    case BORING_XML:
        m_boringXml = object;
        break;
    case BORING_DTD:
        m_boringDtd = object;
        break;
    case DATA_FOLDER:
        m_dataFolder = object;
        break;
    case BED_DTD:
        m_bedDtd = object;
        break;
    case LOG_FOLDER:
        m_logFolder = object;
        break;
    case DRA_FOLDER:
        m_draFolder = object;
        break;
    case PIC_FOLDER:
        m_picFolder = object;
        break;
    case TEST_FOLDER:
        m_testFolder = object;
        break;
    default:
        break;
    }
}

// Objects come out in the order of the tree walk, which becomes their order on the media. An
// exception answers false and may leave the list partly filled.
bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        // A single BED file anywhere in the project switches from the folders alone to the full
        // set of types, and also lets log and drawing files in.
        const bool anyBoring = searchFile(BED_FILE);
        const std::vector<unsigned> types = anyBoring ? listedTypes() : folderTypes();
        auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
        brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (!object)
                continue;
            const unsigned type = object->getType().pelnaID;
            if (std::find(types.begin(), types.end(), type) != types.end()) {
                remember(object);
                objects.push_back(object);
            } else if (anyBoring && (type == LOG_FILE || type == DRA_FILE) && object->getTreeMainRef() == node) {
                // A log is delivered from its main node, and only while it belongs to a boring.
                if (!object->hasRole(brisco::ROLE_RELATE)
                    || dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() > 0)
                    objects.push_back(object);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

// A file that fits exactly stays on the medium, since only a negative rest opens a new one. With a
// medium of 700 and a rest of 100, a size of 100 leaves 0; a size of 150 gives -50, so the rest
// becomes 700 - 150 = 550 and newMedium runs. The caller appends its own entry afterwards, which
// puts the file behind the new medium's folders.
void ImageCreater::charge(std::int64_t mediaSize, std::int64_t& rest, std::int64_t size,
                          const std::function<void()>& newMedium)
{
    rest -= size;
    if (rest < 0) {
        rest = mediaSize - size;
        newMedium();
    }
}

// The role is erased first so that, after the write, its presence tells of this run and not of an
// earlier one. A drawing that refers to no file ends with true and a reference size of 0, without
// being written.
bool ImageCreater::rewriteDrawing(IPelna* object, std::int64_t& referenceSize)
{
    if (object->hasRole(brisco::ROLE_HASCADREFFILE))
        object->eraseRole(brisco::ROLE_HASCADREFFILE);
    referenceSize = 0;
    veltro::STEPFileReader probe(object);
    if (!probe.isIncludeRefFile())
        return true;
    veltro::STEPFileReader writer(object);
    if (!writer.write())
        return false;
    if (object->hasRole(brisco::ROLE_HASCADREFFILE)) {
        const std::string source =
            dynamic_cast<brisco::PelnaHasCadRefFile&>(object->getRole(brisco::ROLE_HASCADREFFILE)).getRefOrgPath();
        if (!source.empty())
            referenceSize = getFileSize(source);
    }
    return true;
}

// SKIPPED leaves the list and the rest untouched and lets setImageData go on, while FAILED makes
// it give up the whole image. Both sizes are checked against a full medium before being charged,
// because charge itself would take a size above mediaSize and leave a negative rest.
ImageCreater::Delivery ImageCreater::deliverFile(brisco::ImageList& list, IPelna* object, std::int64_t mediaSize,
                                                 std::int64_t& rest, brisco::IMAGE_INFO* info, bool sxf,
                                                 const std::function<void()>& newMedium)
{
    const std::string path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
    if (!isFile(path, info->ignoreMissingFiles))
        return Delivery::SKIPPED;
    if (sxf) {
        std::int64_t referenceSize = 0;
        if (!rewriteDrawing(object, referenceSize))
            return Delivery::FAILED;
        if (!checkFileSize(object, mediaSize, referenceSize))
            return Delivery::FAILED;
        charge(mediaSize, rest, referenceSize, newMedium);
    }
    // Measured after the SXF step, so that a change the rewriting makes to the file at this path
    // is counted.
    const std::int64_t size = getFileSize(path);
    if (!checkFileSize(object, mediaSize, size))
        return Delivery::FAILED;
    charge(mediaSize, rest, size, newMedium);
    list.emplace_back(object, OBJECT);
    return Delivery::DELIVERED;
}

// Null when the file has no main node or that node has no parent; deliverBedDtdBeside and
// checkMediaSizeForSub both test for it.
IPelna* ImageCreater::folderOf(IPelna* file)
{
    brisco::TreeNode* node = file->getTreeMainRef();
    return node && node->getParentNode() ? node->getParentNode()->getReference() : nullptr;
}

// DATA is passed over because the BED_DTD case of setImageData lists the DTD there. Two BED files
// in the same outlying folder give one DTD entry, as the folder is noted when the first is met.
void ImageCreater::deliverBedDtdBeside(brisco::ImageList& list, IPelna* bed, std::int64_t mediaSize, std::int64_t& rest,
                                       std::int64_t size, const std::function<void()>& newMedium)
{
    IPelna* folder = folderOf(bed);
    if (!m_bedDtd || !folder || folder == m_dataFolder ||
        std::find(m_bedDtdFolders.begin(), m_bedDtdFolders.end(), folder) != m_bedDtdFolders.end())
        return;
    m_bedDtdFolders.push_back(folder);
    charge(mediaSize, rest, size, newMedium);
    list.emplace_back(m_bedDtd, OBJECT);
}

// Objects already placed stay in the list when a later one fails, so the list is complete only on
// true.
bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    // The noted folders belong to one image; left from an earlier run, they would keep the DTD
    // from being listed again.
    m_bedDtdFolders.clear();
    const bool withDtd = checkImageOption(info->optionIDs, OPTION_DTD);
    const bool withStyleSheet = checkImageOption(info->optionIDs, OPTION_STYLESHEET);
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        // Bound to the object of this pass, so a break opened while it is charged repeats the
        // folder of that object's type.
        auto newMedium = [&] { checkMediaSizeForSub(list, object); };
        switch (type) {
        case BORING_DTD:
            if (withDtd) {
                checkRestSize(list, mediaSize, rest, getSchemaFileSize());
                list.emplace_back(object, OBJECT);
            }
            // The style sheet has no object of its own in the list: its entry carries null and is
            // told apart by its type. It is reached only when the project has a BORING_DTD object.
            if (withStyleSheet) {
                checkRestSize(list, mediaSize, rest, getStyleSheetSize());
                list.emplace_back(nullptr, STYLESHEET);
            }
            break;
        case BORING_XML:
            checkRestSize(list, mediaSize, rest, getXMLFileSize());
            list.emplace_back(object, OBJECT);
            break;
        case BED_DTD:
            charge(mediaSize, rest, getBEDSchemaFileSize(object), newMedium);
            list.emplace_back(object, OBJECT);
            break;
        case BED_FILE:
            deliverBedDtdBeside(list, object, mediaSize, rest, getBEDSchemaFileSize(m_bedDtd), newMedium);
            if (deliverFile(list, object, mediaSize, rest, info, true, newMedium) == Delivery::FAILED)
                return false;
            break;
        case LOG_FILE:
        case DRA_FILE:
        case PIC_FILE:
        case TEST_FILE:
                    // Every file goes through the SXF step; only a drawing that refers to others changes.
            if (deliverFile(list, object, mediaSize, rest, info, true, newMedium) == Delivery::FAILED)
                return false;
            break;
        default:
            // Folders arrive here and are listed without lowering the rest.
            list.emplace_back(object, OBJECT);
            break;
        }
    }
    return true;
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_boringFolder, OBJECT);
    return true;
}

// The entries go in as marker, BORING folder, sub-folder, so that a parent precedes its child on
// the new medium.
bool ImageCreater::checkMediaSizeForSub(brisco::ImageList& list, IPelna* object)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_boringFolder, OBJECT);
    IPelna* folder = nullptr;
    switch (object->getType().pelnaID) {
    case BED_DTD:
        folder = m_dataFolder;
        break;
    case BED_FILE:
        // Taken from the file's own place in the tree, since a BED file may stand outside DATA;
        // the other kinds use the folder remembered for their type.
        folder = folderOf(object);
        break;
    case LOG_FILE:
        folder = m_logFolder;
        break;
    case DRA_FILE:
        folder = m_draFolder;
        break;
    case PIC_FILE:
        folder = m_picFolder;
        break;
    case TEST_FILE:
        folder = m_testFolder;
        break;
    default:
        break;
    }
    if (folder)
        list.emplace_back(folder, OBJECT);
    return true;
}

// Null until createImageList has met BORING.XML, and null when that object has no XML data role.
// masterFileSize then counts the schema and the style sheet as 0.
brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    if (!m_boringXml || !m_boringXml->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData&>(m_boringXml->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
}

// Both files are looked for in the folder of the current schema version's own path; the flag only
// chooses which name is joined to it.
std::int64_t ImageCreater::masterFileSize(bool styleSheet)
{
    brisco::SchemaVersions* schema = getSchemaVers();
    if (!schema || !schema->getCurVersion())
        return 0;
    const std::string name = styleSheet ? schema->getXSLName() : schema->getSchemaName();
    return getFileSize(pelna::path::join(pelna::path::parent(schema->getCurVersion()->getPath()), name));
}

std::int64_t ImageCreater::getSchemaFileSize()
{
    return masterFileSize(false);
}

std::int64_t ImageCreater::getStyleSheetSize()
{
    return masterFileSize(true);
}

// The schema comes from the object's own role, not from BORING.XML as in masterFileSize. A role of
// another class raises std::bad_cast, which also ends as 0.
std::int64_t ImageCreater::getBEDSchemaFileSize(IPelna* object)
{
    try {
        auto& role = dynamic_cast<brisco::PelnaSchema&>(object->getRole(brisco::ROLE_SCHEMA));
        brisco::SchemaVersions* schema = role.getSchemaMaster();
        if (!schema || !schema->getCurVersion())
            return 0;
        return getFileSize(
            pelna::path::join(pelna::path::parent(schema->getCurVersion()->getPath()), schema->getSchemaName()));
    } catch (...) {
        return 0;
    }
}

}  // namespace rules_boring_100
