/*
 * Enters the rule object as its module's rule and names its survey edition and kind model.
 */
#include "rules/rules_control_110/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_control_110::Rule)

namespace rules_control_110 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    // Only the value is of 1.10; the type is shared with the 1.00 edition.
    return rules_survey_110::EDITION;
}

const surveykind::KindModel& Rule::kindModel() const
{
    return surveykind::KITEN;
}

}  // namespace rules_control_110
