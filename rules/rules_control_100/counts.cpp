/*
 * Keeps the counts current when results are registered or removed and compares them in the data
 * check. Registration and the data check add a step to that of the base class; the other overrides
 * only pass on to shared counted steps.
 */
#include "rules/rules_control_100/counts.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_control_100 {

using brisco::IPelna;

bool FileRegister::afterAction(IPelna* object, veltro::CommandParameter* parameter)
{
    // The kind count is updated only if the base step succeeded.
    return surveykind::FileRegister::afterAction(object, parameter) && updateSeikaKindCount(object->getType().pelnaID);
}

bool FileRegister::actionFileRegister(IPelna* file)
{
    return countResultFiles(file);
}

bool FileRegister::refreshSiblings(IPelna* entry)
{
    return refreshCountedSiblings(entry);
}

bool FileRemover::beforeAction(IPelna* object, veltro::CommandParameter* parameter)
{
    return beforeCountedRemoval(object, parameter);
}

bool FileRemover::afterAction(IPelna* next, unsigned type, veltro::CommandParameter* parameter)
{
    return afterCountedRemoval(next, type, parameter);
}

bool DataChecker::checkObject(IPelna* object)
{
    const surveykind::KindModel& kind = surveykind::kindOf(getIRule());
    // The count check comes on top of the base check, whose answer alone is returned.
    if (object->getType().pelnaID == kind.managementFile)
        checkSolutionCount(object, kind.subdivisionEntry);
    return surveykind::DataChecker::checkObject(object);
}

}  // namespace rules_control_100
