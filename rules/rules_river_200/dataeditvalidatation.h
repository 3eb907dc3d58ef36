#pragma once
// The 2.00 river follow-up: the 1.00 river one with the 2.00 steps of the survey kinds (the OTHRS
// path of a subdivision entry kept, and clearing it removes the entry's OTHRS results).

#include "rules/rules_control_200/dataeditvalidatation.h"
#include "rules/rules_river_100/dataeditvalidatation.h"

namespace rules_river_200 {

class DataEditValidatation : public rules_control_200::OthrsFollowUp<rules_river_100::DataEditValidatation> {
public:
    using OthrsFollowUp::OthrsFollowUp;
};

}  // namespace rules_river_200
