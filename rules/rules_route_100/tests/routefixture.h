#pragma once
// A new project with SURVEY 1.10 and the route kind "ROSEN", and one subdivision "SENKEI_A" with
// its class folders inside WORK and inside DATA, each holding a result record with files.

#include "rules/rules_topo_100/tests/sidesfixture.h"

namespace routetest {

extern const topotest::TopoEdition EDITION;
extern const topotest::SidesKind ROUTE;

class RouteFixture : public topotest::SidesFixture {
protected:
    RouteFixture() : SidesFixture(ROUTE) {}
};

}  // namespace routetest
