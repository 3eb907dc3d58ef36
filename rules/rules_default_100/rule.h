#pragma once
// The rule object of the user folders that no guideline covers, handed to the core by "getRules".

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "rules/rules_default_100/assistfilecreater.h"
#include "rules/rules_default_100/assistfilereader.h"
#include "rules/rules_default_100/datachecker.h"
#include "rules/rules_default_100/imagecreater.h"
#include "rules/rules_default_100/imagereader.h"
#include "rules/rules_default_100/namingrule.h"
#include "rules/rules_default_100/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace rules_default_100 {

// User folders relate nothing, have no choice lists and accept every edit; file
// registration, removal and moves are the core's.
using Operators = rules_skeleton::Creates<NamingRule, ImageCreater, ImageReader, DataChecker, AssistFileCreater,
                                          AssistFileReader, SequenceOperator, brisco::IFileRegister,
                                          brisco::IFileRemover, brisco::IFileMover>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_default_100
