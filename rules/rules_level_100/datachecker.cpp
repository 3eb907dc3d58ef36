/*
 * Runs the survey kinds' checks with additions that depend on the rule's version, asked anew at
 * each call. The methods that hand out maps throw for a type they do not serve, so callers must
 * ask for result file types only.
 */
#include "rules/rules_level_100/datachecker.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_level_100/levelrule.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_level_100 {

using brisco::IPelna;

namespace {

void requireResultFile(brisco::IRule* rule, unsigned type)
{
    if (!surveykind::kindOf(rule).isResultFile(type))
        throw brisco::PelnaCoreException("no file map of this type");
}

}  // namespace

bool DataChecker::checkObject(IPelna* object)
{
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    const unsigned type = object->getType().pelnaID;
    const LevelVersion version = levelVersionOf(getIRule());
    // In 1.00 this runs before the shared checks, while the OTHRS check of 2.00 runs after them.
    // Neither changes the value returned, which is that of the shared check.
    if (type == kind.managementFile && version == LevelVersion::V100)
        checkSolutionCount(object, kind.subdivisionEntry);
    const bool examined = surveykind::DataChecker::checkObject(object);
    if (type == kind.othrs.entry && version == LevelVersion::V200)
        checkSaikubunForOthrs(object);
    return examined;
}

// Calls the core class directly and so passes over the survey kinds' class in between.
bool DataChecker::checkXmlData(IPelna* object)
{
    return brisco::IDataChecker::checkXmlData(object);
}

// Only 2.00 follows the survey kinds' date check; the other versions use CheckDateTime.
bool DataChecker::checkDateValue(const std::string& value, std::string& message)
{
    if (levelVersionOf(getIRule()) == LevelVersion::V200)
        return surveykind::DataChecker::checkDateValue(value, message);
    return CheckDateTime(value, message);
}

bool DataChecker::restartsWithoutCurrent() const
{
    return true;
}

brisco::IDataChecker::KeyMap& DataChecker::getSerialMap(unsigned)
{
    throw brisco::PelnaCoreException("no serial map");
}

brisco::IDataChecker::KeyMap& DataChecker::getFileMap(unsigned typeId)
{
    requireResultFile(getIRule(), typeId);
    return surveykind::DataChecker::getFileMap(typeId);
}

brisco::IDataChecker::KeyMap& DataChecker::getFileNameMap(unsigned typeId)
{
    requireResultFile(getIRule(), typeId);
    return surveykind::DataChecker::getFileNameMap(typeId);
}

}  // namespace rules_level_100
