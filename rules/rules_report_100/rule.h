#pragma once
// The rule object of the REPORT 1.00 guideline, handed to the core by "getRules"; the newer
// report modules create its operators too.

#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "rules/rules_report_100/assistfilecreater.h"
#include "rules/rules_report_100/assistfilereader.h"
#include "rules/rules_report_100/datachecker.h"
#include "rules/rules_report_100/imagecreater.h"
#include "rules/rules_report_100/imagereader.h"
#include "rules/rules_report_100/namingrule.h"
#include "rules/rules_report_100/relate.h"
#include "rules/rules_report_100/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace rules_report_100 {

// Report elements have no choice lists, and every edit of a report record is accepted in this
// guideline version; file registration, removal and moves are the core's.
using Operators = rules_skeleton::Creates<NamingRule, Relate, ImageCreater, ImageReader, DataChecker,
                                          AssistFileCreater, AssistFileReader, SequenceOperator,
                                          brisco::IFileRegister, brisco::IFileRemover, brisco::IFileMover>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_report_100
