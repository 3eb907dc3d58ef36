#pragma once
// The rule object of the REPORT 1.10 guideline: the 1.00 operators, read over the 1.10 schema.

#include "rules/rules_report_100/rule.h"
#include "rules/rules_report_110/imagereader.h"

namespace rules_report_110 {

using Operators = rules_report_100::Operators::Replacing<ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_report_110
