/*
 * Passes Rule to the module macro; its operators are chosen in the header.
 */
#include "rules/rules_corephoto_100/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_corephoto_100::Rule)
