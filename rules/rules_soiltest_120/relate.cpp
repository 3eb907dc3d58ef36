/*
 * Reports success after a relate operation without further work, and admits objects by type alone.
 */
#include "rules/rules_soiltest_120/relate.h"

#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

bool Relate::afterRelateAction(brisco::IPelna*)
{
    return true;
}

bool Relate::action(unsigned typeId)
{
    return typeId != STORE_FOLDER;
}

}  // namespace rules_soiltest_120
