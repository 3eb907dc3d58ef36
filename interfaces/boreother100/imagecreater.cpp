#include "interfaces/boreother100/imagecreater.h"

#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/boreother100/othrtypes.h"
#include "platform/win/path.h"

namespace rules_boreother_100 {

using brisco::IPelna;

namespace {

constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
constexpr brisco::IMAGETYPE STYLESHEET_ENTRY = 1;
constexpr brisco::IMAGETYPE OBJECT_ENTRY = 2;

brisco::HierarchyManager* othrsHierarchy()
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
        if (!deleteNode(document, "filepath"))
            return false;
        deleteElement(document, OTHRS_RECORD);
        return true;
    } catch (...) {
        return false;
    }
}

unsigned ImageCreater::getXMLID()
{
    return OTHRS_RECORD;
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
    return OTHRS_SCHEMA;
}

bool ImageCreater::searchFile(unsigned typeId)
{
    brisco::PelnaIDFilter filter(typeId, false);
    brisco::NodeIterator walk(othrsHierarchy()->getRoot(), true, &filter);
    return walk.getNext() != nullptr;
}

IPelna* ImageCreater::getIPelna(IPelna* start, unsigned typeId)
{
    brisco::TreeNode* top = start ? start->getTreeMainRef() : nullptr;
    if (!top)
        return nullptr;
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator walk(top, true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        if (!searchFile(OTHRS_FILE))
            return true;
        brisco::NodeIterator walk(othrsHierarchy()->getRoot(), true, nullptr);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            if (!object)
                continue;
            switch (object->getType().pelnaID) {
            case OTHRS_FOLDER:
                m_pFolder = object;
                objects.push_back(object);
                break;
            case OTHRS_RECORD:
                m_pManageFile = object;
                objects.push_back(object);
                break;
            case OTHRS_SCHEMA_FILE:
                m_pSchemaFile = object;
                objects.push_back(object);
                break;
            case OTHRS_FILE:
                // Delivered wherever it shows, also in sub-folders.
                objects.push_back(object);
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

void ImageCreater::account(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest, std::int64_t size,
                           brisco::IMAGE_INFO*)
{
    checkRestSize(list, mediaSize, rest, size);
}

bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    const bool withDtd = checkImageOption(info->optionIDs, OPTION_DTD);
    const bool withStyleSheet = checkImageOption(info->optionIDs, OPTION_STYLESHEET);
    for (IPelna* object : objects) {
        switch (object->getType().pelnaID) {
        case OTHRS_SCHEMA_FILE:
            if (withDtd) {
                account(list, mediaSize, rest, getSchemaFileSize(), info);
                list.emplace_back(object, OBJECT_ENTRY);
            }
            if (withStyleSheet) {
                account(list, mediaSize, rest, getStyleSheetSize(), info);
                list.emplace_back(nullptr, STYLESHEET_ENTRY);
            }
            break;
        case OTHRS_RECORD:
            account(list, mediaSize, rest, getXMLFileSize(), info);
            list.emplace_back(object, OBJECT_ENTRY);
            break;
        case OTHRS_FILE: {
            const std::string path =
                dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            if (!isFile(path, info->ignoreMissingFiles))
                break;
            const std::int64_t size = getFileSize(path);
            if (!checkFileSize(object, mediaSize, size))
                return false;
            account(list, mediaSize, rest, size, info);
            list.emplace_back(object, OBJECT_ENTRY);
            break;
        }
        default:
            list.emplace_back(object, OBJECT_ENTRY);
            break;
        }
    }
    return true;
}

bool ImageCreater::checkMediaSize(brisco::ImageList&)
{
    return true;
}

brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    if (!m_pManageFile || !m_pManageFile->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData&>(m_pManageFile->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
}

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

}  // namespace rules_boreother_100
