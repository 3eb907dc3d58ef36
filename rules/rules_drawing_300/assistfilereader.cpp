/*
 * Walks the section's XML tree with one cursor node, which the handlers take by reference and
 * leave where their part ended, so that the loop in action can go on from there. setNodeData
 * copies leaf values into a record through setAllData and the setData overloads. Added work types
 * and sub-folders take a detour when the project already has some: they are parked as rows in the
 * project-file master and inserted as new groups after the walk. The common information must come
 * before the drawings, because it creates the sub-folders whose ids in m_subfolderIds decide where
 * drawings are placed. m_restricted narrows the elements taken and is lifted while a newly
 * registered drawing is filled.
 */
#include "rules/rules_drawing_300/assistfilereader.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/rules/assistfileoperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logoutputitem.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_drawing_100/drawingnames.h"
#include "rules/rules_drawing_100/registercommand.h"
#include "rules/rules_drawing_300/drawingtypes.h"
#include "rules/rules_drawing_300/libraryids.h"
#include "rules/rules_drawing_300/registereddrawing.h"

namespace rules_drawing_300 {

using brisco::CommonMasterOperator;
using brisco::IPelna;
using brisco::PelnaXmlData;
using rules_drawing_100::sameName;

namespace {

constexpr const char* COMMON_INFO = "共通情報";
constexpr const char* DRAWING_RECORD = "図面情報";
using drawing300ids::MAKER_TAG;
using drawing300ids::ADDED_TYPES_BLOCK;
constexpr const char* ITEM = "pelnaitem";
using drawing300ids::ADDED_WORK;
using drawing300ids::ADDED_WORK_NAME;
constexpr const char* ADDED_WORK_NUMBER = "追加対象工種-数値";
constexpr const char* ADDED_WORK_SUMMARY = "追加対象工種-概要";
constexpr const char* SUBFOLDER = "サブフォルダ";
constexpr const char* SUBFOLDER_NAME = "追加サブフォルダ名称";
constexpr const char* SUBFOLDER_SUMMARY = "追加サブフォルダ名称の概要";
constexpr const char* WORK_NUMBER = "対象工種-数値";
// Target keys that mark temporary rows in the project-file master. setCommonInfoData removes the
// rows under both keys before it closes the master, so other rows there must not use these keys.
constexpr const char* PARKED_WORKS = "TEMPDRAW01";
constexpr const char* PARKED_FOLDERS = "TEMPDRAW02";
constexpr const char* FRAMEWORK = "pelnaui.so";
using drawing300ids::ADDED_TYPES_MASTER;
// Only identifies a master together with the active product id; createAssistFileMaster builds that
// pair.
constexpr unsigned PROJECT_FILE_MASTER = 11;
// This id and the five below are text ids in the FRAMEWORK library, resolved by frameworkText.
constexpr unsigned FILE_REGISTER_COMMAND = 24682;
constexpr unsigned ALREADY_REGISTERED_TEXT = 61326;
constexpr unsigned OVERWRITTEN_TEXT = 61343;
constexpr unsigned ALREADY_PRESENT_TEXT = 61345;
constexpr unsigned OVERWRITE_TITLE = 61346;
constexpr unsigned REGISTER_TITLE = 61347;
constexpr unsigned ROLE_CONTROLFILE = 0x4;
constexpr unsigned FILE_NAME_SPECIAL = 1;

// For an element, getValue gives the tag name; its text sits in the first child, see textOf. A
// null node gives an empty string, so name comparisons on it simply fail and callers need no check
// of their own.
std::string nameOf(const XcsXmlNode& node)
{
    return node.isNull() ? std::string() : node.getValue();
}

// A missing element and an empty one both give an empty string. Callers that must tell them apart
// test the node and its first child themselves.
std::string textOf(const XcsXmlNode& node)
{
    if (node.isNull())
        return std::string();
    const XcsXmlNode first = node.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

// The search covers all descendants, not just direct children, and takes the first in document
// order. A null node stands for "none found".
XcsXmlNode firstNamed(const XcsXmlNode& parent, const std::string& name)
{
    XcsXmlNodeList found = parent.getElementsByTagName(name);
    return found.getLength() > 0 ? found.item(0) : XcsXmlNode();
}

std::string frameworkText(unsigned id, const std::string& a1 = std::string(), const std::string& a2 = std::string())
{
    std::string text;
    brisco::MsgLoader(brisco::CoreMain::getLibraryHandle(FRAMEWORK)).loadMsg(id, text, a1, a2, "", "");
    return text;
}

void logInformation(const std::string& title, const std::string& content)
{
    veltro::sendLogOutputItem(LogOutputItem{2, title, content, {}, {}, {}});
}

// Compares exactly, while element names in this code mostly go through sameName.
bool contains(const std::list<std::string>& list, const std::string& value)
{
    for (const std::string& known : list)
        if (known == value)
            return true;
    return false;
}

PelnaXmlData* recordOf(IPelna* object)
{
    return object && object->hasRole(brisco::ROLE_XMLDATA)
               ? dynamic_cast<PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA))
               : nullptr;
}

// Gives a null node when the object is null, has no XML record or its record has no document.
XcsXmlNode documentElementOf(IPelna* object)
{
    PelnaXmlData* record = recordOf(object);
    return record && record->getXmlDocument() ? record->getXmlDocument()->getDocument().getDocumentElement()
                                              : XcsXmlNode();
}

veltro::CommandUtils* commandUtils()
{
    return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

// Defined here, where CommonMasterOperator is a complete type; the header only forward-declares
// it, and the unique_ptr member needs the full type to delete it.
AssistFileReader::~AssistFileReader() = default;

// Mode 0 replaces differing single values. Mode 1 keeps them and also restricts the elements
// taken. A mode such as 2 sets neither flag, so all elements are read but only empty single values
// are filled.
bool AssistFileReader::actionTaking(XcsXmlNode& node, int mode)
{
    m_taking = true;
    m_takingMode = mode;
    if (mode == 1)
        m_restricted = true;
    action(node, mode == 0);
    return true;
}

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    getHierarchy();
    // The map has to be rebuilt before any part is read: createSubFolder uses it to avoid creating
    // a folder twice, setDrawingFileData to find a drawing's folder.
    searchSubfolder();
    if (section.isNull())
        return true;
    XcsXmlNode node = section;
    while (!node.isNull()) {
        if (node.getFirstChild().isNull()) {
            // An empty element or a text between the top-level elements is passed over; the
            // reading ends with the section.
            if (checkEnd(node) && (node.isNull() || nameOf(node) == getDrawTag() || nameOf(node) == ITEM))
                break;
            continue;
        }
        const std::string name = nameOf(node);
        if (sameName(name, COMMON_INFO)) {
            // setCommonInfoData leaves node in place when the management record or the master is
            // unavailable. The comparison below then skips the element; otherwise the loop would
            // meet it again without end.
            const XcsXmlNode before = node;
            setCommonInfoData(node, overwrite);
            if (node == before)
                skipElement(node);
        } else if (sameName(name, DRAWING_RECORD)) {
            // A drawing that cannot be registered leaves node unmoved, so it is skipped as a whole
            // and the next record still gets its turn.
            const XcsXmlNode before = node;
            setDrawingFileData(node);
            if (node == before)
                skipElement(node);
        } else if (sameName(name, MAKER_TAG)) {
            const XcsXmlNode before = node;
            // Maker tags go into the same management record as the common information. The empty
            // folder tag means that no value here creates a sub-folder. Without the record node
            // stays put and is skipped below.
            if (IPelna* management = getPelnaID2IPelna(getXMLPelnaID()))
                setNodeData(management, node, overwrite, std::string());
            if (node == before)
                skipElement(node);
        } else if (sameName(name, ADDED_TYPES_BLOCK)) {
            // addZumenInfo works on its own node, so the cursor is advanced here. If the block is
            // the last sibling, node becomes null and the reading ends.
            XcsXmlNode first = node.getFirstChild();
            if (!first.isNull())
                addZumenInfo(first);
            node = node.getNextSibling();
        } else {
            // Other elements with content are entered, not skipped. That is how the reading gets
            // from an enclosing "pelnaitem" or "drawingdata" down to the parts it knows.
            node = node.getFirstChild();
        }
    }
    return true;
}

void AssistFileReader::skipElement(XcsXmlNode& node)
{
    const XcsXmlNode next = node.getNextSibling();
    node = next.isNull() ? getNextNode(node) : next;
}

// Works as "advance, then report". From the last leaf of one record the cursor climbs to the next
// record, whose parent is "drawingdata", so the result is true and node already stands on that
// record. Moving to a sibling inside the same record gives false. Callers must not advance node
// again afterwards.
bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    // The section element itself is reported without moving, so that the caller can recognise it
    // by name and stop.
    if (nameOf(node) == getDrawTag())
        return true;
    const XcsXmlNode next = node.getNextSibling();
    if (!next.isNull()) {
        node = next;
    } else {
        node = getNextNode(node);
        if (node.isNull())
            return true;
    }
    return nameOf(node) == ITEM || nameOf(node.getParentNode()) == getDrawTag();
}

