/*
 * Exposes Rule as this module's rule object through the skeleton's macro.
 */
#include "rules/rules_boreother_100/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_boreother_100::Rule)
