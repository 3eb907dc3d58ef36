/*
 * Walks the children of one section element and sends them by name to setBaseData or
 * setBoringOthersInfo, which fill objects of the project tree. The base group, comments and maker
 * tag go to the management record; a file record is matched by its path under the folder and
 * registered when nothing matches. Both setters look the folder up through getBaseNode, so the
 * folder and its record must be in the hierarchy before action runs. actionTaking runs the same
 * walk after setting the mode fields that the setters read.
 */
#include "rules/rules_boreother_100/assistfilereader.h"

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/rules_boreother_100/othrtypes.h"
#include "rules/rules_boring_100/sectionlog.h"
#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_boreother_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;
using brisco::TreeNode;
using rules_boring_100::sectionread::sameName;
using rules_boring_100::sectionread::textOf;

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

const char* AssistFileReader::baseGroup()
{
    return "ソフトウェア情報";
}

// Answers false only when a step fails; the walk stops there, with the earlier children already
// applied. Elements of other names are skipped. An exception also ends the walk but still answers
// true.
bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    try {
        getHierarchy();
        XcsXmlNode child = section.getFirstChild();
        while (!child.isNull()) {
            const std::string name = child.getValue();
            bool step = true;
            if (sameName(name, baseGroup())) {
                // The group's items are its children, so the copy starts at the first of them
                // while child stays on the group.
                XcsXmlNode first = child.getFirstChild();
                step = setBaseData(first, overwrite);
            } else if (sameName(name, "ソフトメーカ用TAG") || sameName(name, "コメント")) {
                // The value copy leaves the node on the last element of a run of comments.
                step = setBaseData(child, overwrite);
            } else if (sameName(name, OTHRS_RECORD_ELEMENT)) {
                XcsXmlNode record = child;
                step = setBoringOthersInfo(record, OTHRS_FOLDER, overwrite);
            }
            if (!step)
                return false;
            // setBaseData takes child by reference, so it can come back null; the test then lets
            // the loop end.
            if (!child.isNull())
                child = child.getNextSibling();
        }
    } catch (...) {
        // What was read so far stays; the rest of the section is passed over.
    }
    return true;
}

// The mode is set before the walk because the setters decide by it. Mode 2 passes overwrite as
// false. Mode 1 passes true but holds back inside the setters, so a file the project lacks is
// still registered and filled. The result of the walk is dropped.
bool AssistFileReader::actionTaking(XcsXmlNode& section, int mode)
{
    m_takingMode = mode;
    m_taking = true;
    action(section, mode != 2);
    return true;
}

// Null when the hierarchy holds no such folder, which findIPelna takes as nothing found; only a
// missing hierarchy throws.
TreeNode* AssistFileReader::getBaseNode()
{
    brisco::HierarchyManager* hierarchy = getHierarchy();
    if (!hierarchy)
        throw brisco::PelnaCoreException();
    brisco::PelnaIDFilter filter(OTHRS_FOLDER, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    return walk.getNext();
}

// Counts matches from 0 in walk order: with n = 1 the first match raises seen to 1 and the second
// is returned. For n = 0 the start node itself is tried before any walk.
IPelna* AssistFileReader::findIPelna(TreeNode* node, unsigned type, unsigned n)
{
    if (!node)
        return nullptr;
    if (n == 0 && node->getReference() && node->getReference()->getType().pelnaID == type)
        return node->getReference();
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(node, true, &filter);
    unsigned seen = 0;
    for (TreeNode* found = walk.getNext(); found; found = walk.getNext())
        if (seen++ == n)
            return found->getReference();
    return nullptr;
}

PelnaXmlData* AssistFileReader::findPelnaXmlData(TreeNode* node, unsigned type, unsigned n)
{
    IPelna* object = findIPelna(node, type, n);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    // The role is asked for first; a cast to a reference throws when the type does not fit.
    return &dynamic_cast<PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

IPelna* AssistFileReader::getIPelna(unsigned type)
{
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

unsigned AssistFileReader::IsExistFile(IPelna* parent, const std::string& path, unsigned type)
{
    TreeNode* top = parent ? parent->getTreeMainRef() : nullptr;
    // A folder without children is answered here, because the walk is bounded only when it starts
    // from a node with children.
    if (!top || !top->getFirstChild())
        return 0;
    // From a node with children the walk stays inside its subtree.
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(top, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (object && object->hasRole(brisco::ROLE_REALFILE)
            && sameName(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath(), path))
            return object->getID();
    }
    return 0;
}

bool AssistFileReader::setBaseData(XcsXmlNode& node, bool overwrite)
{
    // Answers true so that action goes on to the file records, which mode 1 still has to look at.
    if (m_taking && m_takingMode == 1)
        return true;
    PelnaXmlData* xml = findPelnaXmlData(getBaseNode(), OTHRS_RECORD, 0);
    if (!xml)
        return false;
    setNodeValues(node, xml, overwrite, false);
    // Editions without a guideline standard have no such item.
    rules_boring_100::sectionlog::setGuidelineStandard(*xml);
    return true;
}

bool AssistFileReader::setBoringOthersInfo(XcsXmlNode& record, unsigned folderType, bool overwrite)
{
    IPelna* folder = findIPelna(getBaseNode(), folderType, 0);
    if (!folder)
        return false;
    // White space between elements can appear as text nodes, so the first element is searched for.
    // It holds the path that identifies the file and must have content.
    XcsXmlNode first = record.getFirstChild();
    while (!first.isNull() && first.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        first = first.getNextSibling();
    if (first.isNull() || first.getFirstChild().isNull())
        return false;
    const std::string path = textOf(first);
    if (path.empty())
        return false;
    // An id of 0 means the folder lacks the file, and doFileRegister then puts the new object's id
    // into the same variable for the lookup below. A plain read fills a known file again without a
    // log entry.
    unsigned id = IsExistFile(folder, path, OTHRS_FILE);
    if (id == 0) {
        if (!doFileRegister(folder, path, id))
            return false;
    } else if (m_taking) {
        rules_boring_100::sectionlog::logAlreadyRegistered(path);
        if (m_takingMode == 1)
            return true;
    }
    PelnaXmlData* xml = getPelnaXmlData(id);
    if (!xml)
        return false;
    setNodeValues(first, xml, overwrite, true);
    return true;
}

bool AssistFileReader::doFileRegister(IPelna* folder, std::string path, unsigned& objectId)
{
    // Success with an id of 0 counts as failure, since 0 stands for no object in this class.
    return rules_boring_100::sectionread::registerReadFile(folder, path, objectId) && objectId != 0;
}

void AssistFileReader::setLogOutput(PelnaXmlData* data, const std::string& element)
{
    rules_boring_100::sectionlog::logOverwritten(data, element, {"1", "11", "12"});
}

}  // namespace rules_boreother_100
