/*
 * Passes the rule to the 1.00 naming rule and overrides nothing.
 */
#include "rules/rules_soiltest_110/namingrule.h"

namespace rules_soiltest_110 {

NamingRule::NamingRule(brisco::IRule* rule) : rules_soiltest_100::NamingRule(rule) {}

NamingRule::~NamingRule() = default;

}  // namespace rules_soiltest_110
