/*
 * Prepares the cadastral kind for a delivery image in three steps that share the kind folder's
 * node, sought once and then kept. The management document is stripped of working elements and of
 * entries without files. The tree below the kind folder is then walked to list the folders and
 * files that go on the medium. When a file needs a new medium, its type decides which parent
 * folders are put on that medium again before it. A result folder is judged by its own files and,
 * for WORK, also by its DATA counterpart and the OTHRS results of its subdivision.
 */
#include "rules/rules_cadastre_hnb_200/imagecreater.h"

#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/masterdata.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindsection.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/imagecreater.h"
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
constexpr brisco::IMAGETYPE OBJECT = 2;
constexpr const char* NO_VALID_ENTRY =
    "有効な測量成果情報が１つも登録されていません。イメージの作成が出来ません。";

// The nodes are copied into a vector, so that a caller can remove elements while walking them
// without the node list changing under the loop.
std::vector<XcsXmlNode> elementsNamed(XcsXmlDOMDocument* document, const std::string& name)
{
    std::vector<XcsXmlNode> found;
    XcsXmlNodeList list = document->getDocument().getDocumentElement().getElementsByTagName(name);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

// The first object of the type below the node (the node included), main nodes only.
IPelna* firstBelow(TreeNode* node, unsigned type)
{
    // A null node gives null, so callers can pass a parent or kind folder that may not exist.
    if (!node)
        return nullptr;
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(node, true, &filter);
    TreeNode* found = walk.getNext();
    return found ? found->getReference() : nullptr;
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : KindImagePlacer(rule) {}

ImageCreater::~ImageCreater() = default;

rules_survey_100::KindImagePlacer::PlacedKind ImageCreater::placedKind()
{
    // The set of result file types starts empty and is filled with one type for each result kind.
    PlacedKind kind{KIND_SCHEMA, KIND_XML, KIND_DTD, {}};
    for (unsigned k = 0; k < RESULT_KINDS; ++k)
        kind.resultFiles.insert(resultFileOf(k));
    return kind;
}

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        // Each outcome is kept and judged only at the end, so a failed first deletion does not
        // keep the second one or the rest of the clean-up from running.
        const bool subdivisions = deleteNode(document, section::SUBDIVISION_INFO);
        const bool paths = deleteNode(document, section::PATH);
        std::vector<XcsXmlNode> entries = elementsNamed(document, section::ENTRY);
        if (!entries.empty()) {
            std::vector<XcsXmlNode> empty;
            // With three entries of which one has no files, listsEveryResult is asked about that
            // one, and a false answer ends the creation with the document's entries still in
            // place. With three of three empty it is not asked: all are removed and the message
            // below appears.
            for (const XcsXmlNode& entry : entries)
                if (entry.getElementsByTagName(section::FILE_ENTRY).getLength() == 0)
                    empty.push_back(entry);
            // Entries all without files give the message that no entry is left, below.
            if (empty.size() < entries.size() && !listsEveryResult(empty, section::RESULT_NAME))
                return false;
            // The parent of the first entry serves for all removals, so the entries must be
            // children of one element.
            XcsXmlNode parent = entries.front().getParentNode();
            for (XcsXmlNode& entry : empty)
                parent.removeChild(entry);
            // The document is searched again because the vector still holds the removed nodes.
            if (elementsNamed(document, section::ENTRY).empty()) {
                MessageBox(nullptr, NO_VALID_ENTRY, "", MB_OK);
                return false;
            }
        }
        deleteElement(document, KIND_XML);
        return subdivisions && paths;
    } catch (...) {
        return false;
    }
}

TreeNode* ImageCreater::getBaseNode()
{
    // The flag is separate from the pointer so that a search without result is remembered too. A
    // kind folder that appears after the first call is therefore not seen by this object.
    if (!m_baseNodeSought) {
        m_baseNode = findKindFolderNode();
        m_baseNodeSought = true;
    }
    return m_baseNode;
}

TreeNode* ImageCreater::getDataNode(TreeNode* workFolder)
{
    std::string path = surveykind::folderPathOf(workFolder->getReference());
    // Turns the WORK path into the DATA path, as "/K/WORK/A" into "/K/DATA/A". The search goes on
    // four characters further, behind the text just put in.
    for (std::size_t at = path.find("WORK"); at != std::string::npos; at = path.find("WORK", at + 4))
        path.replace(at, 4, "DATA");
    // The DATA folder stands beside the WORK folder, so the search has to start two levels above
    // the result folder.
    TreeNode* parent = workFolder->getParentNode();
    TreeNode* grandparent = parent ? parent->getParentNode() : nullptr;
    if (!grandparent)
        return nullptr;
    brisco::FindFolderFilter filter(path);
    brisco::NodeIterator walk(grandparent, true, &filter);
    return walk.getNext();
}

