#pragma once
// The delivery names of the route kind's objects: the topographic rule over the route types. A
// record whose name holds "新規" names its files like any other, and a pattern's "?" stays in the
// name while the record belongs to no subdivision.

#include "rules/rules_topo_100/namingrule.h"

namespace rules_route_100 {

class NamingRule : public rules_topo_100::NamingRule {
public:
    using rules_topo_100::NamingRule::NamingRule;

protected:
    bool refusesNewRecords() override;
    bool keepsUnletteredMark() override;
};

}  // namespace rules_route_100
