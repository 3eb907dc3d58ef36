/*
 * Registers the 2.00 index rule object with its module.
 */
#include "rules/rules_index_200/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_index_200::Rule)
