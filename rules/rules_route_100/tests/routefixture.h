#pragma once
// A new project with SURVEY 1.10 (or 2.00) and the route kind "ROSEN" of that edition, and one subdivision "SENKEI_A" with
// its class folders inside WORK and inside DATA, each holding a result record with files.

#include <string>
#include <vector>

#include "rules/rules_topo_100/tests/topofixture.h"

namespace routetest {

extern const topotest::TopoEdition EDITION;

class RouteFixture : public topotest::TopoFixture {
protected:
    // The edition of SURVEY and the route kind (the 2.00 tests give theirs).
    explicit RouteFixture(const topotest::TopoEdition& edition = EDITION) : TopoFixture(edition) {}

    void SetUp() override;

    brisco::IPelna* subdivision = nullptr;
    brisco::IPelna* workFolder = nullptr;
    brisco::IPelna* dataFolder = nullptr;
    brisco::IPelna* workRecord = nullptr;
    brisco::IPelna* dataRecord = nullptr;
};

}  // namespace routetest
