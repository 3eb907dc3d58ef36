/*
 * Fills project records from a REPORT.XML, using the schema master to decide for an element
 * whether it is skipped, stored as one value or stored as a list. Report files are walked through
 * their groups, while original files are read as one flat level. Both walks store an element the
 * schema does not know under its own name.
 */
#include "rules/rules_report_200/imagereader.h"

#include <cstdlib>
#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/elementruns.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_report_100/reportnames.h"

namespace rules_report_200 {

namespace {

using Schema = brisco::SchemaMasterOperator;

// The file path of a record is the project's own: a medium never sets it.
constexpr unsigned SPECIAL_FILE_PATH = 11;

// Schema columns hold text; atoi makes 0 of an empty or non-numeric one.
unsigned column(const brisco::MasterData& row, const char* name)
{
    return static_cast<unsigned>(std::atoi(row.getParam(name).toString().c_str()));
}

}  // namespace

brisco::SchemaMaster* ImageReader::getSchemaMaster()
{
    return schemaOfVersion("2.0");
}

bool ImageReader::isBaseData(const XcsXmlNode& child)
{
    return rules_report_100::isNamed(child, rules_report_100::SOFTWARE_DATA);
}

bool ImageReader::setConvertedBaseData(XcsXmlNode& first, bool overwrite)
{
    return setReportBaseData(first, overwrite);
}

// Answers false, with nothing stored, when the record, its schema master or the master's data is
// not available.
bool ImageReader::setPDFFileData(unsigned id, XcsXmlNode& element, std::string xmlPath)
{
    brisco::PelnaXmlData* record = getPelnaXmlData(id);
    if (!record || !record->getSchemaMaster())
        return false;
    Schema master(record->getSchemaMaster(), false);
    if (!master.initData())
        return false;
    XcsXmlNode child = element.getFirstChild();
    while (!child.isNull()) {
        XcsXmlNode first = child.getFirstChild();
        if (!first.isNull() && first.getNodeType() == XcsXmlNode::TEXT_NODE) {
            const brisco::MasterData row = master.getElement(child.getValue());
            // The null test comes first because an unknown element has no row to read a column
            // from. A known file-path element fails both tests and is passed over.
            if (row.isNull() || column(row, Schema::SCM_SPECIAL) != SPECIAL_FILE_PATH) {
                if (!row.isNull() && isRepeatData(column(row, Schema::SCM_APPEARANCE)))
                    setRepeatData(record, child);
                else
                    record->setData(child.getValue(), first.getValue());
            }
        } else if (!first.isNull() && rules_report_100::isNamed(child, rules_report_100::ORG_RECORD)) {
            // Takes the whole original-file block, so its values do not end up in the report
            // file's record.
            setReportOrgData(record, child, xmlPath);
        } else if (!first.isNull()) {
            // A group ("その他") closes the record: its values are read, the walk does not come back.
            child = first;
            // Skips the step to the next sibling below, which would lose the first element of the
            // group.
            continue;
        }
        child = child.getNextSibling();
    }
    return true;
}

// Has the same preconditions as setPDFFileData(), but neither descends into groups nor gathers
// runs.
bool ImageReader::setOrgFileData(unsigned& id, XcsXmlNode& element)
{
    brisco::PelnaXmlData* record = getPelnaXmlData(id);
    if (!record || !record->getSchemaMaster())
        return false;
    Schema master(record->getSchemaMaster(), false);
    if (!master.initData())
        return false;
    for (XcsXmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        XcsXmlNode first = child.getFirstChild();
        // An element without content has no first child to take a value from, so the record keeps
        // what it has.
        if (first.isNull())
            continue;
        const brisco::MasterData row = master.getElement(child.getValue());
        if (!row.isNull() && column(row, Schema::SCM_SPECIAL) == SPECIAL_FILE_PATH)
            continue;
        record->setData(child.getValue(), first.getValue());
    }
    return true;
}

void ImageReader::setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node)
{
    const std::string name = node.getValue();
    // takeRun() moves `node` to the last element of the run, which is why the name is read
    // beforehand. For "予備A", "予備B" the caller's step to the next sibling then lands behind the
    // second one.
    data->setData(name, brisco::elementruns::takeRun(node));
}

}  // namespace rules_report_200
