/*
 * Builds the list of entries from which a sub-folder is written to its media, keeping count of the
 * space left. setImageData walks the folder's objects and calls account for each sized item before
 * adding its entry, so a new-medium entry lands in front of the item that did not fit. Depending
 * on repeatsGuidelineFolder, account leaves the break to the base class or writes the opening
 * entries of the new medium itself. The sizes of DTD and style sheet come from the schema master
 * of the management file.
 */
#include "rules/rules_soiltest_100/subfolderimagecreater.h"

#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "platform/win/path.h"
#include "rules/rules_soiltest_100/guidelinefolder.h"

namespace rules_soiltest_100 {

using brisco::IPelna;

namespace {

constexpr unsigned SUB_OPTION_DTD = 1;
constexpr unsigned SUB_OPTION_STYLESHEET = 2;
constexpr brisco::IMAGETYPE SUB_OBJECT = 2;
constexpr unsigned GUIDELINE_FOLDER = 5000;
constexpr unsigned GUIDELINE_XML = 5001;
constexpr unsigned GUIDELINE_DTD = 5002;

brisco::HierarchyManager* subFolderHierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

}  // namespace

// The types are kept by reference, so the structure passed in must outlive this object; a
// temporary would not do.
SubFolderImageCreater::SubFolderImageCreater(brisco::IRule* rule, const SubFolderTypes& types)
    : IImageCreater(rule), m_types(types)
{
}

SubFolderImageCreater::~SubFolderImageCreater() = default;

bool SubFolderImageCreater::action(std::string&)
{
    return false;
}

unsigned SubFolderImageCreater::getXMLID()
{
    return m_types.record;
}

bool SubFolderImageCreater::remakeXML()
{
    return false;
}

bool SubFolderImageCreater::remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned)
{
    return false;
}

unsigned SubFolderImageCreater::getSchemaType()
{
    return m_types.schemaType;
}

// A subclass that returns true here switches account to the break that repeats the upper folder.
bool SubFolderImageCreater::repeatsGuidelineFolder()
{
    return false;
}

// Looks through the whole tree of the active product, not just this folder.
bool SubFolderImageCreater::searchFile(unsigned typeId)
{
    brisco::PelnaIDFilter filter(typeId, false);
    brisco::NodeIterator walk(subFolderHierarchy()->getRoot(), true, &filter);
    return walk.getNext() != nullptr;
}

// Null also comes back when the start object is null or has no main node in the tree.
IPelna* SubFolderImageCreater::getIPelna(IPelna* start, unsigned typeId)
{
    brisco::TreeNode* top = start ? start->getTreeMainRef() : nullptr;
    if (!top)
        return nullptr;
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(top, true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

void SubFolderImageCreater::account(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                    std::int64_t size, brisco::IMAGE_INFO* info)
{
    if (!repeatsGuidelineFolder()) {
        checkRestSize(list, mediaSize, rest, size);
        return;
    }
    // With a medium of 700, 100 left and a size of 150, rest falls to -50, is set to 550 and a new
    // medium begins. A size equal to what is left brings rest to 0 and still fits.
    rest -= size;
    if (rest < 0) {
        rest = mediaSize - size;
        breakWithGuidelineFolder(list, info);
    }
}

void SubFolderImageCreater::breakWithGuidelineFolder(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    // Entries with a null object, here and for the style sheet, are told apart by their kind
    // alone.
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    const bool withDtd = checkImageOption(info->optionIDs, SUB_OPTION_DTD);
    const bool withStyleSheet = checkImageOption(info->optionIDs, SUB_OPTION_STYLESHEET);
    // If no guideline folder is found above, the new medium opens with this folder's own entries.
    if (IPelna* folder = guidelineFolderAbove(GUIDELINE_FOLDER)) {
        list.emplace_back(folder, SUB_OBJECT);
        list.emplace_back(getIPelna(folder, GUIDELINE_XML), SUB_OBJECT);
        if (withDtd)
            list.emplace_back(getIPelna(folder, GUIDELINE_DTD), SUB_OBJECT);
        if (withStyleSheet)
            list.emplace_back(nullptr, brisco::STYLE_SHEET);
    }
    // These members start as null and nothing in this class sets them, so a subclass must have
    // filled them before a medium can break.
    list.emplace_back(m_pFolder, SUB_OBJECT);
    list.emplace_back(m_pManageFile, SUB_OBJECT);
    if (withDtd)
        list.emplace_back(m_pSchemaFile, SUB_OBJECT);
    if (withStyleSheet)
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
}

// On false the entries added so far stay in the list, and rest keeps what they took.
bool SubFolderImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                         brisco::IMAGE_INFO* info)
{
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    const bool withDtd = checkImageOption(info->optionIDs, SUB_OPTION_DTD);
    const bool withStyleSheet = checkImageOption(info->optionIDs, SUB_OPTION_STYLESHEET);
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        if (type == m_types.schemaFile) {
            if (withDtd) {
                account(list, mediaSize, rest, getSchemaFileSize(), info);
                list.emplace_back(object, SUB_OBJECT);
            }
            // The style sheet has no object in the tree, so it takes its place at the DTD's turn,
            // even when the DTD itself is not chosen.
            if (withStyleSheet) {
                account(list, mediaSize, rest, getStyleSheetSize(), info);
                list.emplace_back(nullptr, brisco::STYLE_SHEET);
            }
        } else if (type == m_types.record) {
            account(list, mediaSize, rest, getXMLFileSize(), info);
            list.emplace_back(object, SUB_OBJECT);
        } else if (type == m_types.file) {
            const std::string path =
                dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            // A skipped file takes no space and gets no entry.
            if (!isFile(path, info->ignoreMissingFiles))
                continue;
            const std::int64_t size = getFileSize(path);
            // The check is given the size of the whole medium, not what is left, because a new
            // medium cannot help a file larger than that.
            if (!checkFileSize(object, mediaSize, size))
                return false;
            account(list, mediaSize, rest, size, info);
            list.emplace_back(object, SUB_OBJECT);
        } else {
            // Other types, such as the folder itself, are listed without taking space.
            list.emplace_back(object, SUB_OBJECT);
        }
    }
    return true;
}

// Null when the management file is not set or carries no record; masterFileSize then counts the
// file as 0.
brisco::SchemaVersions* SubFolderImageCreater::getSchemaVers()
{
    if (!m_pManageFile || !m_pManageFile->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData&>(m_pManageFile->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
}

std::int64_t SubFolderImageCreater::masterFileSize(bool styleSheet)
{
    brisco::SchemaVersions* schema = getSchemaVers();
    if (!schema || !schema->getCurVersion())
        return 0;
    const std::string name = styleSheet ? schema->getXSLName() : schema->getSchemaName();
    // The DTD or style sheet is looked up beside the file of the current schema version: a version
    // path "m/v/a" and the name "b" give "m/v/b".
    return getFileSize(pelna::path::join(pelna::path::parent(schema->getCurVersion()->getPath()), name));
}

std::int64_t SubFolderImageCreater::getSchemaFileSize()
{
    return masterFileSize(false);
}

std::int64_t SubFolderImageCreater::getStyleSheetSize()
{
    return masterFileSize(true);
}

}  // namespace rules_soiltest_100
