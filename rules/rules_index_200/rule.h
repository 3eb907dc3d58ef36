#pragma once
// The rule object of the index guideline 2.00: the 1.00 operators with the 2.00 checker and
// image reader.

#include "rules/rules_index_100/rule.h"
#include "rules/rules_index_200/datachecker.h"
#include "rules/rules_index_200/imagereader.h"

namespace rules_index_200 {

using Operators = rules_index_100::Operators::Replacing<DataChecker, ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators, rules_skeleton::ReadCheckingRule> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_index_200
