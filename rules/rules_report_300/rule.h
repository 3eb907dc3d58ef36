#pragma once
// The rule object of the REPORT 3.00 guideline: stored delivery names with their edit check, its
// own image, project-file section writer and readers; the other operators are those of 1.00.

#include "rules/rules_report_100/rule.h"
#include "rules/rules_report_300/assistfilecreater.h"
#include "rules/rules_report_300/assistfilereader.h"
#include "rules/rules_report_300/dataeditvalidatation.h"
#include "rules/rules_report_300/imagecreater.h"
#include "rules/rules_report_300/imagereader.h"
#include "rules/rules_report_300/namingrule.h"

namespace rules_report_300 {

using Operators =
    rules_report_100::Operators::Replacing<NamingRule, ImageReader, DataEditValidatation, AssistFileReader,
                                        AssistFileCreater, ImageCreater>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_report_300
