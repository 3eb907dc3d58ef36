#pragma once
// The route survey kind folder "ROSEN" of guideline 1.00: its object types, with class folders
// inside DATA as well as inside WORK, and the version the topographic classes follow for it.

#include "rules/rules_topo_100/topotypes.h"

namespace rules_route_100 {

extern const rules_topo_100::TopoKind KIND;
extern const rules_topo_100::TopoVersion VERSION;

}  // namespace rules_route_100