// Finds the nearest following sibling of an ancestor. For a last leaf in a group that is itself
// last in its record, it climbs two levels and returns the next record. The climb stops at
// "drawingdata", so nothing beyond that element's own next sibling is reached.
XcsXmlNode AssistFileReader::getNextNode(const XcsXmlNode& node)
{
    const XcsXmlNode parent = node.getParentNode();
    if (parent.isNull())
        return XcsXmlNode();
    const XcsXmlNode next = parent.getNextSibling();
    if (!next.isNull())
        return next;
    if (nameOf(parent) == getDrawTag())
        return parent.getNextSibling();
    return getNextNode(parent);
}

// Returns the object of the first tree node the filter lets through, or null when the project has
// none. Callers use it for the management record and the DRAWING folder.
IPelna* AssistFileReader::getPelnaID2IPelna(unsigned pelnaId)
{
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    brisco::TreeNode* found = walk.getNext();
    return found ? found->getReference() : nullptr;
}

bool AssistFileReader::searchSubfolder()
{
    m_subfolderIds.clear();
    IPelna* folder = getPelnaID2IPelna(getDrawFolderPelnaID());
    if (!folder || !folder->getTreeMainRef() || !folder->getTreeMainRef()->getFirstChild())
        return true;
    brisco::PelnaIDFilter filter(getSubFolderPelnaID(), true);
    // Within the DRAWING folder only.
    brisco::NodeIterator walk(folder->getTreeMainRef(), true, &filter);
    // Keyed by name, so of two sub-folders with the same name the one met later in the walk is
    // kept.
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext())
        m_subfolderIds[node->getReference()->getName()] = node->getReference()->getID();
    return true;
}

