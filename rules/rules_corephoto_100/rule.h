#pragma once
// The rule object of the core-photo folder BORING\PIC, guideline 1.00: its naming rule, relater,
// delivery order, data check, project-file section, image writer, image reader and the removal of a
// photo; registering and moving files are the core's.

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/icomboselectdatacreater.h"
#include "rules/rules_corephoto_100/assistfilecreater.h"
#include "rules/rules_corephoto_100/assistfilereader.h"
#include "rules/rules_corephoto_100/datachecker.h"
#include "rules/rules_corephoto_100/fileremover.h"
#include "rules/rules_corephoto_100/imagecreater.h"
#include "rules/rules_corephoto_100/imagereader.h"
#include "rules/rules_corephoto_100/namingrule.h"
#include "rules/rules_corephoto_100/relate.h"
#include "rules/rules_corephoto_100/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace rules_corephoto_100 {

using Operators =
    rules_skeleton::Creates<NamingRule, Relate, ImageCreater, ImageReader, DataChecker, AssistFileCreater, AssistFileReader,
                            brisco::IComboSelectDataCreater, SequenceOperator, brisco::IFileRegister,
                            FileRemover, brisco::IFileMover>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_corephoto_100
