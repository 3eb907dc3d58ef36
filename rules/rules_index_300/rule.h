#pragma once
// The rule object of the index guideline 3.00: the 1.00 operators with the 3.00 checker and
// project-file section writer and reader, the check of its repeated groups, and the 2.00 image
// reader over the 3.00 schema.

#include "rules/rules_index_200/rule.h"
#include "rules/rules_index_300/assistfilecreater.h"
#include "rules/rules_index_300/assistfilereader.h"
#include "rules/rules_index_300/datachecker.h"
#include "rules/rules_index_300/imagereader.h"
#include "rules/rules_index_300/repeatparentelement.h"

namespace rules_index_300 {

using Operators = rules_index_200::Operators::Replacing<ImageReader, DataChecker, AssistFileCreater,
                                                                 AssistFileReader, RepeatParentElement>;

class Rule : public rules_skeleton::ModuleRule<Operators, rules_skeleton::ReadCheckingRule> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_index_300
