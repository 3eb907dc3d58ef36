#include "rules/rules_boring_100/fileregister.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "framework/commands/restoredfile.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/filemover.h"

namespace rules_boring_100 {

bool FileRegister::action(brisco::IPelna* object, veltro::CommandParameter* parameter)
{
    // The file read, and asked about, before the views are told of the new file: one the user
    // refuses never shows.
    if (!object || object->getType().pelnaID != BED_FILE || isReadState(parameter))
        return true;
    return takeBoringData(object, parameter);
}

bool FileRegister::afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter)
{
    if (!object || object->getType().pelnaID != BED_FILE)
        return true;
    // A read names every file as it stood.
    return isReadState(parameter) || renewBedDeliveryNames();
}

bool FileRegister::takeBoringData(brisco::IPelna* object, veltro::CommandParameter* parameter)
{
    return veltro::keepsRestoredFile(object, parameter);
}

bool FileRegister::isReadState(veltro::CommandParameter* parameter)
{
    const bool* reading = veltro::getFirstParameter<bool>(parameter, "ReadImage");
    return reading && *reading;
}

}  // namespace rules_boring_100
