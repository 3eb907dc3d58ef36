/*
 * Prepares one kind's share of a delivery image in two independent passes. createXMLData strips
 * elements from the management XML and checks its records for files, by one route for 1.00 and
 * another for later versions. setImageData gets the objects to deliver from createImageList, which
 * walks the kind folder and asks listed about each node, and then appends them to the image list,
 * starting a new medium when the remaining capacity runs out. Both passes take type IDs and
 * version flags from the rule, and tree lookups start from the kind folder cached in m_baseNode.
 */
#include "rules/rules_topo_100/imagecreater.h"

#include <cstddef>
#include <memory>
#include <set>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/imagefiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnafolder.h"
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
#include "rules/rules_survey_100/surveytypes.h"
#include "rules/rules_topo_100/sequenceoperator.h"
#include "rules/rules_topo_100/topotree.h"
#include "rules/rules_topo_100/topotypes.h"

namespace rules_topo_100 {

using brisco::IPelna;
using brisco::TreeNode;
using vanto::DesignCommonFunction;

namespace {

constexpr unsigned OPTION_DTD = 1;
constexpr unsigned OPTION_STYLESHEET = 2;
// The type of entries that stand for a tree object; style sheets and medium breaks are entered
// with a null object and a type of their own.
constexpr brisco::IMAGETYPE OBJECT = 2;
const char* const NO_VALID_RECORD = "有効な測量成果情報が１つも登録されていません。イメージの作成が出来ません。";
const char* const RESULT_NAME_ELEMENT = "測量成果名称";

// Collects the nodes into a vector before anything is changed, so pruneRecords can remove records
// while it loops over them. A document without a root gives an empty vector.
std::vector<XcsXmlNode> elementsNamed(XcsXmlDOMDocument* document, const std::string& name)
{
    std::vector<XcsXmlNode> found;
    XcsXmlNode root = document->getDocument().getDocumentElement();
    if (root.isNull())
        return found;
    // getElementsByTagName covers only descendants, so a root bearing the name has to be added
    // separately.
    if (root.getValue() == name)
        found.push_back(root);
    XcsXmlNodeList list = root.getElementsByTagName(name);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

bool holds(const XcsXmlNode& node, const std::string& name)
{
    return node.getElementsByTagName(name).getLength() > 0;
}

// Reads only the first child. An element without children gives an empty string, which
// pruneOneHundred treats like a count of "0".
std::string textOf(const XcsXmlNode& element)
{
    XcsXmlNode text = element.getFirstChild();
    return text.isNull() ? std::string() : text.getValue();
}

// Accepts a null node and the root, giving null for both, so callers need a single null check on
// the result.
IPelna* parentObject(TreeNode* node)
{
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : KindImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

unsigned ImageCreater::getXMLID()
{
    return kindOf(getIRule()).xml;
}

unsigned ImageCreater::getSchemaType()
{
    return kindOf(getIRule()).schemaType;
}

bool ImageCreater::remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned)
{
    return false;
}

// Leaves the list alone; the medium breaks of this class come from the overload that also takes
// the image info.
bool ImageCreater::checkMediaSize(brisco::ImageList&)
{
    return true;
}

// A failed pruning returns early with the two deletions already made, and an exception is turned
// into false at whatever point it occurs. After a false result the document may therefore be
// partly changed.
bool ImageCreater::createXMLData(XcsXmlDOMDocument* document)
{
    try {
        // The two results are kept apart instead of being joined with &&, so the second deletion
        // and the pruning still run when the first deletion reports false; that false only shows
        // in the final return value.
        const bool subdivisions = deleteNode(document, "測量細区分情報");
        const bool paths = deleteNode(document, "filepath");
        const bool pruned = topoOf(getIRule()).topoVersion().oneHundred ? pruneOneHundred(document)
                                                                         : pruneRecords(document);
        if (!pruned)
            return false;
        deleteElement(document, kindOf(getIRule()).xml);
        return subdivisions && paths;
    } catch (...) {
        return false;
    }
}

// A document without records passes silently. With 3 records of which 1 has no files,
// listsEveryResult decides whether to go on, and a go-ahead removes that one and keeps 2. With 3
// of 3 lacking files that call is skipped, all are removed, and the message box appears with a
// false result.
bool ImageCreater::pruneRecords(XcsXmlDOMDocument* document)
{
    std::vector<XcsXmlNode> records = elementsNamed(document, "測量成果情報");
    if (records.empty())
        return true;
    std::vector<XcsXmlNode> empty;
    for (const XcsXmlNode& record : records) {
        // The file information may sit at any depth below the record.
        if (!holds(record, "成果ファイル情報"))
            empty.push_back(record);
    }
    // Results all without files give the message that no record is left, below.
    if (empty.size() < records.size() && !listsEveryResult(empty, RESULT_NAME_ELEMENT))
        return false;
    // Removal goes through the parent of the first record, which relies on all records being
    // siblings.
    XcsXmlNode parent = records.front().getParentNode();
    for (const XcsXmlNode& record : empty)
        parent.removeChild(record);
    // The document is searched again because the records vector still holds the removed nodes.
    if (elementsNamed(document, "測量成果情報").empty()) {
        MessageBox(nullptr, NO_VALID_RECORD, brisco::imagefiles::CAPTION, MB_OK);
        return false;
    }
    return true;
}

// Unlike pruneRecords, this removes nothing: it gathers the records without files for
// listsEveryResult and then rewrites the number of result kinds.
bool ImageCreater::pruneOneHundred(XcsXmlDOMDocument* document)
{
    std::vector<XcsXmlNode> records = elementsNamed(document, "測量成果詳細情報");
    std::vector<XcsXmlNode> empty;
    for (const XcsXmlNode& record : records) {
        XcsXmlNodeList counts = record.getElementsByTagName("測量成果ファイル数");
        const std::string files = counts.getLength() > 0 ? textOf(counts.item(0)) : std::string();
        // A record counts as lacking files only if the count element exists and is blank or
        // exactly "0"; a record without that element is not reported.
        if (counts.getLength() > 0 && (files.empty() || files == "0"))
            empty.push_back(record);
    }
    if (!listsEveryResult(empty, RESULT_NAME_ELEMENT))
        return false;
    // The number written is that of all detail records, so 5 records put "5" into the first count
    // element. A document without that element is left as it is and still succeeds.
    const int count = static_cast<int>(records.size());
    std::vector<XcsXmlNode> kinds = elementsNamed(document, "測量成果種類数");
    if (!kinds.empty())
        setElementText(kinds.front(), std::to_string(count));
    return true;
}

// The folder is looked up once and kept for the life of this object, so it must stay in the tree
// that long. A failed lookup is not remembered and is tried again on the next call.
TreeNode* ImageCreater::getBaseNode()
{
    if (!m_baseNode)
        m_baseNode = findKindFolder(kindOf(getIRule()).folder);
    return m_baseNode;
}

IPelna* ImageCreater::findIPelna(TreeNode* node, unsigned typeId, int n)
{
    return findNthOfType(node, typeId, n);
}

brisco::PelnaXmlData* ImageCreater::findPelnaXmlData(TreeNode* node, unsigned typeId, int n)
{
    IPelna* object = findIPelna(node, typeId, n);
    // The role is tested before it is fetched, so an object of the right type without XML data
    // gives null, just like a missing object.
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

// Searches depth first and stops at the first node whose type is a result file; the disk is not
// consulted. Null gives false, which lets listed pass the result of getDataNode straight in.
bool ImageCreater::hasSeikaFile(TreeNode* node)
{
    if (!node)
        return false;
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    for (TreeNode* child = node->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if ((object && version.isFile(object->getType().pelnaID)) || hasSeikaFile(child))
            return true;
    }
    return false;
}

// Links a class folder to results stored elsewhere in four steps: the folder path leads to a
// subdivision record, its subdivision value to a management record in the DATA or OTHRS folder,
// that record's name to class master items, and an item's regulation to the answer. A step that
// finds nothing ends in false.
bool ImageCreater::hasDataOtherFile(TreeNode* folder, unsigned folderType, unsigned kanriType)
{
    TreeNode* parent = folder ? folder->getParentNode() : nullptr;
    TreeNode* grandparent = parent ? parent->getParentNode() : nullptr;
    IPelna* data = grandparent ? findIPelna(grandparent, folderType, 0) : nullptr;
    if (!data)
        return false;
    const std::string dataPath = folderPathOf(data);
    // The cheap test comes first: without a result file in the target folder the tree walks and
    // the class master are not needed.
    if (!hasSeikaFile(data->getTreeMainRef()))
        return false;

    const std::string path = folderPathOf(folder->getReference());
    std::string key;
    brisco::RoleTypeFilter virtualFiles(brisco::ROLE_VIRTUALFILE);
    // The walk starts at the parent of the DATA or OTHRS folder, so it also reaches subdivision
    // records outside that folder.
    brisco::NodeIterator subdivisions(data->getTreeMainRef()->getParentNode(), true, &virtualFiles);
    for (TreeNode* node = subdivisions.getNext(); node; node = subdivisions.getNext()) {
        IPelna* subdivision = node->getReference();
        if (!subdivision->hasRole(brisco::ROLE_XMLDATA))
            continue;
        auto& record = dynamic_cast<brisco::PelnaXmlData&>(subdivision->getRole(brisco::ROLE_XMLDATA));
        // The record stores its path without the leading slash that folderPathOf gives, so the
        // slash is added before comparing.
        if ("/" + record.getData(DesignCommonFunction::getXMLSpecialElement(subdivision, rules_survey_100::FOLDER_PATH)) ==
            path) {
            key = record.getData(DesignCommonFunction::getXMLSpecialElement(subdivision, rules_survey_100::SUBDIVISION));
            break;
        }
    }
    // An empty key would compare equal to management records that have no subdivision value, so
    // the search must stop here.
    if (key.empty())
        return false;

    IPelna* candidate = nullptr;
    brisco::PelnaIDFilter records(kanriType, true);
    brisco::NodeIterator walk(data->getTreeMainRef(), true, &records);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (DesignCommonFunction::getXMLSpecialData(node->getReference(), rules_survey_100::VIRTUAL_SUBDIVISION) == key) {
            candidate = node->getReference();
            break;
        }
    }
    if (!candidate)
        return false;

    std::unique_ptr<rules_survey_100::SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;
    std::vector<brisco::MasterData> items;
    classes->getMasterData(dataPath, rules_survey_100::SurveyClassMasterOperator::SVY_LEVEL_4, items);
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    // In 2.00 a matching class name is enough for OTHRS; otherwise the item's regulation must also
    // contain a "?".
    const bool othrsWhole = version.twoHundred && folderType == version.kind->othrs;
    for (const brisco::MasterData& item : items) {
        if (item.getParam(rules_survey_100::SurveyClassMasterOperator::SVY_CLASSNAME).toString() != candidate->getName())
            continue;
        if (othrsWhole ||
            item.getParam(rules_survey_100::SurveyClassMasterOperator::SVY_REGULATION).toString().find('?') !=
                std::string::npos)
            return true;
    }
    return false;
}

// Decides by type and version whether a node is delivered. 1.10, where neither version flag is
// set, is the most lenient: the kind, WORK, DATA and OTHRS folders are listed even when empty. A
// type that matches no branch is left out.
bool ImageCreater::listed(TreeNode* node, bool kindHasFiles)
{
    IPelna* object = node->getReference();
    if (!object)
        return false;
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const unsigned type = object->getType().pelnaID;
    const bool oneHundred = version.oneHundred;
    const bool twoHundred = version.twoHundred;
    const TopoKind& kind = *version.kind;
    if (type == kind.folder)
        return !twoHundred || hasSeikaFile(node);
    // 2.00 needs no test here because createImageList has already stopped if the kind has no
    // result files.
    if (type == kind.xml || type == kind.schema)
        return twoHundred || kindHasFiles;
    if (type == kind.work) {
        if (oneHundred)
            return DesignCommonFunction::hasRealFile(node);
        return !twoHundred || hasSeikaFile(node);
    }
    if (type == kind.data || type == kind.othrs)
        return (!oneHundred && !twoHundred) || hasSeikaFile(node);
    if (version.isWorkFolder(type)) {
        if (oneHundred)
            return hasSeikaFile(node);
        IPelna* parent = parentObject(node);
        if (!parent || !parent->hasRole(brisco::ROLE_REGULATIONFOLDER))
            return false;
        // A class folder inside WORK that is itself empty is still delivered if its subdivision
        // has results in OTHRS or DATA.
        if (hasSeikaFile(node) || hasDataOtherFile(node, kind.othrs, kind.othrsRecord))
            return true;
        // With class folders inside DATA the class's DATA twin holds its results there.
        return kind.dataFolders.empty() ? hasDataOtherFile(node, kind.data, kind.dataRecord)
                                        : hasSeikaFile(getDataNode(node));
    }
    if (version.isDataFolder(type)) {
        IPelna* parent = parentObject(node);
        return parent && parent->hasRole(brisco::ROLE_REGULATIONFOLDER) && hasSeikaFile(node);
    }
    return version.isFile(type);
}

// A missing kind folder, or a 2.00 kind without result files, is a success with nothing added.
// False is returned only after an exception, and objects collected before it remain in the list.
bool ImageCreater::createImageList(std::list<IPelna*>& objects)
{
    try {
        TreeNode* base = getBaseNode();
        if (!base)
            return true;
        // Worked out once for the whole walk, so the subtree is not scanned again for the
        // management XML and the schema.
        const bool kindHasFiles = hasSeikaFile(base);
        if (topoOf(getIRule()).topoVersion().twoHundred && !kindHasFiles)
            return true;
        brisco::NodeIterator walk(base, true, nullptr);
        for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            if (listed(node, kindHasFiles))
                objects.push_back(node->getReference());
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageCreater::setImageData(brisco::ImageList& list, std::int64_t capacity, std::int64_t& rest,
                                brisco::IMAGE_INFO* info)
{
    // Remembers where this kind's entries begin, because the caller's list may already hold
    // others; namesPlacedFolders receives this position at the end.
    const std::size_t from = list.size();
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    const TopoVersion& version = topoOf(getIRule()).topoVersion();
    const TopoKind& kind = *version.kind;
    // Kinds with class folders on both sides test every result file for its existence.
    const bool sides = !kind.dataFolders.empty();
    const std::set<unsigned> dataFiles = version.dataFileTypes();
    // The size is taken from what remains; a medium break starts the next medium with it.
    auto charge = [&](std::int64_t size, auto open) {
        // With a capacity of 700, 100 left and a size of 150, the rest falls to -50, so a medium
        // is opened and 550 remain. A size that exactly fits leaves 0 and causes no break. The new
        // rest goes back to the caller through the reference.
        rest -= size;
        if (rest < 0) {
            rest = capacity - size;
            open();
        }
    };
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        // One schema object can yield two entries, the DTD and the style sheet, each charged
        // separately and each only if its option is set. The continue keeps the object from being
        // added again at the end of the loop.
        if (type == kind.schema) {
            if (checkImageOption(info->optionIDs, OPTION_DTD)) {
                charge(getSchemaFileSize(), [&] { checkMediaSize(list, info); });
                list.emplace_back(object, OBJECT);
            }
            if (checkImageOption(info->optionIDs, OPTION_STYLESHEET)) {
                charge(getStyleSheetSize(), [&] { checkMediaSize(list, info); });
                list.emplace_back(nullptr, brisco::STYLE_SHEET);
            }
            continue;
        }
        if (type == kind.xml) {
            const std::int64_t size = getXMLFileSize();
            // The check against the whole capacity comes before charging, since a file larger than
            // a medium would not fit after a break either.
            if (!checkFileSize(object, capacity, size))
                return false;
            charge(size, [&] { checkMediaSize(list, info); });
        } else if (version.isFile(type)) {
            const std::string path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
            const bool outside = sides || type == kind.dataFile || type == kind.othrsFile;
            // A file that isFile turns down is skipped without using capacity. WORK files of kinds
            // without class folders inside DATA bypass this test and go straight to the size
            // query.
            if (outside && !isFile(path, info->ignoreMissingFiles))
                continue;
            const std::int64_t size = getFileSize(path);
            if (!checkFileSize(object, capacity, size))
                return false;
            // This case has to precede the plain DATA case: it passes the file along, so that its
            // class folder is repeated on the new medium as well as the DATA folder.
            if (sides && dataFiles.count(type))
                charge(size, [&] { breakBefore(list, info, kind.data, object); });
            else if (type == kind.dataFile)
                charge(size, [&] { breakBefore(list, info, kind.data); });
            else if (type == kind.othrsFile)
                charge(size, [&] { breakBefore(list, info, kind.othrs); });
            else
                charge(size, [&] { breakBefore(list, info, kind.work, object); });
        }
        // Folders arrive here without being charged. For files, a break has already been written
        // by now, so the entry lands behind the folders repeated for it.
        list.emplace_back(object, OBJECT);
    }
    return namesPlacedFolders(list, from);
}

// Climbs from the survey folder's type through its parent types to the first regulation folder
// that has a specification entry other than SPEC_NONE. If no type qualifies, the root object is
// used; if one qualifies but has no object in the tree, nothing is appended.
void ImageCreater::appendSurveyPrefix(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    const unsigned product = brisco::CoreMain::getActiveProductID();
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::PelnaTypeMasterOperator types(masters->getMaster({product, rules_survey_100::OBJECT_TYPE_MASTER}), false);
    brisco::SpecDefMasterOperator specs(masters->getMaster({product, 81}), false);
    if (!types.initData() || !specs.initData())
        return;
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    IPelna* folder = nullptr;
    bool found = false;
    for (unsigned id = rules_survey_100::SURVEY_FOLDER; id != 0 && !found; id = types.getParentID(id)) {
        if (!(types.getRoleType(id) & brisco::ROLE_REGULATIONFOLDER))
            continue;
        // The entries of this master are numbered from 1, so the loop includes getCount() itself.
        for (unsigned i = 1; i <= specs.getCount() && !found; ++i) {
            brisco::MasterData entry = specs.indexOf(i);
            if (entry.getParam(brisco::SpecDefMasterOperator::MFM_PELNAID).toUInt() != id ||
                entry.getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString() == brisco::StructMasterOperator::SPEC_NONE)
                continue;
            found = true;
            IPelna* guideline = findIPelna(hierarchy->getRoot(), id, 0);
            if (!guideline)
                return;
            folder = guideline;
        }
    }
    if (!found)
        folder = hierarchy->getRoot()->getReference();
    if (!folder)
        return;
    list.emplace_back(folder, OBJECT);
    list.emplace_back(findIPelna(folder->getTreeMainRef(), rules_survey_100::SURVEY_XML, 0), OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_DTD))
        list.emplace_back(findIPelna(folder->getTreeMainRef(), rules_survey_100::SURVEY_DTD, 0), OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
}

void ImageCreater::appendKindPrefix(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    const TopoKind& kind = kindOf(getIRule());
    list.emplace_back(findIPelna(getBaseNode(), kind.folder, 0), OBJECT);
    list.emplace_back(findIPelna(getBaseNode(), kind.xml, 0), OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_DTD))
        list.emplace_back(findIPelna(getBaseNode(), kind.schema, 0), OBJECT);
    if (checkImageOption(info->optionIDs, OPTION_STYLESHEET))
        list.emplace_back(nullptr, brisco::STYLE_SHEET);
}

// The medium marker goes in first, so that the repeated folders and management files follow the
// break.
void ImageCreater::openMedium(brisco::ImageList& list, brisco::IMAGE_INFO* info)
{
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    if (topoOf(getIRule()).topoVersion().twoHundred) {
        appendSurveyPrefix(list, info);
        appendKindPrefix(list, info);
    } else {
        list.emplace_back(findIPelna(getBaseNode(), kindOf(getIRule()).folder, 0), OBJECT);
    }
}

// Used for breaks before the kind's own XML, DTD or style sheet. It repeats only the kind folder,
// since the 2.00 prefix of openMedium would list the management XML just ahead of itself.
bool ImageCreater::checkMediaSize(brisco::ImageList& list, brisco::IMAGE_INFO*)
{
    list.emplace_back(nullptr, brisco::NEW_MEDIUM);
    list.emplace_back(findIPelna(getBaseNode(), kindOf(getIRule()).folder, 0), OBJECT);
    return true;
}

// Entries go from the outside in: the medium with its prefix, the WORK, DATA or OTHRS folder, then
// the class folder if a file is given.
void ImageCreater::breakBefore(brisco::ImageList& list, brisco::IMAGE_INFO* info, unsigned folderType, IPelna* file)
{
    openMedium(list, info);
    list.emplace_back(findIPelna(getBaseNode(), folderType, 0), OBJECT);
    // A result file hangs below its management record, so the class folder is two levels above the
    // file.
    if (file)
        list.emplace_back(parentObject(file->getTreeMainRef()->getParentNode()), OBJECT);
}

TreeNode* ImageCreater::getDataNode(TreeNode* folder)
{
    TreeNode* parent = folder ? folder->getParentNode() : nullptr;
    TreeNode* grandparent = parent ? parent->getParentNode() : nullptr;
    if (!grandparent)
        return nullptr;
    std::string path = folderPathOf(folder->getReference());
    // Only the first "WORK" is exchanged, so WORK/GENCHI_A becomes DATA/GENCHI_A and a later
    // "WORK" in a folder name stays untouched.
    if (const auto work = path.find("WORK"); work != std::string::npos)
        path.replace(work, 4, "DATA");
    brisco::RoleTypeFilter folders(brisco::ROLE_FOLDER);
    brisco::NodeIterator walk(grandparent, true, &folders);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        if (folderPathOf(node->getReference()) == path)
            return node;
    }
    return nullptr;
}

brisco::SchemaVersions* ImageCreater::getSchemaVers()
{
    // The schema versions come from the kind's management XML object; without one in the tree the
    // result is null.
    brisco::PelnaXmlData* record = findPelnaXmlData(getBaseNode(), kindOf(getIRule()).xml, 0);
    return record ? record->getSchemaMaster() : nullptr;
}

}  // namespace rules_topo_100
