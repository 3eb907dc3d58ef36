#pragma once
// The rule object of the folder of other boring files BORING\OTHRS, guideline 1.01: the
// operators of guideline 1.00, with its own image reader.

#include "rules/rules_boreother_100/operators.h"
#include "rules/rules_boreother_101/imagereader.h"
#include "rules/skeleton/modulerule.h"

namespace rules_boreother_101 {

using Operators = rules_boreother_100::Operators::Replacing<ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_boreother_101
