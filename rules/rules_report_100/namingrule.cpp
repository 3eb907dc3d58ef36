/*
 * Builds a delivery name from an object's type, number and extension each time it is asked for,
 * and keeps none. getImageFileName chooses by type; an original file goes through
 * originalFileName, which needs the report it is related to and gives an empty name as soon as one
 * part is missing.
 */
#include "rules/rules_report_100/namingrule.h"

#include <cstdio>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_100 {

using brisco::IPelna;

namespace {

std::string twoDigits(unsigned number)
{
    // Two digits are the least, not the limit: 7 gives "07", 123 gives "123".
    char text[16];
    std::snprintf(text, sizeof text, "%02u", number);
    return text;
}

}  // namespace

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

std::string NamingRule::getImageFileName(IPelna* object)
{
    try {
        switch (object->getType().pelnaID) {
        case REPORT_FOLDER:
        case REPORT_XML:
        case REPORT_DTD:
        case ORG_FOLDER:
            return getRegulationName(object);
        case REPORT_FILE:
            return "REPORT" + getParentIndexString(object) + "." + getExtString(object);
        case ORG_FILE:
            return originalFileName(object);
        default:
            return std::string();
        }
    } catch (...) {
        // An exception on the way, also a failed cast to PelnaRelate, ends as an empty name.
        return std::string();
    }
}

std::string NamingRule::originalFileName(IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_RELATE))
        return std::string();
    auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
    if (relate.getRelateCount() == 0)
        return std::string();
    // The first related object counts as the report; the count checked before keeps front() from
    // an empty list.
    IPelna* report = relate.getRelateList().front();
    const std::string parent = getParentIndexString(report);
    if (parent.empty())
        return std::string();
    const std::string index = getRelateIndexString(report, object);
    if (index.empty())
        return std::string();
    const std::string ext = getExtString(object);
    if (ext.empty())
        return std::string();
    return "REP" + parent + "_" + index + "." + ext;
}

bool NamingRule::setImageFileName(IPelna*, std::string)
{
    return true;
}

std::string NamingRule::getParentIndexString(IPelna* object)
{
    if (object == nullptr)
        return std::string();
    return twoDigits(getParentIndex(object));
}

std::string NamingRule::getRelateIndexString(IPelna* owner, IPelna* related)
{
    if (owner == nullptr || related == nullptr)
        return std::string();
    return twoDigits(getRelateIndex(owner, related));
}

std::string NamingRule::getFixedString(IPelna*)
{
    // originalFileName writes this prefix itself, so a change here does not change the names it
    // builds.
    return "REP";
}

}  // namespace rules_report_100
