#pragma once
// The rule object of the BORING 1.50 guideline: the 1.40 operators, with its own data check,
// file register (BED 2.10), file remover and mover (soil tests 1.20), project-file reader, image
// writer and image reader.

#include "rules/rules_boring_140/rule.h"
#include "rules/rules_boring_150/assistfilereader.h"
#include "rules/rules_boring_150/datachecker.h"
#include "rules/rules_boring_150/filemover.h"
#include "rules/rules_boring_150/fileregister.h"
#include "rules/rules_boring_150/imagecreater.h"
#include "rules/rules_boring_150/imagereader.h"

namespace rules_boring_150 {

using Operators = rules_boring_140::Operators::Replacing<DataChecker, AssistFileReader, FileRegister, FileRemover, FileMover,
                                                              ImageCreater, ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_boring_150
