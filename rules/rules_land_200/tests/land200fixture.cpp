/*
 * Defines the one description from which the fixture sets up the land kind of 2.00: its rule
 * module, subdivision class and record names.
 */
#include "land200fixture.h"

#include "rules/rules_land_100/landtypes.h"

namespace land200test {

const topotest::SidesKind LAND_200 = {{"200", "DEF_2004_6", "rules_land_200", &rules_land_100::KIND},
                                      "FUKUGE_A",
                                      6159,
                                      6174,
                                      "復元測量記録",
                                      "復元測量データ"};

}  // namespace land200test
