/*
 * Registers the 1.00 levelling rule as the module's rule and answers its survey edition and
 * guideline version.
 */
#include "rules/rules_level_100/rule.h"

#include "rules/skeleton/ruleentry.h"

PELNA_RULE_MODULE(rules_level_100::Rule)

namespace rules_level_100 {

const rules_survey_100::SurveyEdition& Rule::surveyEdition() const
{
    return rules_survey_100::EDITION_100;
}

LevelVersion Rule::levelVersion() const
{
    return LevelVersion::V100;
}

}  // namespace rules_level_100
