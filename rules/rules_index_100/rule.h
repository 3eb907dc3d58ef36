#pragma once
// The rule object of the index guideline 1.00; its operators are also those that the newer
// index modules build on.

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "rules/rules_index_100/assistfilecreater.h"
#include "rules/rules_index_100/assistfilereader.h"
#include "rules/rules_index_100/comboselectdatacreater.h"
#include "rules/rules_index_100/datachecker.h"
#include "rules/rules_index_100/imagecreater.h"
#include "rules/rules_index_100/imagereadchecker.h"
#include "rules/rules_index_100/imagereader.h"
#include "rules/rules_index_100/namingrule.h"
#include "rules/rules_index_100/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace rules_index_100 {

// No relater and no edit check; file registration, removal and moves are the core's.
using Operators = rules_skeleton::Creates<NamingRule, ImageCreater, ImageReader, DataChecker, AssistFileCreater,
                                          AssistFileReader, ComboSelectDataCreater, SequenceOperator,
                                          brisco::IFileRegister, brisco::IFileRemover, brisco::IFileMover,
                                          ImageReadChecker>;

class Rule : public rules_skeleton::ModuleRule<Operators, rules_skeleton::ReadCheckingRule> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_index_100
