#pragma once
// A moved subdivision entry takes its WORK sub-folder along, and the subdivision letters, the
// sub-folder names of the results and their subdivision information follow the new order; every
// other move is accepted as it is. Defined here whole, as `Relate` is (relate.h), over the hook
// that names the kind's subdivision entry type: `Subdivision::of(rule)`.

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_survey_100/surveyfilemover.h"
#include "rules/surveykind/kindmodel.h"

namespace surveykind {

template <class Subdivision>
class SubdivisionMover : public rules_survey_100::SurveyFileMover {
public:
    explicit SubdivisionMover(brisco::IRule* rule) : SurveyFileMover(rule) {}

    bool action(brisco::IPelna*, brisco::IPelna*) override { return true; }
    bool afterAction(brisco::IPelna* moved, brisco::IPelna* target) override
    {
        if (!moved || moved->getType().pelnaID != Subdivision::of(getIRule()))
            return true;
        return executeFolderMoveCmd(moved, target) && updateSokuryoSaikubun(moved) && updateSaikubunFolderName(moved);
    }
};

// The subdivision entry of the kind's model.
struct ModelSubdivision {
    static unsigned of(brisco::IRule* rule) { return kindOf(rule).subdivisionEntry; }
};

using FileMover = SubdivisionMover<ModelSubdivision>;

}  // namespace surveykind
