/*
 * Decides what of the levelling folder goes into a delivery image. The management document is
 * first pruned of result entries without files, which can call the image off; the tree is then
 * judged node by node in placed, which for a WORK subfolder also looks at its DATA counterpart and
 * at the OTHRS results of its subdivision. The image list is filled in order, so a medium's
 * opening entries stand before what follows them. The version of the rule selects the path in each
 * of these steps.
 */
#include "rules/rules_level_100/imagecreater.h"

#include <cstddef>
#include <string>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/rules/imageinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/messagebox.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_level_100 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

constexpr brisco::IMAGETYPE PLACED = 2;
constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
const char* const NO_VALID_ENTRY = "有効な測量成果情報が１つも登録されていません。イメージの作成が出来ません。";

// Whether the folder stands directly in a guideline folder.
bool inGuidelineFolder(TreeNode* node)
{
    TreeNode* parent = node->getParentNode();
    return parent && parent->getReference() && parent->getReference()->hasRole(brisco::ROLE_REGULATIONFOLDER);
}

}  // namespace

bool ImageCreater::pruneResults(XcsXmlDOMDocument* document)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V100)
        return pruneCountedResults(document);
    std::vector<XcsXmlNode> empty;
    // Empty entries are only collected in this pass and removed later, so the index and the length
    // of the list stay valid while it is walked.
    XcsXmlNodeList entries = document->getDocument().getDocumentElement().getElementsByTagName(ENTRY_ELEMENT);
    for (int i = 0; i < entries.getLength(); ++i)
        if (entries.item(i).getElementsByTagName(FILE_RECORD_ELEMENT).getLength() == 0)
            empty.push_back(entries.item(i));
    // With five entries of which two are empty, left is 3 and listsEveryResult is asked; with all
    // five empty, or no entry at all, left is 0, that call is skipped and the message box appears.
    const std::size_t left = static_cast<std::size_t>(entries.getLength()) - empty.size();
    // Entries all without files give the message that no entry is left, below.
    if (left > 0 && !listsEveryResult(empty, RESULT_NAME_ELEMENT))
        return false;
    for (XcsXmlNode& entry : empty)
        entry.getParentNode().removeChild(entry);
    if (left == 0) {
        MessageBox(nullptr, NO_VALID_ENTRY, nullptr, MB_OK);
        return false;
    }
    return true;
}

bool ImageCreater::othrsHoldFilesOf(TreeNode* workSubfolder)
{
    // A cheap way out: when no file lies anywhere in OTHRS, neither of the two tree walks is
    // needed.
    IPelna* othrs = findIPelna(getBaseNode(), OTHRS_FOLDER, 0);
    if (!othrs || !hasSeikaFile(othrs->getTreeMainRef()))
        return false;
    // The subdivision whose WORK path names the folder, and its OTHRS result entries.
    std::string path = folderPathOf(workSubfolder->getReference());
    // The first character is dropped so that the path has the form in which the subdivision
    // records hold theirs.
    path = path.empty() ? path : path.substr(1);
    std::string subdivision;
    brisco::PelnaIDFilter records(SUBDIVISION_FILE, true);
    brisco::NodeIterator walk(getBaseNode(), true, &records);
    // The walk ends at the first matching record that has a name; a match with an empty name does
    // not stop it.
    for (TreeNode* at = walk.getNext(); at && subdivision.empty(); at = walk.getNext()) {
        if (vanto::DesignCommonFunction::getXMLSpecialData(at->getReference(), rules_survey_100::FOLDER_PATH) == path)
            subdivision = at->getReference()->getName();
    }
    if (subdivision.empty())
        return false;
    brisco::PelnaIDFilter entries(OTHRS_ENTRY, true);
    brisco::NodeIterator entryWalk(othrs->getTreeMainRef(), true, &entries);
    // OTHRS entries are tied to the subdivision by name alone, through their subdivision
    // information. An entry that matches but holds no file does not end the search, as a later one
    // may hold some.
    for (TreeNode* at = entryWalk.getNext(); at; at = entryWalk.getNext()) {
        if (vanto::DesignCommonFunction::getXMLSpecialData(at->getReference(), SUBDIVISION_INFO) == subdivision &&
            hasSeikaFile(at))
            return true;
    }
    return false;
}

bool ImageCreater::placed(TreeNode* node, unsigned type, bool results)
{
    // The order of the tests matters: 1.00 leaves at once, 2.00 then drops everything when the
    // kind has no results, and only after that are the subfolder rules reached, which 1.10 and
    // 2.00 share. In 1.10 the results flag is merely handed on to the base.
    const LevelVersion version = levelVersionOf(getIRule());
    if (version == LevelVersion::V100)
        return placedIn100(node, type, results);
    // 2.00 places nothing of a kind without a result file, and its folders only where one lies below.
    if (version == LevelVersion::V200 && !results)
        return false;
    if (version == LevelVersion::V200 &&
        (type == KIND_FOLDER || type == WORK_FOLDER || type == DATA_FOLDER || type == OTHRS_FOLDER))
        return hasSeikaFile(node);
    // Tested from the nearest to the farthest: the folder's own files, those of its DATA folder,
    // then the OTHRS results, which cost the walks. A folder outside a guideline folder is refused
    // whatever it holds.
    if (type == WORK_SUBFOLDER) {
        if (!inGuidelineFolder(node))
            return false;
        if (hasSeikaFile(node))
            return true;
        if (TreeNode* data = getDataNode(node); data && hasSeikaFile(data))
            return true;
        return othrsHoldFilesOf(node);
    }
    // Unlike a WORK subfolder, a DATA one counts by its own files only.
    if (type == DATA_SUBFOLDER)
        return inGuidelineFolder(node) && hasSeikaFile(node);
    return surveykind::ImageCreater::placed(node, type, results);
}

bool ImageCreater::placesFile(IPelna*, const std::string& path, brisco::IMAGE_INFO*, bool& ignore)
{
    return isFile(path, ignore);
}

void ImageCreater::appendKindManagement(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    // The management file is listed unconditionally, the DTD and the style sheet only when their
    // option is set; the style sheet has no object in the tree and is therefore listed with null.
    list.emplace_back(findIPelna(getBaseNode(), MANAGEMENT_FILE, 0), PLACED);
    if (checkImageOption(info->optionIDs, OPTION_DTD))
        list.emplace_back(findIPelna(getBaseNode(), MANAGEMENT_DTD, 0), PLACED);
    if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
}

void ImageCreater::appendSurveyPart(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    // A project without the SURVEY folder adds nothing, and the kind's part still follows.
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

void ImageCreater::openResultMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    if (levelVersionOf(getIRule()) != LevelVersion::V200) {
        surveykind::ImageCreater::openResultMedium(list, info);
        return;
    }
    // The medium mark has to come first, as the entries listed after it belong to the new medium;
    // the kind folder likewise precedes its management files.
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    appendSurveyPart(list, info);
    list.emplace_back(findIPelna(getBaseNode(), KIND_FOLDER, 0), PLACED);
    appendKindManagement(list, info);
}

}  // namespace rules_level_100
