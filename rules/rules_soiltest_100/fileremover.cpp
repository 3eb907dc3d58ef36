/*
 * Passes on the answer of the shared delivery-name renewal for a removed data sheet, and true for
 * other types.
 */
#include "rules/rules_soiltest_100/fileremover.h"

#include "rules/rules_soiltest_100/filemover.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

bool FileRemover::afterAction(brisco::IPelna*, unsigned typeId, veltro::CommandParameter*)
{
    return typeId != DATASHEET_FILE || renewSheetDeliveryNames();
}

}  // namespace rules_soiltest_100
