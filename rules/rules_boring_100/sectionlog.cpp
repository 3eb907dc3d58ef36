/*
 * Writes the log entries of the section readers, with titles and message texts loaded from the
 * framework library's resources. The more specific functions fill a loaded text with the path or
 * element concerned and pass it to logInformation, the one function here that sends an entry.
 * logOverwritten first looks the element up in the record's schema to see whether it is to stay
 * quiet.
 */
#include "rules/rules_boring_100/sectionlog.h"

#include "core/masters/masterdata.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/guidelinestandard.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"

namespace rules_boring_100::sectionlog {

namespace {

// The IDs below are looked up in this library, so they mean nothing apart from it.
constexpr const char* LOG_FRAMEWORK = "pelnaui.so";
constexpr unsigned LOG_FILE_REGISTER = 24682;
constexpr unsigned LOG_ALREADY_REGISTERED = 61326;
constexpr unsigned LOG_OVERWRITTEN = 61343;
constexpr unsigned LOG_OVERWRITE_TITLE = 61346;

}  // namespace

std::string frameworkText(unsigned id)
{
    std::string text;
    brisco::MsgLoader(brisco::CoreMain::getLibraryHandle(LOG_FRAMEWORK)).loadMsg(id, text);
    return text;
}

void logInformation(const std::string& title, const std::string& content, const std::string& remarks)
{
    veltro::sendLogOutputItem(LogOutputItem{2, title, content, remarks, {}, {}});
}

void logAlreadyRegistered(const std::string& path)
{
    logInformation(veltro::loadShortName(LOG_FILE_REGISTER, LOG_FRAMEWORK),
                   veltro::formatString(frameworkText(LOG_ALREADY_REGISTERED).c_str(), path.c_str()));
}

void logOverwritten(brisco::PelnaXmlData* data, const std::string& element, std::initializer_list<const char*> quiet)
{
    // Without a schema the element's special code cannot be looked up, so nothing is logged.
    if (!data || !data->getSchemaMaster())
        return;
    brisco::SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData())
        return;
    const brisco::MasterData item = schema.getElement(element);
    // An element the schema does not know has no special code to compare and is logged like any
    // other.
    if (!item.isNull()) {
        const std::string special = item.getParam(brisco::SchemaMasterOperator::SCM_SPECIAL).toString();
        for (const char* code : quiet)
            if (special == code)
                return;
    }
    // A record with the control-file role is shown by its schema's XML name, another by its
    // delivery name.
    const std::string display =
        data->hasRole(brisco::ROLE_CONTROLFILE) ? data->getSchemaMaster()->getXMLName() : data->getImageName();
    // The record's name comes first and the element second, so the resource text has to take two
    // strings in that order.
    logInformation(frameworkText(LOG_OVERWRITE_TITLE),
                   veltro::formatString(frameworkText(LOG_OVERWRITTEN).c_str(), display.c_str(), element.c_str()));
}

void setGuidelineStandard(brisco::PelnaXmlData& record)
{
    veltro::settleGuidelineStandard(record);
}

}  // namespace rules_boring_100::sectionlog
