#pragma once
// The 2.00 naming: a file of a result entry that still bears its new name gets none.

#include "rules/surveykind/namingrule.h"

namespace rules_control_200 {

class NamingRule : public surveykind::NamingRule {
public:
    using surveykind::NamingRule::NamingRule;

protected:
    bool leavesNewResultsUnnamed() const override { return true; }
};

}  // namespace rules_control_200
