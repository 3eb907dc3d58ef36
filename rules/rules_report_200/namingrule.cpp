/*
 * Builds delivery names from a fixed prefix, the number of the report file and, for an original
 * file, its number among the report's relations. An object that cannot be named gets an empty
 * string instead of an exception.
 */
#include "rules/rules_report_200/namingrule.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "rules/rules_report_100/reporttypes.h"

namespace rules_report_200 {

using brisco::IPelna;
using rules_report_100::ORG_FILE;
using rules_report_100::REPORT_FILE;

// The third report file with extension PDF becomes "REPORT03.PDF", and its second original with
// extension XLS becomes "REP03_02.XLS". The object must not be null, as its type is read first.
std::string NamingRule::getImageFileName(IPelna* object)
{
    try {
        switch (object->getType().pelnaID) {
        case REPORT_FILE:
            return getFixedString(object) + getParentIndexString(object) + "." + getExtString(object);
        case ORG_FILE: {
            if (!object->hasRole(brisco::ROLE_RELATE))
                return std::string();
            auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
            // front() on an empty list is undefined, so an original without a relation leaves here
            // without a name.
            if (relate.getRelateCount() == 0)
                return std::string();
            // The first related report supplies the number, even if the original is related to
            // several.
            IPelna* report = relate.getRelateList().front();
            return getFixedString(object) + getParentIndexString(report) + "_" +
                   getRelateIndexString(report, object) + "." + getExtString(object);
        }
        default:
            return rules_report_100::NamingRule::getImageFileName(object);
        }
    } catch (...) {
        // Also catches the bad_cast of a role that is not of the expected class.
        return std::string();
    }
}

std::string NamingRule::getParentIndexString(IPelna* object)
{
    return object ? changeFileNumber(getParentIndex(object)) : std::string();
}

std::string NamingRule::getRelateIndexString(IPelna* owner, IPelna* related)
{
    // A missing object would be dereferenced by the count.
    if (!owner || !related)
        return std::string();
    return changeFileNumber(getRelateIndex(owner, related));
}

// An empty prefix stands for a null object and for types without a name of their own here.
std::string NamingRule::getFixedString(IPelna* object)
{
    if (!object)
        return std::string();
    switch (object->getType().pelnaID) {
    case REPORT_FILE:
        return "REPORT";
    case ORG_FILE:
        return "REP";
    default:
        return std::string();
    }
}

}  // namespace rules_report_200
