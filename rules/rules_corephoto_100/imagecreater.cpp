#include "rules/rules_corephoto_100/imagecreater.h"

#include "core/masters/masterdata.h"
#include "core/masters/schemamaster.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/path.h"
#include "rules/rules_corephoto_100/assistfilereader.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_100 {

using brisco::IPelna;
using picsection::sameName;

namespace {

constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
constexpr brisco::IMAGETYPE NEW_MEDIUM = 0;
constexpr brisco::IMAGETYPE STYLESHEET = 1;
constexpr brisco::IMAGETYPE OBJECT = 2;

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

ImageCreater::ImageCreater(brisco::IRule* rule) : IImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

bool ImageCreater::action(std::string&)
{
    return false;
}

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
        if (!searchFile(PIC_FILE))
            return true;
        std::unique_ptr<brisco::SchemaMasterOperator> schema = getSchemaMasterOperator(PIC_FILE);
        if (!schema || !schema->initData())
            return false;
        const std::string fileItem =
            schema->getSpecialElement(SPECIAL_FILE_NAME).getParam(brisco::SchemaMasterOperator::SCM_NAME).toString();
        while (removeUnnamedRecord(document, fileItem)) {
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::removeUnnamedRecord(XcsXmlDOMDocument* document, const std::string& fileItem)
{
    XcsXmlNode node = document->getDocument().getDocumentElement();
    while (!node.isNull()) {
        if (node.getNodeType() == XcsXmlNode::TEXT_NODE) {
            const XcsXmlNode parent = node.getParentNode();
            node = parent.isNull() ? XcsXmlNode() : parent.getNextSibling();
            continue;
        }
        const std::string name = node.getValue();
        if (sameName(name, PIC_RECORD_ELEMENT)) {
            const XcsXmlNode item = picsection::firstNamed(node, fileItem.c_str());
            if (!item.isNull() && picsection::textOf(item).empty()) {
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

std::unique_ptr<brisco::SchemaMasterOperator> ImageCreater::getSchemaMasterOperator(unsigned typeId)
{
    IPelna* object = firstMainObject(picHierarchy()->getRoot(), typeId);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    brisco::SchemaVersions* schema =
        dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
    return schema ? std::make_unique<brisco::SchemaMasterOperator>(schema, false) : nullptr;
}

unsigned ImageCreater::getXMLID()
{
    return PIC_RECORD;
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
    return PIC_SCHEMA;
}

bool ImageCreater::searchFile(unsigned typeId)
{
    brisco::PelnaIDFilter filter(typeId, false);
    brisco::NodeIterator walk(picHierarchy()->getRoot(), true, &filter);
    return walk.getNext() != nullptr;
}

IPelna* ImageCreater::getIPelna(IPelna* start, unsigned typeId)
{
    return start ? firstMainObject(start->getTreeMainRef(), typeId) : nullptr;
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        const bool anyPhoto = searchFile(PIC_FILE);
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
                if (anyPhoto) {
                    m_pManageFile = object;
                    objects.push_back(object);
                }
                break;
            case PIC_SCHEMA_FILE:
                if (anyPhoto) {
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
        case PIC_SCHEMA_FILE:
            if (withDtd) {
                account(list, mediaSize, rest, getSchemaFileSize(), info);
                list.emplace_back(object, OBJECT);
            }
            if (withStyleSheet) {
                account(list, mediaSize, rest, getStyleSheetSize(), info);
                list.emplace_back(nullptr, STYLESHEET);
            }
            break;
        case PIC_RECORD:
            account(list, mediaSize, rest, getXMLFileSize(), info);
            list.emplace_back(object, OBJECT);
            break;
        case PIC_FILE: {
            const std::string path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            if (!isFile(path, info->ignoreMissingFiles))
                break;
            const std::int64_t size = getFileSize(path);
            if (!checkFileSize(object, mediaSize, size))
                return false;
            account(list, mediaSize, rest, size, info);
            list.emplace_back(object, OBJECT);
            break;
        }
        default:
            list.emplace_back(object, OBJECT);
            break;
        }
    }
    return true;
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list)
{
    list.emplace_back(nullptr, NEW_MEDIUM);
    list.emplace_back(m_pFolder, OBJECT);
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

}  // namespace rules_corephoto_100
