/*
 * Builds the constant folder models of both kinds through one layout function, so they differ only
 * in the arguments given here.
 */
#include "rules/rules_river_100/riverkinds.h"

namespace rules_river_100 {

// The closing lists run in step: 6127 and 6142 are JUDAN in WORK and DATA, 6136 and 6151 HOSEN.
const surveykind::KindModel KASEN = surveykind::layoutOf110("KASEN", 6073, 6121, {6074, 6124}, {6076, 6139}, {6078, 6154},
                                                            0, 16, {6127, 6130, 6133, 6136}, {6142, 6145, 6148, 6151});

const surveykind::KindModel YOUCHI = surveykind::layoutOf110("YOUCHI", 6080, 6156, {6081, 6159}, {6083, 6174},
                                                             {6085, 6189}, 0, 17, {6162, 6165, 6168, 6171, 6191},
                                                             {6177, 6180, 6183, 6186, 6194});

}  // namespace rules_river_100
