#pragma once
// Follow-ups of a move in the cadastral kind: a moved survey-info record takes its subdivision
// folder along, and the records and their result records are lettered again.

#include "rules/rules_survey_100/surveyfilemover.h"

namespace rules_cadastre_hnb_200 {

class FileMover : public rules_survey_100::SurveyFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool action(brisco::IPelna* moved, brisco::IPelna* target) override;
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override;
};

}  // namespace rules_cadastre_hnb_200
