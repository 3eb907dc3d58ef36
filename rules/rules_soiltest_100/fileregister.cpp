#include "rules/rules_soiltest_100/fileregister.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_soiltest_100/filemover.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

bool FileRegister::afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter)
{
    if (!object || object->getType().pelnaID != DATASHEET_FILE)
        return true;
    const bool* reading =
        parameter && parameter->getParameter("ReadImage") ? veltro::getFirstParameter<bool>(parameter, "ReadImage") : nullptr;
    if (reading && *reading)
        return true;
    return renewSheetDeliveryNames();
}

}  // namespace rules_soiltest_100
