#include "rules/rules_boreother_101/rule.h"

#include "rules/rules_soiltest_100/extensioncommand.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_boreother_101::Rule)

// The soil-test folder's data-sheet folder commands, for the boring-log tree.
PELNA_SOILTEST_EXTENTION_COMMAND_EXPORT()
