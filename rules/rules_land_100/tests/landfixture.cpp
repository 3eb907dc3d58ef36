/*
 * Defines the land values, type numbers and record names on which the shared two-sided fixture
 * runs.
 */
#include "landfixture.h"

#include "rules/rules_land_100/landtypes.h"

namespace landtest {

const topotest::TopoEdition EDITION = {"100", "DEF_2003_3", "rules_land_100", &rules_land_100::KIND};

const topotest::SidesKind LAND = {EDITION, "FUKUGE_A", 6159, 6174, "復元測量記録", "復元測量データ"};

}  // namespace landtest
