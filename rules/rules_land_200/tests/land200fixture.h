#pragma once
// A new project with SURVEY 2.00 and the land kind "YOUCHI" of 2.00, and one subdivision
// "FUKUGE_A" with its class folders inside WORK and inside DATA, each holding a result record
// with files.

#include "rules/rules_topo_100/tests/editfixture.h"
#include "rules/rules_topo_100/tests/sidesfixture.h"

namespace land200test {

extern const topotest::SidesKind LAND_200;

class Land200Sides : public topotest::SidesFixture {
protected:
    Land200Sides() : SidesFixture(LAND_200) {}
};

// With the edits through the command stack and the state one undo step gives back.
using Land200Fixture = topotest::KindEdits<Land200Sides>;

}  // namespace land200test
