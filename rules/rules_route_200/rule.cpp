/*
 * Ties the route kind to guideline 2.00: the two overrides hand the base classes the survey
 * edition and a version that reuses rules_route_100::KIND itself, not a copy.
 */
#include "rules/rules_route_200/rule.h"

#include "rules/rules_route_100/routetypes.h"
#include "rules/rules_survey_200/rule.h"

PELNA_RULE_MODULE(rules_route_200::Rule)

namespace rules_route_200 {

const rules_topo_100::TopoVersion VERSION = {
    "SURV_DATA", "2.0", {6095, 6098, 6101, 6104}, false, true, &rules_route_100::KIND};

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_200::EDITION;
}

const rules_topo_100::TopoVersion& Rule::topoVersion() const
{
    return VERSION;
}

}  // namespace rules_route_200