// The steps depend on their order. The project's own numbers and folder names are noted first,
// because the walk changes the record. The master is open during the walk, since setData parks new
// groups in it. The parked rows become elements after the walk and are removed before the master
// is closed.
bool AssistFileReader::setCommonInfoData(XcsXmlNode& node, bool overwrite)
{
    IPelna* management = getPelnaID2IPelna(getXMLPelnaID());
    if (!management)
        return true;
    getAddConstNumList(management);
    getAddFolderNameList(management);
    // Returning here leaves node unmoved, and action then skips the whole block.
    if (!createAssistFileMaster()) {
        closeAssistFileMaser();
        return false;
    }
    setNodeData(management, node, overwrite, SUBFOLDER_NAME);
    setNodeData2AssistFileMaster(management);
    removeVozData({PARKED_WORKS, PARKED_FOLDERS});
    closeAssistFileMaser();

    // The added work types' numbers join the target work-type numbers.
    XcsXmlNode common = firstNamed(documentElementOf(management), COMMON_INFO);
    if (common.isNull())
        return true;
    XcsXmlNodeList works = common.getElementsByTagName(ADDED_WORK);
    if (works.getLength() == 0)
        return true;
    std::list<std::string> numbers;
    XcsXmlNodeList targets = common.getElementsByTagName(WORK_NUMBER);
    for (int i = 0; i < targets.getLength(); ++i)
        if (const std::string text = textOf(targets.item(i)); !text.empty())
            numbers.push_back(text);
    // The comparison uses the list as it was before additions. With targets 001 and 002 and added
    // work types numbered 002 and 101, the record receives 001, 002, 101. The existing numbers
    // must be part of what is written, as setData is given the complete list.
    const std::list<std::string> declared = numbers;
    for (int i = 0; i < works.getLength(); ++i) {
        const std::string number = textOf(firstNamed(works.item(i), ADDED_WORK_NUMBER));
        if (!number.empty() && !contains(declared, number))
            numbers.push_back(number);
    }
    if (!numbers.empty())
        recordOf(management)->setData(COMMON_INFO, 0, WORK_NUMBER, numbers);
    return true;
}

