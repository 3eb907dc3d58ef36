/*
 * Defines the route tests' two constants; ROUTE is initialised from EDITION, so EDITION stands
 * first.
 */
#include "routefixture.h"

#include "rules/rules_route_100/routetypes.h"

namespace routetest {

const topotest::TopoEdition EDITION = {"100", "DEF_2003_3", "rules_route_100", &rules_route_100::KIND};

const topotest::SidesKind ROUTE = {EDITION, "SENKEI_A", 6095, 6107, "線形決定記録", "線形決定データ"};

}  // namespace routetest
