/*
 * Pairs the SURVEY 2.00 edition with the KASEN model of the 1.00 module, so both share their type
 * ids.
 */
#include "rules/rules_river_200/rule.h"

#include "rules/rules_river_100/riverkinds.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_river_200::Rule)

namespace rules_river_200 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_200::EDITION;
}

const surveykind::KindModel& Rule::kindModel() const
{
    return rules_river_100::KASEN;
}

}  // namespace rules_river_200
