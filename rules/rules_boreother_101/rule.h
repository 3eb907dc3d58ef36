#pragma once
// The rule object of the folder of other boring files BORING\OTHRS, guideline 1.01: the
// operators of guideline 1.00 as they stand.

#include "interfaces/boreother100/operators.h"
#include "rules/skeleton/modulerule.h"

namespace rules_boreother_101 {

class Rule : public rules_skeleton::ModuleRule<rules_boreother_100::Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_boreother_101
