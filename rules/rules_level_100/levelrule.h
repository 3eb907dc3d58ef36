#pragma once
// What the three levelling rules share: the survey edition the survey bases follow, the
// guideline version the levelling operators follow, the kind's folder model the survey kinds'
// operators follow, and the one-shot renaming flag that the edit follow-up sets and the naming
// rule clears (the kinds' `GlobalFlagSource`).

#include "core/rules/irule.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/surveykind/kindmodel.h"

namespace rules_level_100 {

enum class LevelVersion { V100, V110, V200 };

class LevelRule : public rules_survey_100::SurveyEditionSource, public surveykind::KindModelSource {
public:
    virtual LevelVersion levelVersion() const = 0;
    // LEVEL_100 in 1.00, LEVEL from 1.10 on.
    const surveykind::KindModel& kindModel() const override;
};

// The levelling rule that made an operator; raises PelnaCoreException for another rule.
LevelRule& levelRuleOf(brisco::IRule* rule);
LevelVersion levelVersionOf(brisco::IRule* rule);

}  // namespace rules_level_100
