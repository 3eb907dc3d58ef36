/*
 * Fills one boring's record from its node in a project file, then walks the node's children and
 * hands each log and drawing to setRegData together with the boring's object id. Without a record
 * or a usable schema it returns false before anything is copied.
 */
#include "rules/rules_boring_140/assistfilereader.h"

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/sectionreadsteps.h"
#include "rules/rules_boring_140/nodevalues.h"

namespace rules_boring_140 {

using namespace rules_boring_100;

bool AssistFileReader::setBoringFileData(unsigned& objectId, XcsXmlNode& node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data || !data->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    setNodeValues(node.getFirstChild(), data, true, true);
    sectionread::keepNoneWithout(*data, node, BORING_COMMENT);
    XcsXmlNode child = node.getFirstChild();
    while (!child.isNull()) {
        // Only the last branch steps to the next sibling; for logs and drawings the loop relies on
        // setRegData to move child on.
        if (sectionread::sameName(child.getValue(), "電子柱状図")) {
            if (!setRegData(getIPelna(LOG_FOLDER), child, objectId))
                return false;
        } else if (sectionread::sameName(child.getValue(), "電子簡略柱状図")) {
            if (!setRegData(getIPelna(DRA_FOLDER), child, objectId))
                return false;
        } else {
            child = child.getNextSibling();
        }
    }
    // The caller's node advances on success only; an early false leaves it on this boring.
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::setNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend)
{
    return copyNodeValues(node, data, overwrite, descend);
}

}  // namespace rules_boring_140
