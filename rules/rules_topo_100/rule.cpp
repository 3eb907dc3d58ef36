/*
 * Ties the shared topographic rule to the survey edition and topographic version constants of
 * 1.00.
 */
#include "rules/rules_topo_100/rule.h"

PELNA_RULE_MODULE(rules_topo_100::Rule)

namespace rules_topo_100 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_100::EDITION_100;
}

const TopoVersion& Rule::topoVersion() const
{
    return VERSION_100;
}

}  // namespace rules_topo_100
