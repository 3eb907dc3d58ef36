#pragma once
// The rule object of the levelling kind, guideline 2.00: the levelling classes over this
// guideline's survey edition.

#include "rules/rules_level_100/rule.h"
#include "rules/rules_level_200/imagereader.h"

namespace rules_level_200 {

using Operators = rules_level_100::Operators::Replacing<ImageReader>;

class Rule : public rules_skeleton::ModuleRule<Operators>, public rules_level_100::LevelRule {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
    rules_level_100::LevelVersion levelVersion() const override;
};

}  // namespace rules_level_200
