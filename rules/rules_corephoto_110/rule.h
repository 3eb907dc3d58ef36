#pragma once
// The rule object of the core-photo folder BORING\PIC, guideline 1.10: the 1.00 operators, with
// its own data check, project-file section, image writer and image reader.

#include "rules/rules_corephoto_100/rule.h"
#include "rules/rules_corephoto_110/assistfilecreater.h"
#include "rules/rules_corephoto_110/assistfilereader.h"
#include "rules/rules_corephoto_110/datachecker.h"
#include "rules/rules_corephoto_110/imagecreater.h"
#include "rules/rules_corephoto_110/imagereader.h"

namespace rules_corephoto_110 {

using Operators = rules_corephoto_100::Operators::Replacing<DataChecker, AssistFileCreater, AssistFileReader, ImageCreater, ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_corephoto_110
