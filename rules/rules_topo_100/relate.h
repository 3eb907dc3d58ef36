#pragma once
// Relations inside the kind folder: any object may be related, limited only by the core's other
// rules, as in the other survey kinds.

#include "rules/surveykind/relate.h"

namespace rules_topo_100 {

using Relate = surveykind::Relate;

}  // namespace rules_topo_100
