#pragma once
// The land survey kind folder "YOUCHI" of guideline 1.00 as the topographic family sees it: its
// object types, with six class folders inside DATA as well as inside WORK, and the version the
// topographic classes follow for it. The river family sees the same folders through
// rules_river_100::YOUCHI.

#include "rules/rules_topo_100/topotypes.h"

namespace rules_land_100 {

extern const rules_topo_100::TopoKind KIND;
extern const rules_topo_100::TopoVersion VERSION;

}  // namespace rules_land_100
