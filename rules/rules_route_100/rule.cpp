/*
 * Registers the route rule with the core and answers the survey edition and topographic version
 * that the inherited classes follow.
 */
#include "rules/rules_route_100/rule.h"

#include "rules/rules_route_100/routetypes.h"
#include "rules/rules_survey_110/rule.h"

PELNA_RULE_MODULE(rules_route_100::Rule)

namespace rules_route_100 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_110::EDITION;
}

const rules_topo_100::TopoVersion& Rule::topoVersion() const
{
    return VERSION;
}

}  // namespace rules_route_100
