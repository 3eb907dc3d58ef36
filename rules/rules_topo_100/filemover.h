#pragma once
// Moves inside the kind folder: a subdivision folder takes its class folders along and the
// subdivisions of the kind are lettered again; every other move is accepted as it is.

#include "rules/rules_survey_100/surveyfilemover.h"

namespace rules_topo_100 {

class FileMover : public rules_survey_100::SurveyFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool action(brisco::IPelna* moved, brisco::IPelna* target) override;
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override;
};

}  // namespace rules_topo_100
