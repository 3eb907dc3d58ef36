/*
 * Reads report records of a project file back into project objects. The walk goes through a record
 * in document order, descends into groups and climbs out again, and hands text elements, repeated
 * runs and original-file blocks to different setters. These setters share the node cursor with the
 * walk, so where they leave it decides what is read next.
 */
#include "rules/rules_report_200/assistfilereader.h"

#include <list>
#include <string>

#include "core/rules/elementruns.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_report_100/reportnames.h"

namespace rules_report_200 {

using brisco::PelnaXmlData;
using rules_report_100::isNamed;

bool AssistFileReader::isBaseData(const XcsXmlNode& node)
{
    return isNamed(node, rules_report_100::SOFTWARE_DATA);
}

// On success `node` is moved to the next sibling; when there is no record to fill it stays where
// it was and the answer is false.
bool AssistFileReader::setVirtualFileData(unsigned& id, XcsXmlNode& node)
{
    PelnaXmlData* record = recordToFill(id, node);
    if (!record)
        return false;
    // An element without a next sibling ends its group and the walk goes on after the group;
    // the end of the record ends it.
    const XcsXmlNode end = node;
    // With "その他" as the last child of the record, its last "予備" has no next sibling: the cursor
    // climbs to "その他", then to the record, equals `end` and becomes null. Without the comparison
    // it would run on into the next record.
    const auto moveOn = [&end](XcsXmlNode& at) {
        while (!at.isNull() && at != end) {
            if (XcsXmlNode next = at.getNextSibling(); !next.isNull()) {
                at = next;
                return;
            }
            at = at.getParentNode();
        }
        at = XcsXmlNode();
    };
    XcsXmlNode cur = node.getFirstChild();
    while (!cur.isNull()) {
        XcsXmlNode first = cur.getFirstChild();
        std::string value;
        if (first.isNull()) {
            moveOn(cur);
        } else if (rules_report_100::textOf(cur, value)) {
            // setRepeatData() moves `cur` to the end of the run, so the moveOn() below continues
            // behind the whole run and does not store its elements again.
            if (brisco::elementruns::repeats(*record, cur.getValue()))
                setRepeatData(record, cur);
            else
                record->setData(cur.getValue(), value);
            moveOn(cur);
        } else if (isNamed(cur, rules_report_100::ORG_RECORD)) {
            // The original-file block is handled as a whole; descending into it would put its
            // values into the report file's record.
            setReportOrgData(record, cur);
            moveOn(cur);
        } else {
            cur = first;
        }
    }
    node = node.getNextSibling();
    return true;
}

bool AssistFileReader::setRepeatData(PelnaXmlData* record, XcsXmlNode& node)
{
    // The name is kept for the comparison after takeRun() has moved `last` along the run.
    const std::string name = node.getValue();
    XcsXmlNode last = node;
    const std::list<std::string> values = brisco::elementruns::takeRun(last);
    if (!values.empty())
        record->setData(name, values);
    // A run that an element without content ended stays there, so that the walk passes it.
    const XcsXmlNode after = last.getNextSibling();
    node = !after.isNull() && after.getFirstChild().isNull() && rules_report_100::sameName(after.getValue(), name)
               ? after
               : last;
    return true;
}

}  // namespace rules_report_200
