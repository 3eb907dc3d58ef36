/*
 * Two fixed answers set how the inherited topographic rule names files.
 */
#include "rules/rules_route_100/namingrule.h"

namespace rules_route_100 {

bool NamingRule::refusesNewRecords()
{
    return false;
}

bool NamingRule::keepsUnletteredMark()
{
    return true;
}

}  // namespace rules_route_100
