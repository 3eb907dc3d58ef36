#pragma once
// A new project with SURVEY 1.10 (or 2.00) and the route kind "ROSEN" of that edition, and one subdivision "SENKEI_A" with
// its class folders inside WORK and inside DATA, each holding a result record with files.

#include "rules/rules_topo_100/tests/sidesfixture.h"

namespace routetest {

extern const topotest::TopoEdition EDITION;
extern const topotest::SidesKind ROUTE;

class RouteFixture : public topotest::SidesFixture {
protected:
    // The route kind of an edition (the 2.00 tests give theirs).
    explicit RouteFixture(const topotest::SidesKind& kind = ROUTE) : SidesFixture(kind) {}
};

}  // namespace routetest
