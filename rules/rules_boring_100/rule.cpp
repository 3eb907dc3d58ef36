/*
 * Names this guideline's Rule to the macro for rule modules.
 */
#include "rules/rules_boring_100/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_boring_100::Rule)
