#pragma once
// The delivery names of the land kind's objects: the topographic rule over the land types. A
// record whose name holds "新規" names its files like any other, and a result file whose pattern
// has a "?" gets no name while its record belongs to no subdivision.

#include "rules/rules_topo_100/namingrule.h"

namespace rules_land_100 {

class NamingRule : public rules_topo_100::NamingRule {
public:
    using rules_topo_100::NamingRule::NamingRule;

protected:
    bool refusesNewRecords() override;
    bool keepsUnletteredMark() override;
};

}  // namespace rules_land_100
