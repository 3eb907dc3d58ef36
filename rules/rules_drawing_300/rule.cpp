/*
 * Names Rule to the module macro, its only code.
 */
#include "rules/rules_drawing_300/rule.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_drawing_300::Rule)
