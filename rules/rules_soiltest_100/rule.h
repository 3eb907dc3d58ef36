#pragma once
// The rule object of the soil-test folder, guideline 1.00, handed to the core by "getRules": so far
// its naming rule, relater and delivery order, and the data-sheet folder commands 36865-36870,
// which the boring-log module 1.30 runs for the folder of each boring. Registering files into the
// folder is the core's.

#include "core/rules/ifileregister.h"
#include "rules/rules_soiltest_100/namingrule.h"
#include "rules/rules_soiltest_100/relate.h"
#include "rules/rules_soiltest_100/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace rules_soiltest_100 {

using Operators = rules_skeleton::Creates<NamingRule, Relate, SequenceOperator, brisco::IFileRegister>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

public:
    // Registers the data-sheet folder commands with the command utilities; unload takes them away.
    bool load() override;
    bool unload() override;
};

}  // namespace rules_soiltest_100
