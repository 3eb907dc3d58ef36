/*
 * Builds the registration record by handing PHOTO_FOLDER to the constructor of the 1.00 record.
 */
#include "rules/rules_soiltest_120/foldermementos.h"

#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

FolderRegistMemento::FolderRegistMemento(brisco::IPelna* folder, unsigned commandId)
    : rules_soiltest_100::FolderRegistMemento(folder, commandId, PHOTO_FOLDER)
{
}

}  // namespace rules_soiltest_120
