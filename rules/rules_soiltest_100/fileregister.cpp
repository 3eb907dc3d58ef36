/*
 * After a data sheet is registered, runs the renewal shared with the move and removal rules,
 * unless the registration belongs to a read.
 */
#include "rules/rules_soiltest_100/fileregister.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_boring_100/fileregister.h"
#include "rules/rules_soiltest_100/filemover.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

bool FileRegister::afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter)
{
    if (!object || object->getType().pelnaID != DATASHEET_FILE)
        return true;
    // Tested first, so a read skips the tree walk.
    return rules_boring_100::FileRegister::isReadState(parameter) || renewSheetDeliveryNames();
}

}  // namespace rules_soiltest_100
