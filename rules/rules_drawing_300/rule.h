#pragma once
// The rule object of the DRAWING 3.00 guideline (sub-folders, added work and drawing types, new
// layers). Of the older modules it keeps only the 1.00 image-read checker.

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "rules/rules_drawing_100/imagereadchecker.h"
#include "rules/rules_drawing_300/assistfilecreater.h"
#include "rules/rules_drawing_300/assistfilereader.h"
#include "rules/rules_drawing_300/datachecker.h"
#include "rules/rules_drawing_300/imagecreater.h"
#include "rules/rules_drawing_300/imagereader.h"
#include "rules/rules_drawing_300/namingrule.h"
#include "rules/rules_drawing_300/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace rules_drawing_300 {

// What each factory slot creates. No relations; a kind left out answers as the core does.
using Operators =
    rules_skeleton::Creates<NamingRule, ImageCreater, ImageReader, DataChecker, AssistFileCreater, AssistFileReader,
                            SequenceOperator, rules_drawing_100::ImageReadChecker, brisco::IFileRegister,
                            brisco::IFileRemover, brisco::IFileMover>;

class Rule : public rules_skeleton::ModuleRule<Operators, rules_skeleton::ReadCheckingRule> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_drawing_300
