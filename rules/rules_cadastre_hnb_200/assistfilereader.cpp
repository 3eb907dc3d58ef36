/*
 * Reads a cadastral project-file section back into the object tree. The action dispatches the
 * section's elements: base information goes to the kind record through setBaseInfo, result entries
 * go to setSeikaInfo, which finds or registers the record, relates it, registers its files and
 * copies the values. When a section is taken over, actionTaking first stores the mode in members
 * that setBaseInfo consults and lets exchangeTag rewrite the entries' subdivisions, then runs the
 * same action. The entry nodes are edited along the way, so the order of steps matters.
 */
#include "rules/rules_cadastre_hnb_200/assistfilereader.h"

#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/text/cp932.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/kindsection.h"
#include "rules/rules_cadastre_hnb_200/kindtree.h"
#include "rules/rules_survey_100/classmaster.h"
#include "rules/rules_survey_100/formerclassfolders.h"
#include "rules/rules_survey_100/takinglog.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_cadastre_hnb_200 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;
using rules_survey_100::SurveyClassMasterOperator;

const std::string AssistFileReader::BASEFOLDER_NAME = "/SURVEY";
const std::string AssistFileReader::INVALID_FILENAME_ERROR_TITLE = "測量成果ファイル名不正";
const std::string AssistFileReader::INVALID_FILENAME_ERROR_MSG = "測量成果ファイル名が不正であるためファイルが登録できません。";
const std::string AssistFileReader::INVALID_FILENAME_ERROR_NOTE = "";

namespace {

constexpr const char* EXCHANGE_ROWS = "TEMPSURVEY";

// Looks at direct children only, whereas firstNamed below searches the whole subtree.
std::vector<XcsXmlNode> childrenNamed(XcsXmlNode& node, const std::string& name)
{
    std::vector<XcsXmlNode> found;
    for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE && child.getValue() == name)
            found.push_back(child);
    }
    return found;
}

// Gives a null node when nothing matches, so callers test isNull before using it.
XcsXmlNode firstNamed(XcsXmlNode& node, const std::string& name)
{
    XcsXmlNodeList found = node.getElementsByTagName(name);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

// Expects an element that is empty or begins with its text: the first child's value is replaced
// and later children stay as they are.
void setText(XcsXmlNode& element, const std::string& text)
{
    XcsXmlNode first = element.getFirstChild();
    if (first.isNull())
        element.appendChild(element.getOwner().createTextNode(text));
    else
        first.setValue(text);
}

// An id of 0 means no object and yields null without a lookup, which lets setSeikaInfo pass a
// registration result straight in.
IPelna* objectWithId(unsigned id)
{
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    return objects && id ? objects->getIPelna(id) : nullptr;
}

// The regulation matches the stem: the same length, each character '#', '?' or the stem's own.
bool matchesStem(const std::string& regulation, const std::string& stem)
{
    // The comparison goes byte by byte and minds case, and '#' accepts any byte, not just digits:
    // "AB#1" matches "AB71" and "ABx1", but not "ab71" or "AB711".
    if (regulation.size() != stem.size())
        return false;
    for (std::size_t i = 0; i < stem.size(); ++i) {
        if (regulation[i] != '#' && regulation[i] != '?' && regulation[i] != stem[i])
            return false;
    }
    return true;
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : rules_survey_100::AssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

TreeNode* AssistFileReader::kindFolderNode()
{
    // The node is looked up once and kept; a null result is not remembered, so the next call
    // searches again. The getHierarchy call has to come before the search.
    if (!m_kindNode) {
        getHierarchy();
        m_kindNode = findKindFolderNode();
    }
    return m_kindNode;
}

// Fails on a null node or another root element. An exception from any step also becomes false, and
// what was stored before it stays stored.
bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    if (section.isNull() || section.getValue() != section::ROOT)
        return false;
    try {
        getHierarchy();
        // Runs before the loop so that setSeikaInfo looks up its folders from the entries as this
        // call leaves them.
        rules_survey_100::renameFormerClassFolders(section);
        bool result = true;
        for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
                continue;
            const std::string name = child.getValue();
            if (name == section::OTHER) {
                XcsXmlNode first = child.getFirstChild();
                // The call stands left of && so that it runs even after an earlier element failed;
                // the other branches do the same. Here the values start at the first child, and an
                // empty element gives a null node, which setBaseInfo accepts as nothing to store.
                result = setBaseInfo(first, overwrite) && result;
            } else if (name == section::MAKER_TAG) {
                result = setBaseInfo(child, overwrite) && result;
            } else if (name == section::ENTRY) {
                result = setSeikaInfo(child, overwrite) && result;
            }
        }
        return result;
    } catch (...) {
        return false;
    }
}

