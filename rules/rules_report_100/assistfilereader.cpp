/*
 * Walks a project-file section node by node and rebuilds the report tree from it. action() keeps
 * one cursor, and the handlers it calls either move that cursor past their block or leave the move
 * to checkEnd(). A file is registered first, and the id that comes back selects the XML record its
 * element values are then stored in. Report files need the report folder in the hierarchy and
 * unregistered originals need the original folder, so both have to exist before the walk; without
 * them those blocks store nothing.
 */
#include "rules/rules_report_100/assistfilereader.h"

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_report_100/registercommand.h"
#include "rules/rules_report_100/reportnames.h"
#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_100 {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

XcsXmlNode firstChildElement(const XcsXmlNode& node)
{
    XcsXmlNode child = node.getFirstChild();
    // Whitespace and comments between tags are nodes too, so the first child is often not an
    // element.
    while (!child.isNull() && child.getNodeType() != XcsXmlNode::ELEMENT_NODE)
        child = child.getNextSibling();
    return child;
}

// The path that a record's first element holds; false when it has none.
bool recordPath(const XcsXmlNode& record, std::string& path)
{
    XcsXmlNode first = firstChildElement(record);
    return !first.isNull() && textOf(first, path) && !path.empty();
}

}  // namespace

AssistFileReader::AssistFileReader(brisco::IRule* rule) : IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

