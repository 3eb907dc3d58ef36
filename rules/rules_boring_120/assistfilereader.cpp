/*
 * Walks the BORING section with a single node that the steps move forward themselves, and stores
 * what it meets into the management record, the boring records and the folders. action picks the
 * step by element name; setBoringFileData reads one boring, whose groups readBoringElements enters
 * by recursion. The steps share one rule: on success the node is left where the walk can go on,
 * and a step that fails without moving it is passed over by action.
 */
#include "rules/rules_boring_120/assistfilereader.h"

#include <cstdlib>

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/sectionreadsteps.h"

namespace rules_boring_120 {

using brisco::IPelna;
using namespace rules_boring_100;
using namespace rules_boring_100::sectionread;

// False comes back only when comments are met without a management record to take them; otherwise
// the walk runs to its end and returns true, even if single steps failed. Each turn must move the
// node, or the loop would not end.
bool AssistFileReader::action(XcsXmlNode& node, bool overwrite)
{
    getHierarchy();
    if (node.isNull())
        return true;
    while (true) {
        if (node.getFirstChild().isNull()) {
            if (checkEnd(node))
                return true;
        } else {
            const std::string name = node.getValue();
            const XcsXmlNode before = node;
            if (sameName(name, "ソフトウェア情報")) {
                setBoringBaseData(node, overwrite);
            } else if (sameName(name, "ボーリング情報")) {
                // A boring that cannot be read is left out.
                if (!setBoringInfo(node, DATA_FOLDER))
                    node = node.getNextSibling();
            } else if (sameName(name, "コメント")) {
                // Unlike the software values, whose failed step is passed over, comments without a
                // management record stop the whole walk.
                IPelna* management = getIPelna(BORING_XML);
                if (!management || !management->hasRole(brisco::ROLE_XMLDATA))
                    return false;
                setRepeatData(&dynamic_cast<brisco::PelnaXmlData&>(management->getRole(brisco::ROLE_XMLDATA)), node);
                // The list step leaves the node on the last comment of the run, so one more move
                // is needed before the next turn; without it that comment would be read again.
                if (checkEnd(node))
                    return true;
            } else if (sameName(name, "boring_pic") || sameName(name, "boring_test")) {
                readFolderRecords(node);
            } else if (sameName(name, "unreg")) {
                if (readUnregistered(node))
                    return true;
            } else {
                // Unknown elements are entered, so known names are found at any depth. One that
                // holds only text is entered too: its text node has no child, and the next turn
                // climbs out through checkEnd.
                node = node.getFirstChild();
            }
            // A step that failed where it stands (its record or folder missing) is passed over:
            // the walk does not read the element again.
            if (node == before && checkEnd(node))
                return true;
        }
        // A step that moved on from a last sibling leaves the node null, which ends the walk with
        // success.
        if (node.isNull())
            return true;
    }
}

// On false the node has not moved, which action relies on to step over the element.
bool AssistFileReader::setBoringBaseData(XcsXmlNode& node, bool overwrite)
{
    IPelna* management = getIPelna(BORING_XML);
    if (!management || !management->hasRole(brisco::ROLE_XMLDATA))
        return false;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(management->getRole(brisco::ROLE_XMLDATA));
    storeGroup(record, node, overwrite);
    // Must run before the node moves on, because it looks at the section from this element.
    keepNoComments(record, node);
    node = node.getNextSibling();
    return true;
}

// The record must not be null. The node ends on the last element of the run, not after it, so
// callers move on themselves.
bool AssistFileReader::setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node)
{
    storeRepeated(*data, node);
    return true;
}

// The node moves only on success. When a log or drawing further down fails, this method does not
// take back the values stored before it.
bool AssistFileReader::setBoringFileData(unsigned& objectId, XcsXmlNode& node)
{
    brisco::PelnaXmlData* data = getPelnaXmlData(objectId);
    if (!data || !data->getSchemaMaster())
        return false;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return false;
    // One boring: its own elements only. The walk of the section goes on after it, with the
    // next boring, the comments or "unreg", wherever the save placed them.
    if (!readBoringElements(schema, *data, objectId, node.getFirstChild()))
        return false;
    keepNoneWithout(*data, node, BORING_COMMENT);
    node = node.getNextSibling();
    return true;
}

// The cursor is a copy, so entering a group does not disturb the caller's place. False from any
// depth ends the reading of the whole boring.
bool AssistFileReader::readBoringElements(brisco::SchemaMasterOperator& schema, brisco::PelnaXmlData& data,
                                          unsigned objectId, XcsXmlNode cursor)
{
    for (; !cursor.isNull(); cursor = cursor.getNextSibling()) {
        if (cursor.getFirstChild().isNull())
            continue;
        const std::string name = cursor.getValue();
        if (isSimple(cursor)) {
            brisco::MasterData entry = schema.getElement(name);
            // The schema says how often an element may occur; one it does not know counts as 0, as
            // does an entry whose text is not a number.
            const unsigned occurrence =
                entry.isNull() ? 0
                               : static_cast<unsigned>(std::atoi(
                                     std::string(entry.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE)).c_str()));
            if (isRepeatData(occurrence))
                setRepeatData(&data, cursor);
            else
                data.setData(name, textOf(cursor));
        } else if (sameName(name, "ボーリング交換用データ")) {
            // The children of this group are stored by name without asking the schema; one that is
            // not simple gets an empty value.
            for (XcsXmlNode item = cursor.getFirstChild(); !item.isNull(); item = item.getNextSibling())
                data.setData(item.getValue(), isSimple(item) ? textOf(item) : std::string());
        } else if (sameName(name, "電子柱状図") || sameName(name, "電子簡略柱状図")) {
            IPelna* folder = sameName(name, "電子柱状図") ? getLogFolder() : getDraFolder();
            if (!setRegData(folder, objectId, cursor))
                return false;
        } else if (!readBoringElements(schema, data, objectId, cursor.getFirstChild())) {
            return false;
        }
    }
    return true;
}

}  // namespace rules_boring_120
