#pragma once
// A moved subdivision entry takes its WORK sub-folder along, and the subdivision letters, the
// sub-folder names of the results and their subdivision information follow the new order.

#include "rules/rules_survey_100/surveyfilemover.h"

namespace surveykind {

class FileMover : public rules_survey_100::SurveyFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool action(brisco::IPelna* moved, brisco::IPelna* target) override;
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override;
};

}  // namespace surveykind
