/*
 * Hands this guideline's Rule class to the module macro, nothing else.
 */
#include "rules/rules_boring_120/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_boring_120::Rule)
