/*
 * Enters the kind's rule object as its module's rule and answers which survey edition and kind
 * model apply to it.
 */
#include "rules/rules_control_100/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_control_100::Rule)

namespace rules_control_100 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_100::EDITION_100;
}

const surveykind::KindModel& Rule::kindModel() const
{
    return surveykind::KITEN_100;
}

}  // namespace rules_control_100
