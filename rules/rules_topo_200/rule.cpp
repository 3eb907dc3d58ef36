#include "rules/rules_topo_200/rule.h"

#include "rules/rules_survey_200/rule.h"

PELNA_RULE_MODULE(rules_topo_200::Rule)

namespace rules_topo_200 {

// The two further work classes take their records' place before the last class of 1.10.
const rules_topo_100::TopoVersion VERSION = {
    "SURV_DATA", "2.0", {6039, 6042, 6045, 6048, 6051, 6054, 6200, 6203, 6057}, false, true};

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_200::EDITION;
}

const rules_topo_100::TopoVersion& Rule::topoVersion() const
{
    return VERSION;
}

}  // namespace rules_topo_200
