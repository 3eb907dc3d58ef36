#pragma once
// The rule object of the BORING 1.40 guideline: the 1.30 operators, with its own data check,
// file register (BED 2.01), project-file reader, image reader, and the follow-up of a boring's
// edits into its data-sheet folder.

#include "rules/rules_boring_130/rule.h"
#include "rules/rules_boring_140/assistfilereader.h"
#include "rules/rules_boring_140/datachecker.h"
#include "rules/rules_boring_140/dataeditvalidatation.h"
#include "rules/rules_boring_140/fileregister.h"
#include "rules/rules_boring_140/imagereader.h"

namespace rules_boring_140 {

using Operators = rules_boring_130::Operators::Replacing<DataChecker, AssistFileReader, FileRegister, ImageReader,
                                                        DataEditValidatation>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_boring_140
