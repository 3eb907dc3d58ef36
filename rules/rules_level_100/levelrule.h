#pragma once
// What the three levelling rules share: the survey edition the survey bases follow, the
// guideline version the levelling operators follow, and the one-shot renaming flag that the edit
// follow-up sets and the naming rule clears.

#include "core/rules/irule.h"
#include "rules/rules_survey_100/surveyedition.h"

namespace rules_level_100 {

enum class LevelVersion { V100, V110, V200 };

class LevelRule : public rules_survey_100::SurveyEditionSource {
public:
    virtual LevelVersion levelVersion() const = 0;

    bool getGlobalFlag() const { return m_globalFlag; }
    // Answers the previous value.
    bool setGlobalFlag(bool flag);

private:
    bool m_globalFlag = false;
};

// The levelling rule that made an operator; raises PelnaCoreException for another rule.
LevelRule& levelRuleOf(brisco::IRule* rule);
LevelVersion levelVersionOf(brisco::IRule* rule);

}  // namespace rules_level_100
