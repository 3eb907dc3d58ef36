/*
 * Ties the shared levelling rule to guideline 1.10 by naming the survey edition and the level
 * version it works with.
 */
#include "rules/rules_level_110/rule.h"

#include "rules/rules_survey_110/rule.h"
#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_level_110::Rule)

namespace rules_level_110 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_110::EDITION;
}

rules_level_100::LevelVersion Rule::levelVersion() const
{
    return rules_level_100::LevelVersion::V110;
}

}  // namespace rules_level_110