// Answers in two stages whether the OTHRS folder has a result for the subdivision of the given
// result folder. The record whose WORK path contains the folder's path gives the subdivision; then
// a record of the wanted type carrying that subdivision is looked up by name in the class master.
// A missing folder, an OTHRS folder without files, an unknown subdivision or a class master that
// does not open all give false.
bool ImageCreater::othrsResults(TreeNode* node, unsigned folderType, unsigned recordType, bool numberedOnly)
{
    TreeNode* parent = node->getParentNode();
    IPelna* othrs = firstBelow(parent ? parent->getParentNode() : nullptr, folderType);
    if (!othrs || !hasSeikaFile(othrs->getTreeMainRef()))
        return false;
    const std::string othrsPath = surveykind::folderPathOf(othrs);
    std::string ownPath = surveykind::folderPathOf(node->getReference());
    // The path elements are compared without the leading slash, so it is taken off here.
    ownPath = ownPath.empty() ? ownPath : ownPath.substr(1);
    std::string subdivision;
    brisco::RoleTypeFilter virtuals(brisco::ROLE_VIRTUALFILE);
    brisco::NodeIterator records(othrs->getTreeMainRef()->getParentNode(), true, &virtuals);
    for (TreeNode* at = records.getNext(); at; at = records.getNext()) {
        IPelna* record = at->getReference();
        // An empty path would be found in any text and so match the first record, which is why it
        // is excluded.
        if (record && vanto::DesignCommonFunction::getXMLSpecialData(record, WORK_PATH).find(ownPath) != std::string::npos &&
            !ownPath.empty()) {
            subdivision = vanto::DesignCommonFunction::getXMLSpecialData(record, SUBDIVISION);
            break;
        }
    }
    if (subdivision.empty())
        return false;
    brisco::PelnaIDFilter ofType(recordType, true);
    brisco::NodeIterator walk(othrs->getTreeMainRef(), true, &ofType);
    for (TreeNode* at = walk.getNext(); at; at = walk.getNext()) {
        IPelna* record = at->getReference();
        if (vanto::DesignCommonFunction::getXMLSpecialData(record, SUBDIVISION_INFO) != subdivision)
            continue;
        std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
        if (!classes)
            return false;
        std::vector<brisco::MasterData> items;
        classes->getMasterData(othrsPath, SurveyClassMasterOperator::SVY_LEVEL_4, items);
        // The record's name must be one of the level 4 class names below the OTHRS path. With
        // numberedOnly the regulation must also contain a "?", except in OTHRS_FOLDER, where the
        // name alone is enough.
        for (const brisco::MasterData& item : items) {
            if (itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME) == record->getName() &&
                (!numberedOnly || folderType == OTHRS_FOLDER ||
                 itemText(item, SurveyClassMasterOperator::SVY_REGULATION).find('?') != std::string::npos))
                return true;
        }
        return false;
    }
    return false;
}

bool ImageCreater::hasOtherFile(TreeNode* node, unsigned folderType, unsigned recordType)
{
    return othrsResults(node, folderType, recordType, false);
}

// Counts only results whose regulation has a "?" in it; for OTHRS_FOLDER it gives the same answer
// as hasOtherFile.
bool ImageCreater::hasDataOtherFile(TreeNode* node, unsigned folderType, unsigned recordType)
{
    return othrsResults(node, folderType, recordType, true);
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        TreeNode* base = getBaseNode();
        // A kind without a folder or without result files is no failure: the list stays empty and
        // the image goes on without it.
        if (!base || !hasSeikaFile(base))
            return true;
        brisco::NodeIterator walk(base, true, nullptr);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            IPelna* object = node->getReference();
            // An object can stand at several nodes through its relations. Only its main node
            // counts, otherwise it would be listed more than once.
            if (!object || object->getTreeMainRef() != node)
                continue;
            const unsigned type = object->getType().pelnaID;
            IPelna* parent = parentObject(object);
            const bool inGuidelineFolder = parent && parent->hasRole(brisco::ROLE_REGULATIONFOLDER);
            bool listed = false;
            if (type == KIND_FOLDER || type == WORK_FOLDER || type == DATA_FOLDER || type == OTHRS_FOLDER) {
                listed = hasSeikaFile(node);
            } else if (type == KIND_XML || type == KIND_DTD || isResultFile(type)) {
                listed = true;
            } else if (isWorkResultFolder(type)) {
                // A WORK result folder without files of its own is still listed when its DATA
                // folder has files or OTHRS holds results of its subdivision. The tests run in
                // that order and stop at the first hit, so the costly OTHRS search comes last.
                TreeNode* data = getDataNode(node);
                listed = inGuidelineFolder &&
                         (hasSeikaFile(node) || (data && hasSeikaFile(data)) || hasOtherFile(node, OTHRS_FOLDER, OTHRS_RECORD));
            } else if (isDataResultFolder(type)) {
                listed = inGuidelineFolder && hasSeikaFile(node);
            }
            if (listed)
                objects.push_back(object);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO*)
{
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    list.emplace_back(getBaseNode() ? getBaseNode()->getReference() : nullptr, OBJECT);
    return true;
}

