#pragma once
// The 2.00 follow-up: the subdivision entry's OTHRS path, a missing sub-folder accepted when a
// path is cleared, and an OTHRS result's subdivision entry given the OTHRS path.

#include "rules/surveykind/dataeditvalidatation.h"

namespace rules_control_200 {

class DataEditValidatation : public surveykind::DataEditValidatation {
public:
    using surveykind::DataEditValidatation::DataEditValidatation;

protected:
    bool actionSubdivisionEntry(brisco::IPelna* entry, const std::string& element, const std::string& value) override;
    bool actionDeleteRegulationFolder(brisco::IPelna* entry, unsigned type) override;
    bool afterSubdivisionChosen(brisco::IPelna* result, brisco::IPelna* entry) override;

    // The OTHRS folder's path into the subdivision entry.
    bool setSeikaFolderPath(brisco::IPelna* entry);
};

}  // namespace rules_control_200
