#include "rules/rules_level_100/imagecreater.h"

#include <string>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/schemaversions.h"
#include "core/masters/imaster.h"
#include "core/rules/imageinfo.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/imagecreater.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_level_100 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr brisco::IMAGETYPE PLACED = 2;
constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
const char* const NO_VALID_ENTRY = "有効な測量成果情報が１つも登録されていません。イメージの作成が出来ません。";

std::vector<XcsXmlNode> elementsNamed(XcsXmlDOMDocument* document, const std::string& name)
{
    std::vector<XcsXmlNode> found;
    XcsXmlNodeList list = document->getDocument().getDocumentElement().getElementsByTagName(name);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : KindImagePlacer(rule) {}

ImageCreater::~ImageCreater() = default;

rules_survey_100::KindImagePlacer::PlacedKind ImageCreater::placedKind()
{
    return {SCHEMA_TYPE, MANAGEMENT_FILE, MANAGEMENT_DTD, {WORK_FILE, DATA_FILE, OTHRS_FILE}};
}

TreeNode* ImageCreater::getBaseNode()
{
    if (!m_baseNode) {
        auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
        brisco::PelnaIDFilter filter(KIND_FOLDER, true);
        brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
        m_baseNode = walk.getNext();
    }
    return m_baseNode;
}

IPelna* ImageCreater::findIPelna(TreeNode* node, unsigned type, int n)
{
    if (!node)
        return nullptr;
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(node, true, &filter);
    for (TreeNode* at = walk.getNext(); at; at = walk.getNext()) {
        if (n-- == 0)
            return at->getReference();
    }
    return nullptr;
}

TreeNode* ImageCreater::getDataNode(TreeNode* workSubfolder)
{
    std::string path = folderPathOf(workSubfolder->getReference());
    for (std::size_t at = path.find("WORK"); at != std::string::npos; at = path.find("WORK", at + 4))
        path.replace(at, 4, "DATA");
    TreeNode* parent = workSubfolder->getParentNode();
    TreeNode* kind = parent ? parent->getParentNode() : nullptr;
    if (!kind)
        return nullptr;
    brisco::PelnaIDFilter filter(DATA_SUBFOLDER, true);
    brisco::NodeIterator walk(kind, true, &filter);
    for (TreeNode* at = walk.getNext(); at; at = walk.getNext()) {
        if (folderPathOf(at->getReference()) == path)
            return at;
    }
    return nullptr;
}

bool ImageCreater::hasOtherFile(TreeNode* workSubfolder, unsigned othrsFolderType, unsigned othrsEntryType)
{
    IPelna* othrs = findIPelna(getBaseNode(), othrsFolderType, 0);
    if (!othrs || !hasSeikaFile(othrs->getTreeMainRef()))
        return false;
    // The subdivision whose WORK path names the folder, and its OTHRS result entries.
    std::string path = folderPathOf(workSubfolder->getReference());
    path = path.empty() ? path : path.substr(1);
    std::string subdivision;
    brisco::PelnaIDFilter records(SUBDIVISION_FILE, true);
    brisco::NodeIterator walk(getBaseNode(), true, &records);
    for (TreeNode* at = walk.getNext(); at && subdivision.empty(); at = walk.getNext()) {
        if (vanto::DesignCommonFunction::getXMLSpecialData(at->getReference(), rules_survey_100::FOLDER_PATH) == path)
            subdivision = at->getReference()->getName();
    }
    if (subdivision.empty())
        return false;
    brisco::PelnaIDFilter entries(othrsEntryType, true);
    brisco::NodeIterator entryWalk(othrs->getTreeMainRef(), true, &entries);
    for (TreeNode* at = entryWalk.getNext(); at; at = entryWalk.getNext()) {
        if (vanto::DesignCommonFunction::getXMLSpecialData(at->getReference(), SUBDIVISION_INFO) == subdivision &&
            hasSeikaFile(at))
            return true;
    }
    return false;
}

bool ImageCreater::chosen(TreeNode* node, bool hasResults)
{
    IPelna* object = node->getReference();
    const unsigned type = object->getType().pelnaID;
    const LevelVersion version = levelVersionOf(getIRule());
    const bool parentGuideline = [node] {
        TreeNode* parent = node->getParentNode();
        return parent && parent->getReference() && parent->getReference()->hasRole(brisco::ROLE_REGULATIONFOLDER);
    }();
    switch (type) {
    case KIND_FOLDER: return version != LevelVersion::V200 || hasResults;
    case MANAGEMENT_FILE:
    case MANAGEMENT_DTD: return hasResults;
    case WORK_FOLDER:
        if (version == LevelVersion::V100)
            return vanto::DesignCommonFunction::hasRealFile(node);
        return version == LevelVersion::V110 || hasSeikaFile(node);
    case DATA_FOLDER:
    case OTHRS_FOLDER: return version == LevelVersion::V110 || hasSeikaFile(node);
    case WORK_SUBFOLDER:
        if (version == LevelVersion::V100)
            return hasSeikaFile(node);
        if (!parentGuideline)
            return false;
        if (hasSeikaFile(node))
            return true;
        if (TreeNode* data = getDataNode(node); data && hasSeikaFile(data))
            return true;
        return hasOtherFile(node, OTHRS_FOLDER, OTHRS_ENTRY);
    case DATA_SUBFOLDER:
        return version == LevelVersion::V100 ? hasSeikaFile(node) : parentGuideline && hasSeikaFile(node);
    default: return isResultFile(type);
    }
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        TreeNode* base = getBaseNode();
        if (!base)
            return true;
        const bool hasResults = hasSeikaFile(base);
        if (levelVersionOf(getIRule()) == LevelVersion::V200 && !hasResults)
            return true;
        brisco::NodeIterator walk(base, true, nullptr);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            // A related object shown again below its partner is placed at its own node.
            if (!object || node != object->getTreeMainRef() || !isLevelObject(object->getType().pelnaID))
                continue;
            if (chosen(node, hasResults))
                objects.push_back(object);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::placesFile(IPelna*, const std::string& path, brisco::IMAGE_INFO*, bool& ignore)
{
    return isFile(path, ignore);
}

void ImageCreater::openMediumFor(brisco::ImageList& list, IPelna* file, brisco::IMAGE_INFO* info)
{
    const unsigned type = file->getType().pelnaID;
    if (type == WORK_FILE)
        checkMediaSizeForWorkSub(list, file, info);
    else if (type == DATA_FILE)
        checkMediaSizeForDataSub(list, file, info);
    else
        checkMediaSizeForOthrs(list, info);
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO*)
{
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    list.emplace_back(findIPelna(getBaseNode(), KIND_FOLDER, 0), PLACED);
    return true;
}

void ImageCreater::appendKindManagement(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    list.emplace_back(findIPelna(getBaseNode(), MANAGEMENT_FILE, 0), PLACED);
    if (checkImageOption(info->optionIDs, OPTION_DTD))
        list.emplace_back(findIPelna(getBaseNode(), MANAGEMENT_DTD, 0), PLACED);
    if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
}

void ImageCreater::appendSurveyPart(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    IPelna* folder = CommonFunction::getSpecFolder(rules_survey_100::SURVEY_FOLDER);
    if (!folder)
        return;
    list.emplace_back(folder, PLACED);
    list.emplace_back(findIPelna(folder->getTreeMainRef(), rules_survey_100::SURVEY_XML, 0), PLACED);
    if (checkImageOption(info->optionIDs, OPTION_DTD))
        list.emplace_back(findIPelna(folder->getTreeMainRef(), rules_survey_100::SURVEY_DTD, 0), PLACED);
    if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
}

bool ImageCreater::subFolderStep(brisco::ImageList& list, IPelna* file, unsigned folderType, brisco::IMAGE_INFO* info)
{
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    const bool twoHundred = levelVersionOf(getIRule()) == LevelVersion::V200;
    if (twoHundred)
        appendSurveyPart(list, info);
    list.emplace_back(findIPelna(getBaseNode(), KIND_FOLDER, 0), PLACED);
    if (twoHundred)
        appendKindManagement(list, info);
    list.emplace_back(findIPelna(getBaseNode(), folderType, 0), PLACED);
    if (file && folderType != OTHRS_FOLDER)
        list.emplace_back(parentOf(parentOf(file)), PLACED);
    return true;
}

bool ImageCreater::checkMediaSizeForWorkSub(brisco::ImageList& list, IPelna* file, brisco::IMAGE_INFO* info)
{
    return subFolderStep(list, file, WORK_FOLDER, info);
}

bool ImageCreater::checkMediaSizeForDataSub(brisco::ImageList& list, IPelna* file, brisco::IMAGE_INFO* info)
{
    return subFolderStep(list, file, DATA_FOLDER, info);
}

bool ImageCreater::checkMediaSizeForOthrs(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    return subFolderStep(list, nullptr, OTHRS_FOLDER, info);
}

brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    brisco::PelnaXmlData* record = recordOf(findIPelna(getBaseNode(), MANAGEMENT_FILE, 0));
    return record ? record->getSchemaMaster() : nullptr;
}

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        const bool subdivisionsRemoved = deleteNode(document, SUBDIVISION_INFO_ELEMENT);
        const bool pathsRemoved = deleteNode(document, FILE_PATH_ELEMENT);
        const bool removed = subdivisionsRemoved && pathsRemoved;
        if (levelVersionOf(getIRule()) == LevelVersion::V100) {
            std::vector<XcsXmlNode> entries = elementsNamed(document, ENTRY_ELEMENT_100);
            std::size_t left = entries.size();
            for (auto at = entries.rbegin(); at != entries.rend(); ++at) {
                XcsXmlNodeList counts = at->getElementsByTagName(FILE_COUNT_ELEMENT_100);
                if (counts.getLength() == 0)
                    continue;
                const std::string count = textOf(counts.item(0));
                if (count.empty() || count == "0") {
                    at->getParentNode().removeChild(*at);
                    --left;
                }
            }
            std::vector<XcsXmlNode> kinds = elementsNamed(document, KIND_COUNT_ELEMENT_100);
            if (!kinds.empty()) {
                XcsXmlNode text = kinds.front().getFirstChild();
                if (text.isNull())
                    kinds.front().appendChild(document->getDocument().createTextNode(std::to_string(left)));
                else
                    text.setValue(std::to_string(left));
            }
        } else {
            std::size_t left = 0;
            for (XcsXmlNode& entry : elementsNamed(document, ENTRY_ELEMENT)) {
                if (entry.getElementsByTagName(FILE_RECORD_ELEMENT).getLength() == 0)
                    entry.getParentNode().removeChild(entry);
                else
                    ++left;
            }
            if (left == 0) {
                MessageBox(nullptr, NO_VALID_ENTRY, nullptr, MB_OK);
                return false;
            }
        }
        deleteElement(document, MANAGEMENT_FILE);
        return removed;
    } catch (...) {
        return false;
    }
}

}  // namespace rules_level_100
