#pragma once
// The rule object of the PHOTO 3.00 guideline: naming, choice lists, checks, edit validation,
// project-file section and image of its own; relation and sequence are those of 1.00.

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "rules/rules_photo_100/relate.h"
#include "rules/rules_photo_100/sequenceoperator.h"
#include "rules/rules_photo_300/assistfilecreater.h"
#include "rules/rules_photo_300/assistfilereader.h"
#include "rules/rules_photo_300/comboselectdatacreater.h"
#include "rules/rules_photo_300/datachecker.h"
#include "rules/rules_photo_300/dataeditvalidatation.h"
#include "rules/rules_photo_300/imagecreater.h"
#include "rules/rules_photo_300/imagereader.h"
#include "rules/rules_photo_300/namingrule.h"
#include "rules/skeleton/modulerule.h"

namespace rules_photo_300 {

using Operators =
    rules_skeleton::Creates<NamingRule, rules_photo_100::Relate, ImageCreater, ImageReader, DataChecker,
                            AssistFileCreater, AssistFileReader, ComboSelectDataCreater,
                            rules_photo_100::SequenceOperator, brisco::IFileRegister, brisco::IFileRemover,
                            brisco::IFileMover, DataEditValidatation>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_photo_300
