#pragma once
// Moves inside the SURVEY folder: every move is accepted and nothing follows it.

#include "core/rules/ifilemover.h"

namespace rules_survey_100 {

class FileMover : public brisco::IFileMover {
public:
    explicit FileMover(brisco::IRule* rule);
    ~FileMover() override;

    bool action(brisco::IPelna* moved, brisco::IPelna* target) override;
};

}  // namespace rules_survey_100
