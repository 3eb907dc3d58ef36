#pragma once
// Moving in the levelling folder: a subdivision record takes its subdivision folder along, and the
// subdivisions and subdivision folder names of the kind are lettered again in tree order.

#include "rules/rules_survey_100/surveyfilemover.h"

namespace rules_level_100 {

class FileMover : public rules_survey_100::SurveyFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool action(brisco::IPelna* moved, brisco::IPelna* target) override;
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override;
};

}  // namespace rules_level_100
