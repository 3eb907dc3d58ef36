#pragma once
// A new project with SURVEY 1.10 and the land kind "YOUCHI", and one subdivision "FUKUGEN_A" with
// its class folders inside WORK and inside DATA, each holding a result record with files.

#include "rules/rules_topo_100/tests/topofixture.h"

namespace landtest {

extern const topotest::TopoEdition EDITION;

class LandFixture : public topotest::TopoFixture {
protected:
    LandFixture() : TopoFixture(EDITION) {}

    void SetUp() override;

    brisco::IPelna* subdivision = nullptr;
    brisco::IPelna* workFolder = nullptr;
    brisco::IPelna* dataFolder = nullptr;
    brisco::IPelna* workRecord = nullptr;
    brisco::IPelna* dataRecord = nullptr;
};

}  // namespace landtest
