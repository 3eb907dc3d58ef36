#pragma once
// Follow-ups of a move in the cadastral kind: a moved survey-info record takes its subdivision
// folder along, and the records and their result records are lettered again.

#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/surveykind/filemover.h"

namespace rules_cadastre_hnb_200 {

// The survey-info record, the kind's subdivision entry.
struct SurveyInfoRecord {
    static unsigned of(brisco::IRule*) { return SURVEY_INFO; }
};

using FileMover = surveykind::SubdivisionMover<SurveyInfoRecord>;

}  // namespace rules_cadastre_hnb_200
