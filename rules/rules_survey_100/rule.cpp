#include "rules/rules_survey_100/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_survey_100::Rule)

namespace rules_survey_100 {

const SurveyEdition& Rule::surveyEdition() const
{
    return EDITION_100;
}

}  // namespace rules_survey_100
