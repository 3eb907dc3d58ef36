#pragma once
// The rule object of the PHOTO 3.10 guideline: the 3.00 operators, with a reader bound to the
// 3.10 schema.

#include "rules/rules_photo_300/rule.h"
#include "rules/rules_photo_310/imagereader.h"

namespace rules_photo_310 {

using Operators = rules_photo_300::Operators::Replacing<ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_photo_310
