/*
 * Supplies the 2.00 land rule's data: the survey edition of 2.00, its own version record, and the
 * river module's YOUCHI model.
 */
#include "rules/rules_land_200/rule.h"

#include "rules/rules_land_100/landtypes.h"
#include "rules/rules_river_100/riverkinds.h"
#include "rules/rules_survey_200/rule.h"

PELNA_RULE_MODULE(rules_land_200::Rule)

namespace rules_land_200 {

// Work folders and type table are those of rules_land_100, so both versions share their type
// numbers.
const rules_topo_100::TopoVersion VERSION = {
    "SURV_DATA", "2.0", rules_land_100::VERSION.workFolders, false, true, &rules_land_100::KIND};

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_200::EDITION;
}

const rules_topo_100::TopoVersion& Rule::topoVersion() const
{
    return VERSION;
}

const surveykind::KindModel& Rule::kindModel() const
{
    return rules_river_100::YOUCHI;
}

}  // namespace rules_land_200
