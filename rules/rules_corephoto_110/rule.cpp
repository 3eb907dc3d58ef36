/*
 * Gives the module's library its entry point to the 1.10 rule.
 */
#include "rules/rules_corephoto_110/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_corephoto_110::Rule)