void ImageCreater::repeatSurveyAndKind(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    // The order is that of the folders on the medium: the new medium, the SURVEY folder with its
    // files, then the kind folder with its own. The style sheet entries carry no object, so one
    // follows each of the two parts.
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    const bool dtd = checkImageOption(info->optionIDs, OPTION_DTD);
    const bool styleSheet = checkImageOption(info->optionIDs, OPTION_STYLESHEET);
    if (IPelna* spec = ::CommonFunction::getSpecFolder(rules_survey_100::SURVEY_FOLDER)) {
        list.emplace_back(spec, OBJECT);
        list.emplace_back(firstBelow(spec->getTreeMainRef(), rules_survey_100::SURVEY_XML), OBJECT);
        if (dtd)
            list.emplace_back(firstBelow(spec->getTreeMainRef(), rules_survey_100::SURVEY_DTD), OBJECT);
        if (styleSheet)
            list.emplace_back(nullptr, brisco::STYLE_SHEET);
    }
    TreeNode* base = getBaseNode();
    list.emplace_back(firstBelow(base, KIND_FOLDER), OBJECT);
    list.emplace_back(firstBelow(base, KIND_XML), OBJECT);
    if (dtd)
        list.emplace_back(firstBelow(base, KIND_DTD), OBJECT);
    if (styleSheet)
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
}

bool ImageCreater::checkMediaSizeForWorkSub(brisco::ImageList& list, IPelna* file, brisco::IMAGE_INFO* info)
{
    repeatSurveyAndKind(list, info);
    list.emplace_back(firstBelow(getBaseNode(), WORK_FOLDER), OBJECT);
    // Two levels up from the file, past its record, is the result folder. It is added after the
    // WORK folder that contains it.
    list.emplace_back(parentObject(parentObject(file)), OBJECT);
    return true;
}

bool ImageCreater::checkMediaSizeForDataSub(brisco::ImageList& list, IPelna* file, brisco::IMAGE_INFO* info)
{
    repeatSurveyAndKind(list, info);
    list.emplace_back(firstBelow(getBaseNode(), DATA_FOLDER), OBJECT);
    list.emplace_back(parentObject(parentObject(file)), OBJECT);
    return true;
}

bool ImageCreater::checkMediaSizeForOthrs(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    repeatSurveyAndKind(list, info);
    // No result folder follows here: the OTHRS folder is the last one repeated.
    list.emplace_back(firstBelow(getBaseNode(), OTHRS_FOLDER), OBJECT);
    return true;
}

bool ImageCreater::placesFile(IPelna* file, const std::string& path, brisco::IMAGE_INFO* info, bool&)
{
    return file->getType().pelnaID != OTHRS_FILE || isFile(path, info->ignoreMissingFiles);
}

void ImageCreater::openMediumFor(brisco::ImageList& list, IPelna* file, brisco::IMAGE_INFO* info)
{
    // Any type that is neither an OTHRS nor a WORK file is handled as a DATA file, so a new result
    // type has to be known to isWorkFile to get the WORK folders.
    const unsigned type = file->getType().pelnaID;
    if (type == OTHRS_FILE)
        checkMediaSizeForOthrs(list, info);
    else if (isWorkFile(type))
        checkMediaSizeForWorkSub(list, file, info);
    else
        checkMediaSizeForDataSub(list, file, info);
}

brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    IPelna* file = firstBelow(getBaseNode(), KIND_XML);
    if (!file || !file->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    // The cast is to a reference, so a role object of another class throws std::bad_cast instead
    // of giving null.
    return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA)).getSchemaMaster();
}

}  // namespace rules_cadastre_hnb_200
