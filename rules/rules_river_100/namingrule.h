#pragma once
// Delivery names of the river kind: those of the survey kinds, except that a subdivision entry
// keeps the class already in its name and is lettered among its siblings named after that class;
// an entry related to nothing keeps its name.

#include <string>

#include "rules/surveykind/namingrule.h"

namespace rules_river_100 {

class NamingRule : public surveykind::NamingRule {
public:
    using surveykind::NamingRule::NamingRule;

    std::string getSaikubunVirtualFileName(brisco::IPelna* entry) override;
    // An OTHRS result related to no subdivision entry keeps the names its files were written with:
    // a letter in a delivered name (O1?###) names no one of the kind's classes, so a medium read
    // back relates such a result to none.
    std::string getSaikubunFileName(brisco::IPelna* file) override;
};

}  // namespace rules_river_100
