#pragma once
// Removal in the levelling folder: the survey kinds' removal over the levelling model. A WORK or
// DATA result entry's undo gives it back as it was related: the undo of the relation its removal
// took back goes, as its registration again relates it; one related to no subdivision record is
// noted so that it comes back related to none. 1.00 writes the counts of that guideline and
// shortens the OTHRS entries' subdivision information while two or fewer of them are counted.

#include <string>

#include "rules/surveykind/fileremover.h"

namespace rules_level_100 {

class FileRemover : public surveykind::FileRemover {
public:
    using surveykind::FileRemover::FileRemover;

    bool afterAction(brisco::IPelna* next, unsigned type, veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

protected:
    void fitShiftedInfo(std::string& info) override;
};

}  // namespace rules_level_100
