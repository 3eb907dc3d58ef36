#pragma once
// The rule object of the BORING 1.20 guideline: the 1.00 naming rule, relater, data checker and
// sequence operator, with its own section writer, image creater and file register.

#include "rules/rules_boring_100/rule.h"
#include "rules/rules_boring_120/assistfilecreater.h"
#include "rules/rules_boring_120/assistfilereader.h"
#include "rules/rules_boring_120/fileregister.h"
#include "rules/rules_boring_120/imagecreater.h"
#include "rules/rules_boring_120/imagereader.h"

namespace rules_boring_120 {

using Operators = rules_boring_100::Operators::Replacing<AssistFileCreater, AssistFileReader, ImageCreater, ImageReader, FileRegister>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_boring_120
