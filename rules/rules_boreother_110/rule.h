#pragma once
// The rule object of the folder of other boring files BORING\OTHRS, guideline 1.10: the
// operators of guideline 1.00, with its own project-file section reader, image writer and
// image reader.

#include "rules/rules_boreother_100/operators.h"
#include "rules/rules_boreother_110/assistfilereader.h"
#include "rules/rules_boreother_110/imagecreater.h"
#include "rules/rules_boreother_110/imagereader.h"
#include "rules/skeleton/modulerule.h"

namespace rules_boreother_110 {

// The section is written as in 1.00.
using AssistFileCreater = rules_boreother_100::AssistFileCreater;

using Operators = rules_boreother_100::Operators::Replacing<AssistFileReader, ImageCreater, ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_boreother_110
