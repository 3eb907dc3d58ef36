#pragma once
// Removal in the levelling folder: the survey kinds' removal over the levelling model, whose WORK
// and DATA result entries come back on undo related as they were. 1.00 writes the counts of that
// guideline and shortens the OTHRS entries' subdivision information while two or fewer of them are
// counted.

#include <string>

#include "rules/surveykind/fileremover.h"

namespace rules_level_100 {

class FileRemover : public surveykind::RelatedResultRemover {
public:
    using surveykind::RelatedResultRemover::RelatedResultRemover;

    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* next, unsigned type, veltro::CommandParameter* parameter) override;

protected:
    void fitShiftedInfo(std::string& info) override;
};

}  // namespace rules_level_100
