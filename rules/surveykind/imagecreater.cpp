/*
 * Decides what of the kind goes onto the delivery image and in which order. createXMLData strips a
 * document of internal elements and of results without files; createImageList walks the tree from
 * the kind's folder and asks placed about each object; openMediumFor starts a new medium by
 * listing the folders that lead down to a file. The tree searches for the kind's objects begin at
 * the node that getBaseNode finds and keeps. The counted variants, pruneCountedResults and
 * placedIn100, go by written file counts and by stricter folder rules.
 */
#include "rules/surveykind/imagecreater.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/schemaversions.h"
#include "core/rules/imagefiles.h"
#include "core/runtime/hierarchymanager.h"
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
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/imagecreater.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace surveykind {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

// Marks a list item that carries an object, unlike NEW_MEDIUM, whose item carries none.
constexpr brisco::IMAGETYPE KIND_IMAGE_OBJECT = 2;
// Tells the user that no valid survey result is registered and that the image therefore cannot be
// made.
const char* const NO_VALID_RESULT =
    "有効な測量成果情報が１つも登録されていません。イメージの作成が出来ません。";
// Names of elements taken out of the document: the survey subdivision information and the file
// path.
const char* const SUBDIVISION_ONLY = "測量細区分情報";
const char* const PROJECT_PATH = "filepath";
// Element names as the documents spell them: the number of survey result files, the number of
// survey result kinds, and the survey result name.
const char* const FILE_COUNT_100 = "測量成果ファイル数";
const char* const KIND_COUNT_100 = "測量成果種類数";
const char* const PRUNED_RESULT_NAME = "測量成果名称";

// Copies the matches into a vector, so removing elements later cannot shift the positions a caller
// is going through.
std::vector<XcsXmlNode> kindElementsNamed(const XcsXmlNode& below, const std::string& name)
{
    std::vector<XcsXmlNode> found;
    XcsXmlNodeList list = below.getElementsByTagName(name);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

// Pre-order over the node's subtree, the node itself first; stops when `visit` answers false.
bool kindWalk(TreeNode* node, const std::function<bool(TreeNode*)>& visit)
{
    if (!visit(node))
        return false;
    // A false from below is handed up through all levels and ends the whole walk, not just this
    // branch. Siblings of the starting node are not visited.
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling())
        if (!kindWalk(child, visit))
            return false;
    return true;
}

// An object can be referred to by more than one node. Accepting just its main node makes a walk
// meet it once.
bool isKindMainNode(TreeNode* node)
{
    return node->getReference() && node->getReference()->getTreeMainRef() == node;
}

TreeNode* grandparentNodeOf(TreeNode* node)
{
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getParentNode() : nullptr;
}

std::string kindFirstText(const XcsXmlNode& element)
{
    const XcsXmlNode child = element.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

std::string replacedAll(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : KindImagePlacer(rule) {}

ImageCreater::~ImageCreater() = default;

const KindModel& ImageCreater::kind()
{
    return kindOf(getIRule());
}

rules_survey_100::KindImagePlacer::PlacedKind ImageCreater::placedKind()
{
    const KindModel& model = kind();
    return {model.schemaType, model.managementFile, model.managementDtd, model.resultFiles()};
}

bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        // A failed deletion does not stop the pruning; it is remembered and returned at the end. A
        // failed pruning returns at once, before the management file's element is deleted.
        const bool removed = deleteNode(document, SUBDIVISION_ONLY) && deleteNode(document, PROJECT_PATH);
        if (!pruneResults(document))
            return false;
        deleteElement(document, kind().managementFile);
        return removed;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::pruneResults(XcsXmlDOMDocument* document)
{
    const KindModel& model = kind();
    const XcsXmlNode top = document->getDocument();
    std::vector<XcsXmlNode> results = kindElementsNamed(top, model.resultElement);
    // A document without results is left alone and gives no message; the message below is for
    // results that were all pruned.
    if (results.empty())
        return true;
    std::vector<XcsXmlNode> empty;
    for (const XcsXmlNode& result : results)
        if (kindElementsNamed(result, model.resultFileElement).empty())
            empty.push_back(result);
    // Results all without files give the message that no result is left, below.
    if (empty.size() < results.size() && !listsEveryResult(empty, PRUNED_RESULT_NAME))
        return false;
    // Relies on the results being siblings, as they are all removed from the first one's parent.
    // With three results of which one lacks files, that one goes and the answer is true; if all
    // three lack files, the listing is skipped, all go, and the message ends the creation.
    XcsXmlNode parent = results.front().getParentNode();
    for (XcsXmlNode& result : empty)
        parent.removeChild(result);
    if (kindElementsNamed(top, model.resultElement).empty()) {
        MessageBox(nullptr, NO_VALID_RESULT, brisco::imagefiles::CAPTION, MB_OK);
        return false;
    }
    return true;
}

TreeNode* ImageCreater::getBaseNode()
{
    // A found node is kept for later calls, while an unsuccessful search is repeated the next
    // time.
    if (!m_baseNode) {
        auto* hierarchy = managerOf<brisco::HierarchyManager>();
        brisco::PelnaIDFilter filter(kind().kindFolder, true);
        brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
        m_baseNode = walk.getNext();
    }
    return m_baseNode;
}

IPelna* ImageCreater::findIPelna(TreeNode* node, unsigned typeId, int n)
{
    if (!node)
        return nullptr;
    IPelna* found = nullptr;
    int seen = 0;
    kindWalk(node, [&](TreeNode* at) {
        IPelna* object = at->getReference();
        // Because of the order of the tests, seen counts matching objects alone. n starts at 0, so
        // 1 gives the second match in pre-order.
        if (isKindMainNode(at) && object->getType().pelnaID == typeId && seen++ == n)
            found = object;
        return found == nullptr;
    });
    return found;
}

brisco::PelnaXmlData* ImageCreater::findPelnaXmlData(TreeNode* node, unsigned typeId, int n)
{
    return recordOf(findIPelna(node, typeId, n));
}

brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    brisco::PelnaXmlData* record = findPelnaXmlData(getBaseNode(), kind().managementFile, 0);
    return record ? record->getSchemaMaster() : nullptr;
}

TreeNode* ImageCreater::getDataNode(TreeNode* node)
{
    TreeNode* kindNode = grandparentNodeOf(node);
    if (!kindNode)
        return nullptr;
    // Finds the counterpart by path: for "/P/K/WORK/S" the folder "/P/K/DATA/S" is looked for
    // below the kind's node. The null check above also covers a null node, which is dereferenced
    // here.
    brisco::FindFolderFilter filter(replacedAll(folderPathOf(node->getReference()), "WORK", "DATA"));
    TreeNode* found = nullptr;
    kindWalk(kindNode, [&](TreeNode* at) {
        if (filter.isMatch(*at))
            found = at->getReference()->getTreeMainRef();
        return found == nullptr;
    });
    return found;
}

// By default a class master item must carry a question mark in its regulation to count in
// hasOtherFile; a kind answering false accepts the name alone.
bool ImageCreater::othrsNeedsMark() const
{
    return true;
}

// A kind answering false has its files placed without isFile being asked.
bool ImageCreater::asksForMissingFiles() const
{
    return true;
}

// Tells whether a sub-folder is needed because of an OTHRS result. It goes from the folder's path
// to the subdivision entry recording it, from that entry's subdivision to an OTHRS result naming
// it, and from the result's name to the class master. A link that is missing on the way gives
// false.
bool ImageCreater::hasOtherFile(TreeNode* node, unsigned othrsType, unsigned othrsEntryType)
{
    TreeNode* kindNode = grandparentNodeOf(node);
    IPelna* othrs = findIPelna(kindNode, othrsType, 0);
    if (!othrs || !hasSeikaFile(othrs->getTreeMainRef()))
        return false;
    const std::string subFolderPath = folderPathOf(node->getReference());

    std::string subdivision;
    brisco::RoleTypeFilter virtualFiles(brisco::ROLE_VIRTUALFILE);
    TreeNode* othrsParent = othrs->getTreeMainRef()->getParentNode();
    kindWalk(othrsParent, [&](TreeNode* at) {
        if (at == othrsParent || !virtualFiles.isMatch(*at))
            return true;
        IPelna* entry = at->getReference();
        // The recorded path has no leading slash, while folderPathOf gives one.
        if ("/" + vanto::DesignCommonFunction::getXMLSpecialData(entry, WORK_PATH) != subFolderPath)
            return true;
        subdivision = vanto::DesignCommonFunction::getXMLSpecialData(entry, SUBDIVISION);
        return false;
    });
    if (subdivision.empty())
        return false;

    IPelna* matched = nullptr;
    kindWalk(othrs->getTreeMainRef(), [&](TreeNode* at) {
        IPelna* object = at->getReference();
        if (isKindMainNode(at) && object->getType().pelnaID == othrsEntryType &&
            vanto::DesignCommonFunction::getXMLSpecialData(object, SUBDIVISION_INFO) == subdivision)
            matched = object;
        return matched == nullptr;
    });
    if (!matched)
        return false;

    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes;
    try {
        classes = rules_survey_100::openClassMaster();
    } catch (...) {
        return false;
    }
    if (!classes)
        return false;
    using Classes = rules_survey_100::SurveyClassMasterOperator;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(rules_survey_100::classPathOf(othrs), Classes::SVY_LEVEL_4, items);
    // The search goes on past an item of the right name without the mark, since a later item may
    // bear the same name with it.
    for (const brisco::MasterData& item : items) {
        if (item.getParam(Classes::SVY_CLASSNAME).toString() != matched->getName())
            continue;
        if (!othrsNeedsMark() || item.getParam(Classes::SVY_REGULATION).toString().find('?') != std::string::npos)
            return true;
    }
    return false;
}

bool ImageCreater::placed(TreeNode* node, unsigned type, bool results)
{
    const KindModel& model = kind();
    if (type == model.kindFolder || type == model.work.folder || type == model.data.folder ||
        type == model.othrs.folder || model.isResultFile(type))
        return true;
    // The management file and its DTD go along just when the kind has result files at all.
    if (type == model.managementFile || type == model.managementDtd)
        return results;
    if (!model.isSubFolder(type))
        return false;
    // Only a sub-folder right below its WORK or DATA folder: one nested in another is never placed.
    IPelna* parent = node->getParentNode() ? node->getParentNode()->getReference() : nullptr;
    const unsigned folder = model.isWorkSubFolder(type) ? model.work.folder : model.data.folder;
    if (!parent || parent->getType().pelnaID != folder)
        return false;
    if (model.isDataSubFolder(type))
        return hasSeikaFile(node);
    // A WORK sub-folder without files of its own is still placed when its DATA counterpart has
    // some or an OTHRS result calls for it.
    return hasSeikaFile(node) || hasSeikaFile(getDataNode(node)) ||
           hasOtherFile(node, model.othrs.folder, model.othrs.entry);
}

bool ImageCreater::pruneCountedResults(XcsXmlDOMDocument* document)
{
    const XcsXmlNode top = document->getDocument();
    XcsXmlNodeList details = top.getElementsByTagName(kind().resultElement);
    std::vector<XcsXmlNode> empty;
    int kept = 0;
    for (int i = 0; i < details.getLength(); ++i) {
        XcsXmlNode detail = details.item(i);
        XcsXmlNodeList counts = detail.getElementsByTagName(FILE_COUNT_100);
        const std::string count = counts.getLength() > 0 ? kindFirstText(counts.item(0)) : std::string();
        // A missing count element keeps the result; an empty one counts as zero. With counts of 3,
        // 0 and none at all, one result is listed as empty and two are kept.
        if (counts.getLength() > 0 && (count.empty() || count == "0"))
            empty.push_back(detail);
        else
            ++kept;
    }
    if (!listsEveryResult(empty, PRUNED_RESULT_NAME))
        return false;
    XcsXmlNodeList kinds = top.getElementsByTagName(KIND_COUNT_100);
    if (kinds.getLength() > 0) {
        XcsXmlNode element = kinds.item(0);
        XcsXmlNode text = element.getFirstChild();
        // An empty count element has no text node to overwrite, so one is created.
        if (text.isNull())
            element.appendChild(element.getOwner().createTextNode(std::to_string(kept)));
        else
            text.setValue(std::to_string(kept));
    }
    return true;
}

bool ImageCreater::placedIn100(TreeNode* node, unsigned type, bool results)
{
    const KindModel& model = kind();
    if (type == model.kindFolder || model.isResultFile(type))
        return true;
    if (type == model.managementFile || type == model.managementDtd)
        return results;
    // Stricter than placed, which takes the WORK folder unconditionally: here it needs a real file
    // below it, and the folders tested next need a result file.
    if (type == model.work.folder)
        return vanto::DesignCommonFunction::hasRealFile(node);
    if (type == model.work.subFolder || type == model.data.folder || type == model.data.subFolder ||
        type == model.othrs.folder)
        return hasSeikaFile(node);
    return false;
}

bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        TreeNode* base = getBaseNode();
        if (!base)
            return true;
        // Worked out once for the whole kind, since it decides about files that stand for the kind
        // and not for one folder. The walk is pre-order, so a folder is listed before its
        // contents.
        const bool results = hasSeikaFile(base);
        kindWalk(base, [&](TreeNode* node) {
            if (isKindMainNode(node) && placed(node, node->getReference()->getType().pelnaID, results))
                objects.push_back(node->getReference());
            return true;
        });
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::placesFile(IPelna* file, const std::string& path, brisco::IMAGE_INFO* info, bool&)
{
    return file->hasRole(brisco::ROLE_REALFILE) && (!asksForMissingFiles() || isFile(path, info->ignoreMissingFiles));
}

void ImageCreater::openMediumFor(brisco::ImageList& list, IPelna* file, brisco::IMAGE_INFO* info)
{
    const KindModel& model = kind();
    const unsigned type = file->getType().pelnaID;
    // A type belonging to neither WORK nor DATA is treated as OTHRS, which needs no object because
    // no sub-folder is listed there.
    if (model.folderOf(type) == &model.work)
        checkMediaSizeForWorkSub(list, file, info);
    else if (model.folderOf(type) == &model.data)
        checkMediaSizeForDataSub(list, file, info);
    else
        checkMediaSizeForOthrs(list, info);
}

// For a file in WORK or DATA this is the sub-folder: the result entry stands between the two.
IPelna* ImageCreater::grandparentOf(IPelna* object)
{
    TreeNode* node = grandparentNodeOf(object ? object->getTreeMainRef() : nullptr);
    return node ? node->getReference() : nullptr;
}

bool ImageCreater::checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO*)
{
    // The order matters: first the change of medium, then the folders from the top down, so that
    // each stands on the new medium before what it contains. No size is measured here.
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    list.emplace_back(findIPelna(getBaseNode(), kind().kindFolder, 0), KIND_IMAGE_OBJECT);
    return true;
}

// The three openers below start through this step, so a change here reaches WORK, DATA and OTHRS
// alike.
void ImageCreater::openResultMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    checkMediaSize(list, info);
}

bool ImageCreater::checkMediaSizeForWorkSub(brisco::ImageList& list, IPelna* object, brisco::IMAGE_INFO* info)
{
    // For a WORK file the list grows by four items: the new medium, the kind's folder, the WORK
    // folder and the file's sub-folder.
    openResultMedium(list, info);
    list.emplace_back(findIPelna(getBaseNode(), kind().work.folder, 0), KIND_IMAGE_OBJECT);
    list.emplace_back(grandparentOf(object), KIND_IMAGE_OBJECT);
    return true;
}

bool ImageCreater::checkMediaSizeForDataSub(brisco::ImageList& list, IPelna* object, brisco::IMAGE_INFO* info)
{
    openResultMedium(list, info);
    list.emplace_back(findIPelna(getBaseNode(), kind().data.folder, 0), KIND_IMAGE_OBJECT);
    list.emplace_back(grandparentOf(object), KIND_IMAGE_OBJECT);
    return true;
}

bool ImageCreater::checkMediaSizeForOthrs(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    openResultMedium(list, info);
    list.emplace_back(findIPelna(getBaseNode(), kind().othrs.folder, 0), KIND_IMAGE_OBJECT);
    return true;
}

}  // namespace surveykind
