/*
 * Ties the shared levelling rule to guideline 2.00 by naming the survey edition and the level
 * version it works with.
 */
#include "rules/rules_level_200/rule.h"

#include "rules/rules_survey_200/rule.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_level_200::Rule)

namespace rules_level_200 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_200::EDITION;
}

rules_level_100::LevelVersion Rule::levelVersion() const
{
    return rules_level_100::LevelVersion::V200;
}

}  // namespace rules_level_200
