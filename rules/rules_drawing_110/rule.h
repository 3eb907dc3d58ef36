#pragma once
// The rule object of the DRAWING 1.10 guideline: DRAWING.XML keeps the form of 1.00, so every
// operator is the 1.00 module's, made for this rule, but the reader, which reads over the 1.10
// schema.

#include "rules/rules_drawing_100/rule.h"
#include "rules/rules_drawing_110/imagereader.h"

namespace rules_drawing_110 {

using Operators = rules_drawing_100::Operators::Replacing<ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators, rules_skeleton::ReadCheckingRule> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_drawing_110
