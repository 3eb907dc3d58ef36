/*
 * Generates the module's entry point for the Rule singleton.
 */
#include "rules/rules_default_100/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_default_100::Rule)
