/*
 * Exports the land rule and tells each inherited family which constant tables to follow: survey
 * edition 1.10, the land version and the river family's kind model.
 */
#include "rules/rules_land_100/rule.h"

#include "rules/rules_land_100/landtypes.h"
#include "rules/rules_river_100/riverkinds.h"
#include "rules/rules_survey_110/rule.h"

PELNA_RULE_MODULE(rules_land_100::Rule)

namespace rules_land_100 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_110::EDITION;
}

const rules_topo_100::TopoVersion& Rule::topoVersion() const
{
    return VERSION;
}

const surveykind::KindModel& Rule::kindModel() const
{
    return rules_river_100::YOUCHI;
}

}  // namespace rules_land_100
