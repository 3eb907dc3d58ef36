/*
 * Builds and sends the log entries for a file that is already registered and for an element that
 * was overwritten. Both functions load their texts from the framework's string table, fill in the
 * caller's values and pass one finished item to sendLogOutputItem. They keep no state between
 * calls.
 */
#include "rules/rules_survey_100/takinglog.h"

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "rules/rules_survey_100/libraryids.h"

namespace rules_survey_100 {

namespace {

constexpr unsigned REGISTERED_TWICE_TEXT = 61326;
constexpr unsigned OVERWRITTEN_TEXT = 61343;
constexpr unsigned OVERWRITE_TITLE = 61346;

}  // namespace

void logRegisteredTwice(const std::string& path)
{
    veltro::sendLogOutputItem(LogOutputItem{
        2, veltro::extractLine(veltro::loadFrameworkString(survey100ids::FILE_REGISTER_COMMAND), 1),
        veltro::formatString(veltro::loadFrameworkString(REGISTERED_TWICE_TEXT).c_str(), path.c_str()), {}, {}, {}});
}

void logOverwritten(brisco::PelnaXmlData* record, const std::string& element)
{
    if (!record || !record->getSchemaMaster())
        return;
    std::string label;
    // A control file is named from its schema master alone, so the schema operator is needed only
    // in the other branch.
    if (record->hasRole(brisco::ROLE_CONTROLFILE)) {
        label = record->getSchemaMaster()->getXMLName();
    } else {
        brisco::SchemaMasterOperator schema(record->getSchemaMaster(), false);
        // Without an initialised schema the name element cannot be looked up, so the function
        // returns and no entry is sent.
        if (!schema.initData())
            return;
        // The label is the record's own value of the name element, so it differs from record to
        // record of one schema.
        label = record->getData(schema.getElementName(record->getSectionType(), true));
    }
    veltro::sendLogOutputItem(LogOutputItem{
        2, veltro::loadFrameworkString(OVERWRITE_TITLE),
        veltro::formatString(veltro::loadFrameworkString(OVERWRITTEN_TEXT).c_str(), label.c_str(), element.c_str()), {}, {},
        {}});
}

}  // namespace rules_survey_100
