#pragma once
// The rule object of the PHOTO 1.00 guideline, handed to the core by "getRules"; the newer photo
// modules create its relation, sequence, choice and check operators too.

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "rules/rules_photo_100/assistfilecreater.h"
#include "rules/rules_photo_100/assistfilereader.h"
#include "rules/rules_photo_100/comboselectdatacreater.h"
#include "rules/rules_photo_100/datachecker.h"
#include "rules/rules_photo_100/imagecreater.h"
#include "rules/rules_photo_100/imagereadchecker.h"
#include "rules/rules_photo_100/imagereader.h"
#include "rules/rules_photo_100/namingrule.h"
#include "rules/rules_photo_100/relate.h"
#include "rules/rules_photo_100/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace rules_photo_100 {

// No edit check; file registration, removal and moves are the core's.
using Operators = rules_skeleton::Creates<NamingRule, Relate, ImageCreater, ImageReader, DataChecker,
                                          AssistFileCreater, AssistFileReader, ComboSelectDataCreater,
                                          SequenceOperator, ImageReadChecker, brisco::IFileRegister,
                                          brisco::IFileRemover, brisco::IFileMover>;

class Rule : public rules_skeleton::ModuleRule<Operators, rules_skeleton::ReadCheckingRule> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_photo_100
