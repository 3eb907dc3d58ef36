/*
 * Instantiates the module entry macro for this guideline's Rule class.
 */
#include "rules/rules_photo_300/rule.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_photo_300::Rule)
