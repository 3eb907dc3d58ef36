#pragma once
// The rule object of the folder of other boring files BORING\OTHRS, guideline 1.00, so that a
// project of the boring-log guideline 1.30 can set the folder up with the edition its check
// expects.

#include "rules/rules_boreother_100/operators.h"
#include "rules/skeleton/modulerule.h"

namespace rules_boreother_100 {

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_boreother_100
