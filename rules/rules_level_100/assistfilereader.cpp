/*
 * Reads a section back into the tree below the kind's folder. The action sends each child element
 * by name and version to setBaseInfo, which fills the management record, or to setSeikaInfo, which
 * registers a result entry with its files. A part that returns false makes the whole result false,
 * but the parts after it are still read. When importing in 2.00, actionTaking first stores the
 * mode that setBaseInfo consults and converts the entries' codes, then runs the same action.
 * Entries go into folders that must already exist, since these are looked up by name.
 */
#include "rules/rules_level_100/assistfilereader.h"

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/path.h"
#include "rules/rules_level_100/levelcommon.h"
#include "rules/rules_level_100/levelelements.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/rules_level_100/leveltypes.h"
#include "rules/surveykind/exchange.h"
#include "rules/surveykind/kindmodel.h"
#include "rules/surveykind/kindobjects.h"

namespace rules_level_100 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

const char* const MAKER_TAG = "ソフトメーカ用TAG";
// Modes of actionTaking: 1 leaves the management record alone, 2 turns overwriting off.
constexpr int IMPORT_KEEPING_MANAGEMENT = 1;
constexpr int IMPORT_EMPTY_ONLY = 2;

bool isElement(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == XcsXmlNode::ELEMENT_NODE;
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : rules_survey_100::AssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

// Searches once and keeps the node found, so the reader must not be used after that node is gone.
// While nothing is found it returns null and searches again on the next call.
TreeNode* AssistFileReader::kindNode()
{
    if (!m_kindNode) {
        brisco::PelnaIDFilter filter(KIND_FOLDER, true);
        brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
        m_kindNode = walk.getNext();
    }
    return m_kindNode;
}

// An exception from any part ends the reading with false; what was read before it is not taken
// back here.
bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    try {
        // The root's name must be that of the rule's own version, so a section of another form is
        // refused before anything is written.
        if (section.isNull() || section.getValue() != surveykind::kindOf(getIRule()).sectionRoot)
            return false;
        getHierarchy();
        const LevelVersion version = levelVersionOf(getIRule());
        bool result = true;
        for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (!isElement(child))
                continue;
            const std::string name = child.getValue();
            if ((name == SOFTWARE_ELEMENT && version != LevelVersion::V200) || name == OTHER_ELEMENT) {
                XcsXmlNode first = child.getFirstChild();
                // The call stands before "&& result": the other way round, one failure would keep
                // the later parts from being read at all.
                result = setBaseInfo(first, overwrite) && result;
            } else if (name == MAKER_TAG && version == LevelVersion::V200) {
                // Here the element itself is passed on, while the groups above pass their first
                // child.
                result = setBaseInfo(child, overwrite) && result;
            } else if (name == ENTRY_ELEMENT) {
                // In 1.00 one container holds all entries, and its children without a result name,
                // such as the count, are skipped. In later versions the element is itself an
                // entry.
                if (version == LevelVersion::V100) {
                    for (XcsXmlNode entry = child.getFirstChild(); !entry.isNull(); entry = entry.getNextSibling()) {
                        if (isElement(entry) && entry.getElementsByTagName(RESULT_NAME_ELEMENT).getLength() > 0)
                            result = setSeikaInfo(entry, overwrite) && result;
                    }
                } else {
                    result = setSeikaInfo(child, overwrite) && result;
                }
            }
        }
        return result;
    } catch (...) {
        return false;
    }
}

bool AssistFileReader::actionTaking(XcsXmlNode& section, int mode)
{
    if (levelVersionOf(getIRule()) != LevelVersion::V200)
        return rules_survey_100::AssistFileReader::actionTaking(section, mode);
    m_takingMode = mode;
    m_taking = true;
    XcsXmlNodeList entries = section.getElementsByTagName(ENTRY_ELEMENT);
    // Must precede the action, which finds each entry's folder by its subdivision code: with an
    // old code the renamed folder would not be found.
    exchangeTag(entries);
    // Mode 2 gives false for overwriting, every other mode true. The action's result is not passed
    // on, so true does not mean that each entry was read.
    action(section, mode != IMPORT_EMPTY_ONLY);
    return true;
}

// Versions other than 2.00 log nothing through this method.
void AssistFileReader::setLogOutput(brisco::PelnaXmlData* data, const std::string& element)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V200)
        rules_survey_100::AssistFileReader::setLogOutput(data, element);
}

bool AssistFileReader::setBaseInfo(XcsXmlNode& node, bool overwrite)
{
    // Skipping the management record on purpose counts as success, so it does not turn the result
    // of the action false.
    if (levelVersionOf(getIRule()) == LevelVersion::V200 && m_taking && m_takingMode == IMPORT_KEEPING_MANAGEMENT)
        return true;
    brisco::PelnaXmlData* record = findPelnaXmlData(kindNode(), MANAGEMENT_FILE, 0);
    if (!record)
        return false;
    return setNodeValues(node, record, overwrite, false);
}

