#pragma once
// The rule object of the PHOTO 2.00 guideline: serial delivery names, the 2.00 section, reader and
// folder-name check and drawing names kept current on relation, on the 1.00 sequence, choices and
// image writer.

#include "rules/rules_photo_100/rule.h"
#include "rules/rules_photo_200/assistfilecreater.h"
#include "rules/rules_photo_200/assistfilereader.h"
#include "rules/rules_photo_200/datachecker.h"
#include "rules/rules_photo_200/imagereader.h"
#include "rules/rules_photo_200/namingrule.h"
#include "rules/rules_photo_200/relate.h"

namespace rules_photo_200 {

// The 2.00 module has no read checker.
using Operators = rules_skeleton::Creates<NamingRule, Relate, rules_photo_100::ImageCreater,
                                          ImageReader, DataChecker, AssistFileCreater, AssistFileReader,
                                          rules_photo_100::ComboSelectDataCreater, rules_photo_100::SequenceOperator,
                                          brisco::IFileRegister, brisco::IFileRemover, brisco::IFileMover>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_photo_200
