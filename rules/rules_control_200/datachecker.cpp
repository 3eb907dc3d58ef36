/*
 * Extends the surveykind check of each object with a subdivision check for OTHRS results.
 */
#include "rules/rules_control_200/datachecker.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_control_200 {

bool DataChecker::checkObject(brisco::IPelna* object)
{
    const bool examined = surveykind::DataChecker::checkObject(object);
    // The extra check runs after the base check and does not alter the returned value.
    if (object->getType().pelnaID == surveykind::kindOf(getIRule()).othrs.entry)
        checkSaikubunForOthrs(object);
    return examined;
}

bool DataChecker::checkXmlData(brisco::IPelna* object)
{
    return brisco::IDataChecker::checkXmlData(object);
}

}  // namespace rules_control_200
