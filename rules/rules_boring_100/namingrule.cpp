/*
 * Computes the delivery name of an object from its type at each request and stores nothing.
 * getImageFileName wraps imageFileName, which chooses by type: folders and DTDs take their
 * regulation name, while exchange files, logs and drawings are put together from a fixed prefix, a
 * four-digit index and an extension. A log or drawing borrows its index from the first object it
 * is related to, so it has no name until it is related.
 */
#include "rules/rules_boring_100/namingrule.h"

#include <cstdio>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_100 {

using brisco::IPelna;

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

bool NamingRule::setImageFileName(IPelna*, std::string)
{
    return true;
}

std::string NamingRule::getFixedString(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case BORING_XML:
        return "BORING";
    case BED_FILE:
        return "BED";
    case LOG_FILE:
    case DRA_FILE:
        return "BRG";
    default:
        return "";
    }
}

std::string NamingRule::getParentIndexString(IPelna* object)
{
    if (!object)
        return "";
    char text[16];
    // Pads to at least four digits: 7 gives "0007", while 12345 keeps all five.
    std::snprintf(text, sizeof text, "%04u", getParentIndex(object));
    return text;
}

std::string NamingRule::getImageFileName(IPelna* object)
{
    // The roles are cast by reference, so one of another class throws std::bad_cast, which ends
    // here as an empty name.
    try {
        return imageFileName(object);
    } catch (...) {
        return "";
    }
}

std::string NamingRule::imageFileName(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case BORING_FOLDER:
    case BORING_DTD:
    case DATA_FOLDER:
    case BED_DTD:
    case LOG_FOLDER:
    case DRA_FOLDER:
    case PIC_FOLDER:
    case TEST_FOLDER:
        return getRegulationName(object);
    case BORING_XML:
        return getFixedString(object) + ".xml";
    case BED_FILE:
        return getFixedString(object) + getParentIndexString(object) + "." + getExtString(object);
    case LOG_FILE:
    case DRA_FILE: {
        if (!object->hasRole(brisco::ROLE_RELATE))
            return "";
        auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
        if (relate.getRelateCount() == 0 || !relate.getRelateList().front())
            return "";
        // Only the front of the relate list counts: a log related to the boring with index 3
        // becomes BRG0003 plus the log's own extension.
        const std::string index = getParentIndexString(relate.getRelateList().front());
        const std::string ext = getExtString(object);
        // A half-built name such as "BRG0003." must not get out, so either part missing means no
        // name.
        if (index.empty() || ext.empty())
            return "";
        return getFixedString(object) + index + "." + ext;
    }
    case PIC_FILE:
    case TEST_FILE:
        if (!object->hasRole(brisco::ROLE_REALFILE))
            return "";
        return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getName();
    default:
        return "";
    }
}

}  // namespace rules_boring_100