// Returns true whatever action reports. The exchange runs outside action's try block, so its
// exception for an absent master manager reaches the caller.
bool AssistFileReader::actionTaking(XcsXmlNode& section, int mode)
{
    // Both members must be set before action runs, because setBaseInfo decides by them whether to
    // touch the kind record.
    m_taking = true;
    m_takingMode = mode;
    if (!section.isNull()) {
        XcsXmlNodeList entries = section.getElementsByTagName(section::ENTRY);
        exchangeTag(entries);
    }
    // Overwriting is off for TAKE_EMPTY_ONLY alone. With TAKE_NO_OVERWRITE the flag is still true
    // for result entries, while setBaseInfo leaves the kind record as it is.
    action(section, mode != rules_survey_100::TAKE_EMPTY_ONLY);
    return true;
}

bool AssistFileReader::setBaseInfo(XcsXmlNode& node, bool overwrite)
{
    if (m_taking && m_takingMode == rules_survey_100::TAKE_NO_OVERWRITE)
        return true;
    // The record is required even when there is nothing to store: a missing one fails before the
    // null node is accepted.
    PelnaXmlData* record = findPelnaXmlData(kindFolderNode(), KIND_XML, 0);
    if (!record)
        return false;
    if (node.isNull())
        return true;
    return brisco::IAssistFileReader::setNodeValues(node, record, overwrite, false);
}

// Existing records are reused in "OTHRS" and "DATA" folders only. For any other folder the null
// result makes setSeikaInfo register a new record.
PelnaXmlData* AssistFileReader::findOtherVirtualFile(IPelna* folder, std::string name)
{
    if (!folder || (folder->getName() != "OTHRS" && folder->getName() != "DATA"))
        return nullptr;
    return rules_survey_100::unnumberedRecordNamed(folder, surveykind::folderPathOf(folder), name);
}

// Answers with the record's own id, not the file's, so callers can use it just as a yes or no; 0
// means the path is not there or there is no record. Paths are compared without regard to case.
unsigned AssistFileReader::IsExistFile(IPelna* record, std::string path)
{
    TreeNode* node = record ? record->getTreeMainRef() : nullptr;
    for (TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        brisco::NodeIterator walk(child, true, nullptr);
        for (TreeNode* at = walk.getNext(); at; at = walk.getNext()) {
            IPelna* object = at->getReference();
            if (object && object->hasRole(brisco::ROLE_REALFILE) &&
                cp932::equalsNoCase(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath(), path))
                return record->getID();
        }
    }
    return 0;
}

