#pragma once
// Moving in the levelling folder: a subdivision record takes its subdivision folder along, and the
// subdivisions and subdivision folder names of the kind are lettered again in tree order.

#include "rules/rules_level_100/leveltypes.h"
#include "rules/surveykind/filemover.h"

namespace rules_level_100 {

// The subdivision record, the kind's subdivision entry.
struct SubdivisionRecord : surveykind::ResultPlace {
    static unsigned of(brisco::IRule*) { return SUBDIVISION_FILE; }
};

using FileMover = surveykind::SubdivisionMover<SubdivisionRecord>;

}  // namespace rules_level_100