// Notes the numbers present before the reading. A non-empty list also switches setData from
// writing added work types directly to parking them, see isRegistCommonValue.
unsigned AssistFileReader::getAddConstNumList(IPelna* management)
{
    XcsXmlNodeList found = documentElementOf(management).getElementsByTagName(ADDED_WORK_NUMBER);
    for (int i = 0; i < found.getLength(); ++i)
        if (const std::string text = textOf(found.item(i)); !text.empty())
            m_priorNumbers.push_back(text);
    return static_cast<unsigned>(m_priorNumbers.size());
}

// Counterpart of getAddConstNumList for sub-folder names, with the same effect on how sub-folder
// groups are stored.
unsigned AssistFileReader::getAddFolderNameList(IPelna* management)
{
    XcsXmlNodeList found = documentElementOf(management).getElementsByTagName(SUBFOLDER_NAME);
    for (int i = 0; i < found.getLength(); ++i)
        if (const std::string text = textOf(found.item(i)); !text.empty())
            m_priorFolders.push_back(text);
    return static_cast<unsigned>(m_priorFolders.size());
}

bool AssistFileReader::createAssistFileMaster()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    const brisco::MASTER_TYPE type{brisco::CoreMain::getActiveProductID(), PROJECT_FILE_MASTER};
    // Before any project file was opened the master is made as opening one makes it.
    if (!masters->getMaster(type))
        brisco::AssistFileOperator::initAssistFileVoz();
    m_master = std::make_unique<CommonMasterOperator>(masters->getMaster(type), true);
    return m_master->initData();
}

bool AssistFileReader::closeAssistFileMaser()
{
    m_master.reset();
    return true;
}

// Runs from the last row to the first because removing a row would shift the ones behind it.
// Indexes start at 1, so an empty master gives a start value of 0 and the loop is not entered.
bool AssistFileReader::removeVozData(const std::list<std::string>& keys)
{
    if (!m_master || keys.empty())
        return true;
    for (unsigned i = m_master->getCount(); i >= 1; --i)
        if (contains(keys, m_master->indexOf(i).getParam(CommonMasterOperator::PRT_TARGET).toString()))
            m_master->removeData(i);
    return true;
}

// Selects between two ways of storing. Without earlier entries the groups are written straight
// into the record and setNodeData creates the repeated elements. With earlier entries that would
// touch the project's own groups, so new ones are parked and inserted later.
bool AssistFileReader::isRegistCommonValue(const std::string& name)
{
    if (sameName(name, ADDED_WORK))
        return !m_priorNumbers.empty();
    if (sameName(name, SUBFOLDER))
        return !m_priorFolders.empty();
    return false;
}

// True means "nothing to add": the element is missing, empty or already known. An exception counts
// as that too, so a group that cannot be read is left out and the reading goes on.
bool AssistFileReader::isRegistCommonInfo(XcsXmlNode& group, const std::string& element,
                                          const std::list<std::string>& known, std::string& found)
{
    try {
        XcsXmlNode value = firstNamed(group, element);
        if (value.isNull() || value.getFirstChild().isNull()) {
            found.clear();
            return true;
        }
        const std::string text = textOf(value);
        if (text.empty())
            return true;
        if (contains(known, text)) {
            found.clear();
            return true;
        }
        found = text;
        return false;
    } catch (...) {
        found.clear();
        return true;
    }
}