// Looks for the division among the kind folder's children and for the subdivision one level below.
// An empty subdivision means the division folder itself; null means that no folder matches.
IPelna* AssistFileReader::entryFolder(const std::string& division, const std::string& subdivision)
{
    TreeNode* kind = kindNode();
    for (TreeNode* child = kind ? kind->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* folder = child->getReference();
        if (!folder || folder->getName() != division || !folder->hasRole(brisco::ROLE_FOLDER))
            continue;
        if (subdivision.empty())
            return folder;
        for (TreeNode* sub = child->getFirstChild(); sub; sub = sub->getNextSibling()) {
            if (sub->getReference() && sub->getReference()->getName() == subdivision &&
                sub->getReference()->hasRole(brisco::ROLE_FOLDER))
                return sub->getReference();
        }
        // The first folder with the division's name decides; a later one of the same name is not
        // tried.
        return nullptr;
    }
    return nullptr;
}

// Works in a fixed order: register the entry, write its values, relate it to its subdivision, then
// register its files. Without a folder or a record it returns false before writing any value.
bool AssistFileReader::setSeikaInfo(XcsXmlNode& entry, bool overwrite)
{
    const std::string name = getElementTextByTagName(entry, RESULT_NAME_ELEMENT, false);
    IPelna* folder = entryFolder(getElementTextByTagName(entry, DIVISION_FOLDER_ELEMENT, false),
                                 getElementTextByTagName(entry, SUBDIVISION_FOLDER_ELEMENT, false));
    // A result the user left related to no subdivision entry comes back so.
    brisco::PelnaXmlData* record = !folder                     ? nullptr
                                   : namesNoSubdivision(entry) ? doUnrelatedRegister(folder, name)
                                                               : doVirtualFileRegister(folder, name);
    if (!record)
        return false;
    // The entry's own values, not those of its file records.
    for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (!isElement(child) || child.getValue() == FILE_RECORD_ELEMENT || child.getValue() == FILE_RECORD_ELEMENT_100)
            continue;
        const std::string text = textOf(child);
        // An empty value never clears what the registration wrote, nor makes an empty text.
        if (!text.empty())
            record->setData(child.getValue(), text);
    }
    bool result = true;
    // Read from the record after the loop, so it also sees a value that the registration wrote and
    // the entry left out.
    const std::string subdivision = record->getData(SUBDIVISION_INFO_ELEMENT);
    // Writing the subdivision above relates the entry already: relating it again would ask the
    // user whether to move a relation no one made.
    if (!subdivision.empty() && surveykind::relatedOfType(record, SUBDIVISION_FILE).empty()) {
        bool related = false;
        brisco::PelnaIDFilter filter(SUBDIVISION_FILE, true);
        TreeNode* kind = kindNode();
        brisco::NodeIterator walk(kind ? kind->getFirstChild() : nullptr, false, &filter);
        // Stops at the first subdivision record with this name, so the entry is related to one at
        // most. If none matches, the entry stays unrelated and the result is not changed.
        for (TreeNode* node = walk.getNext(); node && !related; node = walk.getNext()) {
            if (node->getReference()->getName() == subdivision) {
                AutoRelateRegulationFolder(node->getReference(), record);
                related = true;
            }
        }
    }
    // A second pass over the same children, so that files are registered on a record that already
    // has its values and its relation.
    for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (!isElement(child) || (child.getValue() != FILE_RECORD_ELEMENT && child.getValue() != FILE_RECORD_ELEMENT_100))
            continue;
        const std::string path = getElementTextByTagName(child, FILE_PATH_ELEMENT, false);
        // A project file names its files by their absolute paths; a relative one names no file
        // of the user's.
        const unsigned id = pelna::path::isAbsolute(path) ? doFileResigter(record, path) : 0;
        // An id of 0 stands for a file that was not registered, be it for a relative path or a
        // refused one. It turns the result false, but the remaining files are still read.
        brisco::PelnaXmlData* file = id ? getPelnaXmlData(id) : nullptr;
        if (!file) {
            result = false;
            continue;
        }
        XcsXmlNode first = child.getFirstChild();
        setNodeValues(first, file, overwrite, false);
    }
    return result;
}

bool AssistFileReader::exchangeTag(XcsXmlNodeList& entries, bool withSubdivisionInfo)
{
    // The first row that matches an entry applies; an OTHRS entry goes by the WORK class of its result.
    return surveykind::exchangeEntries(surveykind::kindOf(getIRule()), entries, withSubdivisionInfo, true, true);
}

}  // namespace rules_level_100