// Works in a fixed order: folder, result name, record, relation, files, and the record's own
// values last. A rejected or unregistered file is skipped without making the result false; a
// missing folder, class master or record does.
bool AssistFileReader::setSeikaInfo(XcsXmlNode& entry, bool overwrite)
{
    bool result = true;
    const std::string division = getElementTextByTagName(entry, section::DIVISION, false);
    const std::string resultClass = getElementTextByTagName(entry, section::RESULT_CLASS, false);
    const std::string subdivision = getElementTextByTagName(entry, section::SUBDIVISION_FOLDER, false);
    IPelna* folder = findDetailFolderId(division, resultClass, subdivision);
    if (!folder)
        result = false;
    std::unique_ptr<SurveyClassMasterOperator> classes = rules_survey_100::openClassMaster();
    if (!classes)
        return false;

    // The result name: the class whose file pattern the first file's name follows.
    std::string name;
    const std::vector<XcsXmlNode> files = childrenNamed(entry, section::FILE_ENTRY);
    if (!files.empty() && classes->getCount() > 0) {
        XcsXmlNode first = files.front();
        std::string stem = getElementTextByTagName(first, section::FILE_NAME, false);
        // Cuts at the last dot, so "A.B.TXT" gives "A.B"; a name without a dot is used whole.
        if (const auto dot = stem.rfind('.'); dot != std::string::npos)
            stem.resize(dot);
        // Master rows count from 1. The first row's parent path supplies the prefix for the
        // pattern that is compared with the rows' paths.
        std::string base = itemText(classes->indexOf(1), SurveyClassMasterOperator::SVY_PARENTPATH);
        // The cadastral classes name tree paths, which begin with "/".
        if (base.empty() || base.front() != '/')
            base = "/" + base;
        const auto underscore = subdivision.find('_');
        // With base "/X", division "D", class "C" and subdivision "AB_03" this gives
        // "/X/D/C/AB_?"; a subdivision "AB" gives "/X/D/C/AB". The '?' is no wildcard here: the
        // row's path must contain that character itself.
        const std::string pattern = base + "/" + division + "/" + resultClass + "/" +
                                    (underscore != std::string::npos ? subdivision.substr(0, underscore + 1) + "?" : subdivision);
        for (unsigned i = 1; i <= classes->getCount(); ++i) {
            const brisco::MasterData item = classes->indexOf(i);
            if (cp932::equalsNoCase(itemText(item, SurveyClassMasterOperator::SVY_PARENTPATH), pattern) &&
                matchesStem(itemText(item, SurveyClassMasterOperator::SVY_REGULATION), stem)) {
                // The first matching row wins, so the order of the master decides between
                // overlapping regulations.
                name = itemText(item, SurveyClassMasterOperator::SVY_CLASSNAME);
                break;
            }
        }
    }
    const std::string given = getElementTextByTagName(entry, section::RESULT_NAME, false);
    if (name.empty())
        name = given;

    // Without a folder or a record the rest of the entry has nowhere to go.
    if (!folder)
        return false;
    // Remembers whether the record is new, since files added to an existing record get their name
    // element refreshed further down.
    bool created = false;
    PelnaXmlData* data = findOtherVirtualFile(folder, name);
    if (!data) {
        // A result renamed to another class's name keeps it, and one the user left related to no
        // subdivision entry comes back so.
        const std::string entryName = surveykind::readEntryName(folder, name, given);
        data = namesNoSubdivision(entry, section::SUBDIVISION_INFO) ? doUnrelatedRegister(folder, entryName)
                                                                    : doVirtualFileRegister(folder, entryName);
        created = data != nullptr;
    }
    IPelna* record = objectOf(data);
    if (!record)
        return false;

    const std::string infoElement = vanto::DesignCommonFunction::getXMLSpecialElement(record, SUBDIVISION_INFO);
    XcsXmlNode infoNode = infoElement.empty() ? XcsXmlNode() : firstNamed(entry, infoElement);
    const std::string info = infoNode.isNull() ? std::string() : getElementTextByTagName(entry, infoElement, false);
    // Relates the record to the first object below the kind folder that the filter finds for the
    // entry's text. A record that already has relations keeps them.
    if (record->hasRole(brisco::ROLE_RELATE) && relatedObjects(record).empty() && !info.empty()) {
        brisco::ExistNameFilter named(info);
        brisco::NodeIterator walk(kindFolderNode(), true, &named);
        if (TreeNode* found = walk.getNext())
            AutoRelateRegulationFolder(found->getReference(), record);
    } else if (info.empty()) {
        // The entry names no subdivision, so its element takes the record's present value. The
        // last setNodeValues call hands the entry's values to the record, and this way it carries
        // that value instead of an empty text.
        const std::string current = vanto::DesignCommonFunction::getXMLSpecialData(record, SUBDIVISION_INFO);
        if (!current.empty() && !infoNode.isNull())
            setText(infoNode, current);
    }

    for (XcsXmlNode file : files) {
        const std::string path = getElementTextByTagName(file, section::PATH, false);
        if (!isFileName(path)) {
            veltro::sendLogOutputItem(LogOutputItem{0, INVALID_FILENAME_ERROR_TITLE, INVALID_FILENAME_ERROR_MSG,
                                                    INVALID_FILENAME_ERROR_NOTE, {}, {}});
            continue;
        }
        // Covers files registered earlier as well as a path listed twice in this entry. The values
        // of such a file are not read again.
        if (IsExistFile(record, path)) {
            rules_survey_100::logRegisteredTwice(path);
            continue;
        }
        IPelna* registered = objectWithId(doFileResigter(record, path));
        if (!registered || !registered->hasRole(brisco::ROLE_XMLDATA))
            continue;
        // The file is registered under its PATH text, then its real path becomes the PATH_EX text.
        // That text also moves into PATH and PATH_EX is removed before setNodeValues reads the
        // file's elements, so the values copied carry the full path.
        XcsXmlNode extra = firstNamed(file, section::PATH_EX);
        if (!extra.isNull()) {
            const std::string full = getElementTextByTagName(file, section::PATH_EX, false);
            if (registered->hasRole(brisco::ROLE_REALFILE))
                dynamic_cast<brisco::PelnaRealFile&>(registered->getRole(brisco::ROLE_REALFILE)).setPath(full);
            XcsXmlNode pathNode = firstNamed(file, section::PATH);
            setText(pathNode, full);
            extra.getParentNode().removeChild(extra);
        }
        auto* fileData = dynamic_cast<PelnaXmlData*>(&registered->getRole(brisco::ROLE_XMLDATA));
        XcsXmlNode values = file.getFirstChild();
        brisco::IAssistFileReader::setNodeValues(values, fileData, overwrite, false);
        // Must follow setNodeValues, which would otherwise put the entry's file name over the
        // image name set here.
        if (!created)
            surveykind::updateElement(registered, section::FILE_NAME, registered->getImageName());
    }

    // Comes after the relation step so that the text written into the entry there is included.
    XcsXmlNode values = entry.getFirstChild();
    brisco::IAssistFileReader::setNodeValues(values, data, overwrite, true);
    return result;
}

