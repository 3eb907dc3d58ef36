#pragma once
// The rule object of the DRAWING 2.00 guideline: the 1.00 naming, choice list, sequence, writer
// and read check, and project-file reader with the checker, project-file section and image reader
// of 2.00.

#include "rules/rules_drawing_100/rule.h"
#include "rules/rules_drawing_200/assistfilecreater.h"
#include "rules/rules_drawing_200/datachecker.h"
#include "rules/rules_drawing_200/imagereader.h"

namespace rules_drawing_200 {

using Operators = rules_drawing_100::Operators::Replacing<DataChecker, AssistFileCreater, ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators, rules_skeleton::ReadCheckingRule> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_drawing_200
