/*
 * Expands the skeleton's module entry macro for the 1.10 rule class.
 */
#include "rules/rules_report_110/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_report_110::Rule)
