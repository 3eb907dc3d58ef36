/*
 * Supplies the shared topographic rule classes with their 1.10 data: the survey edition of 1.10
 * and a version record that reuses the 1.00 work folders.
 */
#include "rules/rules_topo_110/rule.h"

#include "rules/rules_survey_110/rule.h"

PELNA_RULE_MODULE(rules_topo_110::Rule)

namespace rules_topo_110 {

const rules_topo_100::TopoVersion VERSION = {"SURV_DATA", "1.1", rules_topo_100::VERSION_100.workFolders, false, false};

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_110::EDITION;
}

const rules_topo_100::TopoVersion& Rule::topoVersion() const
{
    return VERSION;
}

}  // namespace rules_topo_110
