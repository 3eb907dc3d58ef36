#pragma once
// Moves inside the kind folder: a subdivision folder takes its class folders along and the
// subdivisions of the kind are lettered again; every other move is accepted as it is.

#include "rules/rules_topo_100/topotypes.h"
#include "rules/surveykind/filemover.h"

namespace rules_topo_100 {

// The subdivision folder of the kind.
struct TopoSubdivision {
    static unsigned of(brisco::IRule* rule) { return kindOf(rule).subdivision; }
    // The kind's results stand in class folders below the subdivision folder, not in a sub-folder
    // their record names: their moves are taken as they are.
    static bool mayStand(brisco::IRule*, brisco::IPelna*) { return true; }
};

using FileMover = surveykind::SubdivisionMover<TopoSubdivision>;

}  // namespace rules_topo_100
