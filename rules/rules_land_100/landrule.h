#pragma once
// The rule of a land module, one module of two families: the topographic frame reads the rule's
// version, the river family's operators its kind model. Both families take the one-shot flag
// for the follow-up and the naming rule from the survey base, virtually: a land rule has one.

#include "rules/rules_topo_100/toporule.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_land_100 {

template <class Ops>
class LandRule : public rules_topo_100::TopoRule<Ops>, public surveykind::KindModelSource {
protected:
    LandRule() = default;
};

}  // namespace rules_land_100
