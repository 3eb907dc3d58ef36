#pragma once
// Moves inside the kind folder: a subdivision folder takes its class folders along and the
// subdivisions of the kind are lettered again; a result goes only into the class folder its record
// names; every other move is accepted as it is.

#include "rules/rules_topo_100/topotypes.h"
#include "rules/surveykind/filemover.h"

namespace rules_topo_100 {

// The subdivision folder of the kind (in the land kind a record related to its results).
struct TopoSubdivision : surveykind::ResultPlace {
    static unsigned of(brisco::IRule* rule) { return kindOf(rule).subdivision; }
};

using FileMover = surveykind::SubdivisionMover<TopoSubdivision>;

}  // namespace rules_topo_100
