#pragma once
// The 1.00 follow-up of an edit: a result entry that gets its subdivision recounts the kind's
// result kinds, and a result name a neighbour bears is refused, numbered classes included.

#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "rules/surveykind/dataeditvalidatation.h"

namespace rules_control_100 {

class DataEditValidatation : public surveykind::DataEditValidatation {
public:
    using surveykind::DataEditValidatation::DataEditValidatation;

protected:
    bool IsRelateName(brisco::IPelna*, std::string) override { return false; }
    bool afterSubdivisionChosen(brisco::IPelna* result, brisco::IPelna*) override
    {
        return updateSeikaKindCount(result->getType().pelnaID);
    }
};

}  // namespace rules_control_100
