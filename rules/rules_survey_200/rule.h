#pragma once
// The rule object of the SURVEY 2.00 guideline: the survey base classes over this edition.

#include "rules/rules_survey_100/rule.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_200 {

extern const rules_survey_100::SurveyEdition EDITION;

using Operators = rules_survey_100::Operators;

class Rule : public rules_survey_100::SurveyRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

    const rules_survey_100::SurveyEdition& surveyEdition() const override;
};

}  // namespace rules_survey_200