// Rewrites the entries in place by rows of class, old subdivision and new subdivision. False means
// the master could not be read and the entries are unchanged; true does not tell whether any row
// applied.
bool AssistFileReader::exchangeTag(XcsXmlNodeList& entries)
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    if (!masters)
        throw brisco::PelnaCoreException();
    brisco::IMaster* projectFile = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_ASSISTFILE});
    if (!projectFile)
        return false;
    brisco::CommonMasterOperator master(projectFile, true);
    if (!master.initData())
        return false;
    struct Row {
        std::string display;
        std::string from;
        std::string to;
    };
    std::vector<Row> rows;
    // The SURVEY reader files them under "TEMPSURVEY" with the kind folder as their condition.
    for (unsigned i = master.getCount(); i >= 1; --i) {
        const brisco::MasterData entry = master.indexOf(i);
        if (entry.getParam(brisco::CommonMasterOperator::PRT_TARGET).toString() != EXCHANGE_ROWS ||
            entry.getParam(brisco::CommonMasterOperator::PRT_CONDITION).toString() != KIND_FOLDER_NAME)
            continue;
        std::list<brisco::MasterItem> data;
        entry.getParam(brisco::CommonMasterOperator::PRT_DATA, data);
        Row row{entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString(), {}, {}};
        // A missing second item leaves the target empty, and such a row is passed over when it is
        // matched below.
        if (!data.empty())
            row.from = data.front().toString();
        if (data.size() > 1)
            row.to = std::next(data.begin())->toString();
        // The master is walked from its last row down so that removing row i does not shift the
        // rows still to be visited. Inserting at the front restores the master's order, which
        // matters because the first match is taken.
        rows.insert(rows.begin(), row);
        master.removeData(i);
    }
    for (int i = 0; i < entries.getLength(); ++i) {
        XcsXmlNode entry = entries.item(i);
        const std::string resultClass = getElementTextByTagName(entry, section::RESULT_CLASS, false);
        std::string subdivision = getElementTextByTagName(entry, section::SUBDIVISION_FOLDER, false);
        XcsXmlNodeList names = entry.getElementsByTagName(section::FILE_NAME);
        // Without a subdivision the third byte of the first file name stands in: "AB3X.TXT" gives
        // "3".
        if (subdivision.empty() && names.getLength() > 0) {
            const std::string first = getElementTextByTagName(entry, section::FILE_NAME, false);
            // A name too short to carry its subdivision's letter stays as it is.
            if (first.size() < 3)
                continue;
            subdivision = first.substr(2, 1);
        }
        if (resultClass == "OTHRS")
            continue;
        const Row* row = nullptr;
        for (const Row& candidate : rows) {
            if (candidate.display == resultClass && candidate.from == subdivision) {
                row = &candidate;
                break;
            }
        }
        if (!row || row->to.empty())
            continue;
        XcsXmlNode folderNode = firstNamed(entry, section::SUBDIVISION_FOLDER);
        // With a target "AB_5" the folder text becomes "AB_5". A one-byte target "5" leaves the
        // folder text alone, yet still changes the information text and file names below.
        if (!folderNode.isNull() && row->to.size() > 1)
            setText(folderNode, row->to);
        XcsXmlNode infoNode = firstNamed(entry, section::SUBDIVISION_INFO);
        if (!infoNode.isNull() && !infoNode.getFirstChild().isNull()) {
            std::string text = infoNode.getFirstChild().getValue();
            if (!text.empty()) {
                // Only the last byte is exchanged, by the last byte of the target: "X3" with
                // target "AB_5" becomes "X5".
                text.back() = row->to.back();
                setText(infoNode, text);
            }
        }
        for (int j = 0; j < names.getLength(); ++j) {
            XcsXmlNode name = names.item(j);
            if (name.getFirstChild().isNull())
                continue;
            std::string text = name.getFirstChild().getValue();
            // The subdivision sits at index 2, so shorter names are left alone; with target
            // "AB_5", "AB3X.TXT" becomes "AB5X.TXT".
            if (text.size() > 2) {
                text[2] = row->to.back();
                setText(name, text);
            }
        }
    }
    return true;
}

}  // namespace rules_cadastre_hnb_200