// Writes one row per non-empty element of the group. A work type numbered 101 with name and number
// but no summary gives two rows, both with key as target and 101 as condition; the element name
// goes into the display column and its text into the data column. The shared condition is what
// later joins the rows into one group again.
bool AssistFileReader::setAssistFileMaster(XcsXmlNode& group, const std::string& key, const std::string& condition,
                                           const std::list<std::string>& names)
{
    try {
        for (const std::string& name : names) {
            XcsXmlNode element = firstNamed(group, name);
            if (!element.isNull() && !element.getFirstChild().isNull())
                appendCommonMaster(key, textOf(element), name, condition);
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool AssistFileReader::appendCommonMaster(const std::string& target, const std::string& data,
                                          const std::string& disp, const std::string& condition)
{
    brisco::MasterData entry = m_master->appendData();
    if (entry.isNull())
        return false;
    entry.setParam(CommonMasterOperator::PRT_TARGET, target);
    entry.setParam(CommonMasterOperator::PRT_DATA, data);
    entry.setParam(CommonMasterOperator::PRT_DISP, disp);
    entry.setParam(CommonMasterOperator::PRT_CONDITION, condition);
    return true;
}

// Only groups for which the project had earlier entries can have parked rows, so the other kind is
// not looked up.
bool AssistFileReader::setNodeData2AssistFileMaster(IPelna* management)
{
    if (isRegistCommonValue(ADDED_WORK))
        setNodeData2AssistFileMaster(management, PARKED_WORKS, ADDED_WORK);
    if (isRegistCommonValue(SUBFOLDER))
        setNodeData2AssistFileMaster(management, PARKED_FOLDERS, SUBFOLDER);
    return true;
}

bool AssistFileReader::setNodeData2AssistFileMaster(IPelna* management, const std::string& key,
                                                    const std::string& element)
{
    // Rows are collected by condition, that is by work-type number or folder name. The map sorts
    // these as strings, so the new groups appear in that order, whatever their order in the
    // section.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> groups;
    for (unsigned i = 1; i <= m_master->getCount(); ++i) {
        brisco::MasterData entry = m_master->indexOf(i);
        if (!sameName(entry.getParam(CommonMasterOperator::PRT_TARGET).toString(), key))
            continue;
        groups[entry.getParam(CommonMasterOperator::PRT_CONDITION).toString()].emplace_back(
            entry.getParam(CommonMasterOperator::PRT_DISP).toString(),
            entry.getParam(CommonMasterOperator::PRT_DATA).toString());
    }
    XcsXmlDocument document = recordOf(management)->getXmlDocument()->getDocument();
    for (const auto& [condition, pairs] : groups) {
        // Looked up again for each group, so that a group is placed behind the one inserted just
        // before it. If the document has no such element there is no place to insert at, and the
        // loop stops.
        XcsXmlNodeList present = document.getElementsByTagName(element);
        if (present.getLength() == 0)
            break;
        XcsXmlNode last = present.item(present.getLength() - 1);
        XcsXmlNode group = last.getParentNode().insertBefore(document.createElement(element), last.getNextSibling());
        for (const auto& [name, value] : pairs) {
            XcsXmlNode child = group.appendChild(document.createElement(name));
            child.appendChild(document.createTextNode(value));
        }
    }
    return true;
}

// A leaf with text is stored, an element with child elements is entered, an empty one is passed
// over. False before the walk starts leaves node untouched, which the loop in action detects;
// false from setAllData leaves it at the element that could not be stored.
bool AssistFileReader::setNodeData(IPelna* object, XcsXmlNode& node, bool overwrite, const std::string& folderTag)
{
    PelnaXmlData* record = recordOf(object);
    if (!record || !record->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    // Names of the groups entered so far, in document order. Positions among repeated groups are
    // derived by counting in this list, so each composite element must be added before its
    // children are stored.
    std::list<std::string> visited;
    while (!node.isNull()) {
        XcsXmlNode first = node.getFirstChild();
        if (first.isNull()) {
            if (checkEnd(node))
                break;
        } else if (first.getNodeType() == XcsXmlNode::TEXT_NODE) {
            if (!setAllData(schema, record, node, overwrite, visited))
                return false;
            // setAllData may have moved node to an empty element at the end of a run, hence the
            // check for a child. The folder is created even if the name was parked or already
            // known; createSubFolder handles one that exists.
            if (!folderTag.empty() && nameOf(node) == folderTag && !node.getFirstChild().isNull())
                createSubFolder(object, folderTag, textOf(node));
            if (checkEnd(node))
                break;
        } else {
            const std::string name = nameOf(node);
            if (record->isCompositeData(name)) {
                visited.push_back(name);
                const std::string parentName = nameOf(node.getParentNode());
                int index = -1;
                unsigned ordinal = 0;
                // index becomes the position of the latest parent group, ordinal the count of this
                // name since that parent. For visited P, C, P, C, C with parent P and name C,
                // index is 1 and ordinal is 2. A parent that is not in the list gives index -1.
                for (const std::string& entry : visited) {
                    if (sameName(entry, parentName)) {
                        ++index;
                        ordinal = 0;
                    }
                    if (sameName(entry, name))
                        ++ordinal;
                }
                const auto present =
                    static_cast<unsigned>(record->getXmlDocument()->getDocument().getElementsByTagName(name).getLength());
                // A first occurrence is not created here. A second one, with just one such element
                // in the document, is added so that its values have a place to go. Groups with
                // earlier project entries are excluded, as they arrive through the parked rows.
                if (ordinal > 1 && ordinal > present && !isRegistCommonValue(name))
                    record->createCompositeElement(name, index);
            } else if (record->isCompositeData(nameOf(node.getParentNode()))) {
                visited.push_back(name);
            }
            node = node.getFirstChild();
        }
    }
    return true;
}

bool AssistFileReader::setAllData(brisco::SchemaMasterOperator& schema, PelnaXmlData* record, XcsXmlNode& node,
                                  bool overwrite, std::list<std::string>& visited)
{
    const std::string name = nameOf(node);
    if (m_restricted) {
        const XcsXmlNode parent = node.getParentNode();
        if (parent.isNull())
            return false;
        // An element outside this set is passed over with true, because false would end the whole
        // walk. The work-type number counts only directly below the common information; the same
        // name inside a drawing is not taken.
        const bool taken = name == ADDED_WORK_NUMBER || name == ADDED_WORK_NAME || name == ADDED_WORK_SUMMARY ||
                           name == SUBFOLDER_NAME || name == SUBFOLDER_SUMMARY ||
                           (sameName(name, WORK_NUMBER) && sameName(nameOf(parent), COMMON_INFO));
        if (!taken)
            return true;
    }
    try {
        brisco::MasterData definition = schema.getElement(name);
        if (definition.isNull() || definition.getParam(brisco::SchemaMasterOperator::SCM_DATATYPE).toUInt() == 0)
            return false;
        const unsigned appearance = definition.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt();
        const std::string parentName = nameOf(node.getParentNode());
        // The latest group with the parent's name is the one being filled: after two such groups
        // index is 1. It stays -1 when the parent was never listed, and the single-value setData
        // then addresses the element by name alone.
        int index = -1;
        for (const std::string& entry : visited)
            if (sameName(entry, parentName))
                ++index;
        if (isRepeatData(appearance)) {
            std::list<std::string> values;
            // A repeated element is stored as one list, so its run of siblings is consumed here.
            // node ends on the last one used, and the caller's checkEnd continues behind it;
            // otherwise each sibling would start a list of its own. An empty sibling ends the run
            // and adds no value.
            for (XcsXmlNode run = node; !run.isNull() && sameName(nameOf(run), name);
                 run = run.getNextSibling()) {
                if (run.getFirstChild().isNull()) {
                    node = run;
                    break;
                }
                values.push_back(textOf(run));
                node = run;
            }
            setData(record, name, values, parentName, index, overwrite);
        } else {
            setData(record, node, textOf(node), parentName, index, overwrite);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// The overwrite flag has no influence on lists. Below the common information, present 001, 002 and
// incoming 002, 003 give 001, 002, 003; below other parents the incoming list replaces the present
// one.
bool AssistFileReader::setData(PelnaXmlData* record, const std::string& name, std::list<std::string>& values,
                               const std::string& parentName, int index, bool)
{
    const unsigned at = index < 0 ? 0 : static_cast<unsigned>(index);
    std::list<std::string> present;
    record->getData(parentName, at, name, present);
    if (!present.empty() && !present.front().empty() && sameName(parentName, COMMON_INFO)) {
        std::list<std::string> merged = present;
        for (const std::string& value : values)
            if (!contains(present, value))
                merged.push_back(value);
        return record->setData(parentName, at, name, merged);
    }
    return record->setData(parentName, at, name, values);
}

bool AssistFileReader::setData(PelnaXmlData* record, XcsXmlNode& node, const std::string& value,
                               const std::string& parentName, int index, bool overwrite)
{
    const std::string name = nameOf(node);
    // Nothing is written to the record in this branch. The number element triggers parking for the
    // whole group, and the name and summary are fetched from the group then, so their order does
    // not matter. A number the project already has is dropped with its name and summary, and the
    // project's entry stands.
    if (sameName(parentName, ADDED_WORK) && isRegistCommonValue(ADDED_WORK)) {
        XcsXmlNode group = node.getParentNode();
        std::string number;
        if (sameName(name, ADDED_WORK_NUMBER) && !isRegistCommonInfo(group, name, m_priorNumbers, number))
            setAssistFileMaster(group, PARKED_WORKS, number, {ADDED_WORK_NAME, ADDED_WORK_NUMBER, ADDED_WORK_SUMMARY});
        return true;
    }
    // Same scheme as for the work types, with the folder name as the element that triggers
    // parking.
    if (sameName(parentName, SUBFOLDER) && isRegistCommonValue(SUBFOLDER)) {
        XcsXmlNode group = node.getParentNode();
        std::string folderName;
        if (sameName(name, SUBFOLDER_NAME) && !isRegistCommonInfo(group, name, m_priorFolders, folderName))
            setAssistFileMaster(group, PARKED_FOLDERS, folderName, {SUBFOLDER_NAME, SUBFOLDER_SUMMARY});
        return true;
    }
    const std::string present = index == -1 ? record->getData(name)
                                            : record->getData(parentName, static_cast<unsigned>(index), name);
    if (!overwrite && !present.empty())
        return true;
    // Reached only if the value is going to be written, so the log names actual replacements.
    // Filling an empty element or writing an equal value is not logged.
    if (m_taking && !present.empty() && present != value)
        setLogOutput(record, name);
    return index == -1 ? record->setData(name, value)
                       : record->setData(parentName, static_cast<unsigned>(index), name, value);
}

void AssistFileReader::setLogOutput(PelnaXmlData* record, const std::string& element)
{
    std::string label;
    // Records with this role are named by their schema's XML name, others by the value of their
    // own file-name element. If the schema needed for that cannot be used, no entry is logged.
    if (record->hasRole(ROLE_CONTROLFILE)) {
        label = record->getSchemaMaster() ? record->getSchemaMaster()->getXMLName() : std::string();
    } else {
        if (!record->getSchemaMaster())
            return;
        brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
        if (!schema.initData())
            return;
        label = record->getData(schema.getElementName(record->getSectionType(), FILE_NAME_SPECIAL));
    }
    logInformation(frameworkText(OVERWRITE_TITLE), frameworkText(OVERWRITTEN_TEXT, label, element));
}

// The path decides everything here: without one the record is passed over. Otherwise the drawing
// is looked up in its folder, registered if it is not there, and then filled with overwriting on,
// whatever mode applies to the common information.
bool AssistFileReader::setDrawingFileData(XcsXmlNode& node)
{
    brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    XcsXmlNode pathElement = firstNamed(node, "filepath");
    if (pathElement.isNull() || pathElement.getFirstChild().isNull()) {
        node = node.getNextSibling();
        return false;
    }
    const std::string path = textOf(pathElement);
    IPelna* folder = nullptr;
    XcsXmlNode subfolder = firstNamed(node, "格納サブフォルダ");
    if (!subfolder.isNull() && !subfolder.getFirstChild().isNull()) {
        // The lookup adds an entry with id 0 for an unknown name. 0 therefore means "no such
        // folder" throughout the map, and createSubFolder still creates a folder whose entry has
        // that value. The drawing goes into the DRAWING folder instead.
        const unsigned id = m_subfolderIds[textOf(subfolder)];
        folder = id != 0
                     ? brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id)
                     : nullptr;
    }
    if (!folder)
        folder = getPelnaID2IPelna(getDrawFolderPelnaID());
    unsigned id = registeredDrawing(folder, path);
    const bool restricted = m_restricted;
    if (id == 0) {
        if (!doDrawingFileRegister(folder, path, id))
            return false;
        // A drawing registered now receives all its values.
        m_restricted = false;
    } else if (m_taking) {
        std::string title = frameworkText(FILE_REGISTER_COMMAND);
        // Takes the second line of the text: "A\nB\nC" gives "B". With a single line break the
        // length runs past the end and substr cuts it to the rest, so "A\nB" gives "B" too. A text
        // without a break stays whole.
        if (const std::size_t line = title.find('\n'); line != std::string::npos)
            title = title.substr(line + 1, title.find('\n', line + 1) - line - 1);
        logInformation(title, frameworkText(ALREADY_REGISTERED_TEXT, path));
    }
    IPelna* drawing = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
    const bool stored = drawing && setNodeData(drawing, node, true, std::string());
    // Restored for the next record, which may be a drawing that was registered before.
    m_restricted = restricted;
    return stored;
}

bool AssistFileReader::doDrawingFileRegister(IPelna* folder, const std::string& path, unsigned& id)
{
    return rules_drawing_100::registerByCommand(folder, path, id);
}

bool AssistFileReader::createSubFolder(IPelna* management, const std::string&, const std::string& name)
{
    // A reference into the map, so assigning the new object's id below also records it for the
    // drawings read later.
    unsigned& id = m_subfolderIds[name];
    if (id != 0) {
        if (m_taking) {
            IPelna* present =
                brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
            const std::string path =
                present && present->hasRole(brisco::ROLE_FOLDER)
                    ? dynamic_cast<brisco::PelnaFolder&>(present->getRole(brisco::ROLE_FOLDER)).getPath()
                    : name;
            logInformation(frameworkText(REGISTER_TITLE), frameworkText(ALREADY_PRESENT_TEXT, path));
        }
        return true;
    }
    veltro::CommandUtils* utils = commandUtils();
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(getSubFolderRegCmdID()));
    // The exception is not caught in setNodeData or action, so it ends the reading.
    if (!command)
        throw brisco::PelnaCoreException();
    auto* parameter = new veltro::CommandParameter(command->getType());
    command->setParameter(parameter);
    brisco::TreeNode* node = management->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    // The new folder goes under the parent of the management record's tree node. The id is 0 if
    // there is no such parent.
    parameter->setTarget(new unsigned(parent && parent->getReference() ? parent->getReference()->getID() : 0));
    parameter->setParameter("name", new std::string(name), nullptr);
    parameter->setParameter("PelnaID", new unsigned(getSubFolderPelnaID()), nullptr);
    utils->inProcessCommand(command.get());
    // The command reports the created object here once it has run. If it reports none, the entry
    // stays 0 and drawings naming this folder fall back to the DRAWING folder.
    std::list<void*>* created = command->getParameter()->getParameter("ObjectID");
    if (created && !created->empty() && created->front())
        id = *static_cast<unsigned*>(created->front());
    return true;
}

// An entry counts as known when its target and data both match; a different display text or
// condition alone does not add or change one. Exceptions end the block but still give true, and
// action does not use the result, so trouble with this master does not stop the rest of the
// section.
bool AssistFileReader::addZumenInfo(XcsXmlNode& node)
{
    try {
        auto* masters =
            brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        CommonMasterOperator master(masters->getMaster({brisco::CoreMain::getActiveProductID(), ADDED_TYPES_MASTER}),
                                    true);
        if (!master.initData())
            return false;
        for (XcsXmlNode item = node; !item.isNull(); item = item.getNextSibling()) {
            if (nameOf(item) != "masteritem")
                continue;
            const XcsXmlNode target = firstNamed(item, CommonMasterOperator::PRT_TARGET);
            const XcsXmlNode data = firstNamed(item, CommonMasterOperator::PRT_DATA);
            const XcsXmlNode disp = firstNamed(item, CommonMasterOperator::PRT_DISP);
            const XcsXmlNode condition = firstNamed(item, CommonMasterOperator::PRT_CONDITION);
            std::vector<brisco::MasterData> entries;
            master.getData(entries, textOf(target), "");
            bool known = false;
            for (const brisco::MasterData& entry : entries)
                known = known || entry.getParam(CommonMasterOperator::PRT_DATA).toString() == textOf(data);
            if (known)
                continue;
            brisco::MasterData entry = master.appendData();
            if (entry.isNull())
                continue;
            // Only values that are present are set, so an absent one leaves the appended entry's
            // column as appendData made it.
            if (!textOf(target).empty())
                entry.setParam(CommonMasterOperator::PRT_TARGET, textOf(target));
            if (!textOf(data).empty())
                entry.setParam(CommonMasterOperator::PRT_DATA, textOf(data));
            if (!disp.isNull() && !disp.getFirstChild().isNull())
                entry.setParam(CommonMasterOperator::PRT_DISP, textOf(disp));
            if (!condition.isNull() && !condition.getFirstChild().isNull())
                entry.setParam(CommonMasterOperator::PRT_CONDITION, textOf(condition));
        }
        return true;
    } catch (...) {
        return true;
    }
}

}  // namespace rules_drawing_300
