#pragma once
// The 2.00 river naming: that of 1.00, except that a file of a result entry that still bears its
// new name gets none.

#include "rules/rules_river_100/namingrule.h"

namespace rules_river_200 {

class NamingRule : public rules_river_100::NamingRule {
public:
    using rules_river_100::NamingRule::NamingRule;

protected:
    bool leavesNewResultsUnnamed() const override { return true; }
};

}  // namespace rules_river_200
