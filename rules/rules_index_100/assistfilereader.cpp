/*
 * Stores the values of an index section in the index record, walking the section depth-first in a
 * loop. The first child decides what a node is: with none it is skipped, with text it is a value
 * for setIndexData, otherwise it is a group to descend into. checkEnd then moves to the next node
 * or reports the end. The first value refused stops the walk with false, and the values before it
 * stay stored.
 */
#include "rules/rules_index_100/assistfilereader.h"

#include <cstdlib>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_index_100/indexconstants.h"

namespace rules_index_100 {

AssistFileReader::AssistFileReader(brisco::IRule* rule) : brisco::IAssistFileReader(rule) {}

AssistFileReader::~AssistFileReader() = default;

bool AssistFileReader::action(XcsXmlNode& section, bool overwrite)
{
    brisco::PelnaXmlData* data = indexRecordOf(findIndexObject());
    if (!data || !data->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator master(data->getSchemaMaster(), false);
    if (!master.initData())
        return false;
    XcsXmlNode node = section;
    while (!node.isNull()) {
        XcsXmlNode first = node.getFirstChild();
        if (first.isNull()) {
            if (checkEnd(node))
                break;
        } else if (first.getNodeType() == XcsXmlNode::TEXT_NODE) {
            if (!setIndexData(master, data, node, overwrite))
                return false;
            if (checkEnd(node))
                break;
        } else {
            // Called before node moves on, so that it receives the group and not its first child.
            enterGroup(*data, node);
            node = first;
        }
    }
    return true;
}

// Moves node to the next one in document order, or returns true at the end. With a root holding
// group(b, c) and d, c has no sibling, so the climb stops at group and node becomes d; after d the
// parent is the root and the walk ends.
bool AssistFileReader::checkEnd(XcsXmlNode& node)
{
    XcsXmlNode next = node.getNextSibling();
    if (!next.isNull()) {
        node = next;
        return false;
    }
    if (node.getValue() == INDEX_ROOT)
        return true;
    // Climb past every level that has ended, so that values after a nested
    // group are read too; the section ends back at its root.
    XcsXmlNode parent = node.getParentNode();
    while (!parent.isNull() && parent.getValue() != INDEX_ROOT && parent.getNextSibling().isNull())
        parent = parent.getParentNode();
    if (parent.isNull() || parent.getValue() == INDEX_ROOT)
        return true;
    node = parent.getNextSibling();
    return false;
}

void AssistFileReader::enterGroup(brisco::PelnaXmlData&, const XcsXmlNode&) {}

bool AssistFileReader::setIndexData(brisco::SchemaMasterOperator& master, brisco::PelnaXmlData* data,
                                    XcsXmlNode& node, bool overwrite)
{
    try {
        const std::string name = node.getValue();
        brisco::MasterData row = master.getElement(name);
        if (row.isNull())
            return false;
        // atoi gives 0 for empty or non-numeric text too, so such a data type is refused like a
        // plain 0.
        if (std::atoi(row.getParam(brisco::SchemaMasterOperator::SCM_DATATYPE).toString().c_str()) == 0)
            return false;
        brisco::elementruns::store(*data, node, overwrite);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace rules_index_100
