#pragma once
// The rule object of the core-photo folder BORING\PIC, guideline 1.10: the 1.00 operators, with
// its own project-file section and image writer.

#include "rules/rules_corephoto_100/rule.h"
#include "rules/rules_corephoto_110/assistfilecreater.h"
#include "rules/rules_corephoto_110/assistfilereader.h"
#include "rules/rules_corephoto_110/imagecreater.h"

namespace rules_corephoto_110 {

using Operators = rules_corephoto_100::Operators::Replacing<AssistFileCreater, AssistFileReader, ImageCreater>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_corephoto_110