// Null when the tree has no node of that type or the node refers to no object, so callers test the
// result before using it.
IPelna* AssistFileReader::firstOfType(unsigned pelnaId)
{
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(getHierarchy()->getRoot(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

bool AssistFileReader::action(XcsXmlNode& node, bool overwrite)
{
    getHierarchy();
    while (!node.isNull()) {
        // Childless nodes are tested first, so text, comments and an empty record element are
        // stepped over without reaching a handler.
        if (node.getFirstChild().isNull()) {
            if (checkEnd(node))
                break;
        } else if (isBaseData(node)) {
            // This handler and the one for report records move node on themselves, so no
            // checkEnd() follows them.
            setReportBaseData(node, overwrite);
        } else if (isNamed(node, REPORT_RECORD)) {
            setReportFileData(node);
        } else if (isNamed(node, UNREG)) {
            // setUnregData() works on a copy of node, so the step past the block is taken here.
            setUnregData(node);
            if (checkEnd(node))
                break;
        } else {
            // An unknown element with children counts as a group and is entered, which finds
            // records at whatever depth they lie.
            node = node.getFirstChild();
        }
    }
    return true;
}

bool AssistFileReader::isBaseData(const XcsXmlNode& node)
{
    return isNamed(node, BASE_DATA) || isNamed(node, SOFTWARE_DATA);
}

bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    // The node after this one, else after the nearest enclosing group that has one: a group a
    // hand edit put before the report files, however deep, never ends the walk before them.
    for (XcsXmlNode at = node; !at.isNull(); at = at.getParentNode()) {
        // The section root is tested before its sibling, so the walk cannot run on into whatever
        // follows the section. Node keeps its position in that case.
        if (at.getNodeType() == XcsXmlNode::ELEMENT_NODE && sameName(at.getValue(), SECTION_ROOT))
            return true;
        // From the last leaf of a group the first pass finds no sibling; the second looks at the
        // group itself and moves node to what follows it.
        if (XcsXmlNode next = at.getNextSibling(); !next.isNull()) {
            node = next;
            return false;
        }
    }
    node = XcsXmlNode();
    return true;
}

// Unlike checkEnd(), this does not climb to the parent, which keeps the walk inside one record.
bool AssistFileReader::checkEndRep(XcsXmlNode& node)
{
    XcsXmlNode next = node.getNextSibling();
    if (next.isNull())
        return true;
    node = next;
    return false;
}

bool AssistFileReader::setReportBaseData(XcsXmlNode& node, bool overwrite)
{
    IPelna* control = firstOfType(REPORT_XML);
    PelnaXmlData* record = control ? getPelnaXmlData(control->getID()) : nullptr;
    if (!record) {
        node = node.getNextSibling();
        return false;
    }
    // The caller's overwrite flag counts for the base data alone; values of files registered
    // during the walk are written with true.
    brisco::elementruns::storeSiblings(*record, node.getFirstChild(), overwrite);
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::setReportFileData(XcsXmlNode& node)
{
    IPelna* folder = firstOfType(REPORT_FOLDER);
    std::string path;
    unsigned id = 0;
    // The id means something only after registration succeeds, hence the order of the tests. Node
    // moves on once on either path: setVirtualFileData() steps past the record even when it fails,
    // and the else branch does so when no file was registered.
    if (folder && recordPath(node, path) && doVirtualFileRegister(folder, path, id))
        setVirtualFileData(id, node);
    else
        node = node.getNextSibling();
    return false;
}

PelnaXmlData* AssistFileReader::recordToFill(unsigned id, XcsXmlNode& node)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    // The operator is a temporary, built just to learn whether the record's schema loads.
    if (record && brisco::SchemaMasterOperator(record->getSchemaMaster(), false).initData())
        return record;
    node = node.getNextSibling();
    return nullptr;
}

bool AssistFileReader::setVirtualFileData(unsigned& id, XcsXmlNode& node)
{
    PelnaXmlData* record = recordToFill(id, node);
    if (!record)
        return false;
    // Document order: groups are entered and not left again; the first element
    // without a next sibling, at whatever depth, ends the record.
    XcsXmlNode cur = node.getFirstChild();
    // With children a, then a group holding b and c, the walk stores a, enters the group, stores b
    // and c, and ends at c.
    while (!cur.isNull()) {
        XcsXmlNode first = cur.getFirstChild();
        std::string value;
        if (first.isNull()) {
            if (checkEndRep(cur))
                break;
        } else if (textOf(cur, value)) {
            brisco::elementruns::store(*record, cur, true);
            if (checkEndRep(cur))
                break;
        } else if (isNamed(cur, ORG_RECORD)) {
            // The report file's own record is the target, so the original is related to that
            // report file instead of being registered under a folder.
            setReportOrgData(record, cur);
            if (checkEndRep(cur))
                break;
        } else {
            cur = first;
        }
    }
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::setReportOrgData(IPelna* target, XcsXmlNode org)
{
    std::string path;
    if (!recordPath(org, path))
        return false;
    unsigned id = 0;
    if (doOrgFileRegister(target, path, id))
        setOrgFileData(id, firstChildElement(org));
    return false;
}

bool AssistFileReader::fillFromSiblings(unsigned id, XcsXmlNode start)
{
    PelnaXmlData* record = getPelnaXmlData(id);
    if (!record)
        return false;
    brisco::elementruns::storeSiblings(*record, start, true);
    return true;
}

bool AssistFileReader::setOrgFileData(unsigned& id, XcsXmlNode start)
{
    return fillFromSiblings(id, start);
}

bool AssistFileReader::setUnregFileData(unsigned& id, XcsXmlNode start)
{
    return fillFromSiblings(id, start);
}

bool AssistFileReader::setUnregData(XcsXmlNode unreg)
{
    IPelna* folder = firstOfType(ORG_FOLDER);
    if (!folder)
        return false;
    XcsXmlNode at = unreg;
    while (!at.isNull()) {
        if (at.getFirstChild().isNull()) {
            if (checkEnd(at))
                return true;
        } else if (isNamed(at, ORG_RECORD)) {
            XcsXmlNode first = firstChildElement(at);
            std::string path;
            // A record without a path names no file: it is passed over, as a
            // report file's is, rather than registered with an empty path.
            if (textOf(first, path) && !path.empty()) {
                unsigned id = 0;
                // The first record that cannot be registered or filled ends the walk, and the
                // records after it are not read.
                if (!doUnregFileRegister(folder, path, id) || !setUnregFileData(id, first))
                    return false;
            }
            if (checkEnd(at))
                return true;
        } else {
            at = at.getFirstChild();
        }
    }
    return true;
}

bool AssistFileReader::doVirtualFileRegister(IPelna* target, std::string path, unsigned& id)
{
    return registerByCommand(FILE_REGISTER_COMMAND, target, path, id);
}

bool AssistFileReader::doOrgFileRegister(IPelna* target, std::string path, unsigned& id)
{
    return registerByCommand(DIRECT_RELATE_COMMAND, target, path, id);
}

bool AssistFileReader::doUnregFileRegister(IPelna* target, std::string path, unsigned& id)
{
    return registerByCommand(FILE_REGISTER_COMMAND, target, path, id);
}

}  // namespace rules_report_100
