/*
 * Supplies the shared survey kind base with the 1.10 survey edition and the KASEN folder model,
 * which bind its operators to this kind.
 */
#include "rules/rules_river_100/rule.h"

#include "rules/rules_river_100/riverkinds.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_river_100::Rule)

namespace rules_river_100 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_110::EDITION;
}

const surveykind::KindModel& Rule::kindModel() const
{
    return KASEN;
}

}  // namespace rules_river_100
