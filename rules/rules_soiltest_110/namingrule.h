#pragma once
// Delivery names of the soil-test folder in guideline 1.10 and the names and kinds of its
// data-sheet folders, which the boring-log operators 1.40 rename and renumber: those of 1.00.

#include "rules/rules_soiltest_100/namingrule.h"

namespace rules_soiltest_110 {

class NamingRule : public rules_soiltest_100::NamingRule {
public:
    explicit NamingRule(brisco::IRule* rule);
    ~NamingRule() override;
};

}  // namespace rules_soiltest_110
