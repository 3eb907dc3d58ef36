#pragma once
// A new project with SURVEY 1.10 and the land kind "YOUCHI", and one subdivision "FUKUGE_A" with
// its class folders inside WORK and inside DATA, each holding a result record with files.

#include "rules/rules_topo_100/tests/sidesfixture.h"

namespace landtest {

extern const topotest::TopoEdition EDITION;
extern const topotest::SidesKind LAND;

class LandFixture : public topotest::SidesFixture {
protected:
    LandFixture() : SidesFixture(LAND) {}
};

}  // namespace landtest
