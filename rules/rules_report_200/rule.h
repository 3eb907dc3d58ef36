#pragma once
// The rule object of the REPORT 2.00 guideline: the 1.00 operators with the 2.00 names, readers and
// project-file section.

#include "rules/rules_report_100/rule.h"
#include "rules/rules_report_200/assistfilecreater.h"
#include "rules/rules_report_200/assistfilereader.h"
#include "rules/rules_report_200/imagereader.h"
#include "rules/rules_report_200/namingrule.h"

namespace rules_report_200 {

using Operators = rules_report_100::Operators::Replacing<NamingRule, ImageReader, AssistFileCreater, AssistFileReader>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)
};

}  // namespace rules_report_200
