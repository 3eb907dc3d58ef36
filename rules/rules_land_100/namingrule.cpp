/*
 * Both hooks answer false, switching off two exceptions in the inherited naming.
 */
#include "rules/rules_land_100/namingrule.h"

namespace rules_land_100 {

bool NamingRule::refusesNewRecords()
{
    return false;
}

bool NamingRule::keepsUnletteredMark()
{
    return false;
}

}  // namespace rules_land_100
