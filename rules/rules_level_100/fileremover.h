#pragma once
// Removal in the levelling folder: a result entry takes its result files with it; a subdivision
// record takes its subdivision folders and OTHRS result entries, and the OTHRS entries that named
// the later records step back one code. Afterwards the names, subdivisions and counts of what
// follows are rewritten. The nested removals' undo records join the removal's.

#include "rules/rules_survey_100/fileremover.h"

namespace rules_level_100 {

class FileRemover : public rules_survey_100::FileRemover {
public:
    explicit FileRemover(brisco::IRule* rule);
    ~FileRemover() override;

    bool afterAction(brisco::IPelna* object, unsigned type, veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

protected:
    // The new subdivision information of the OTHRS result entries, under "ChangeData".
    bool updateOthrsSaikubunInfo(brisco::IPelna* subdivision, veltro::CommandParameter* parameter);
    // Writes the "ChangeData" records into the entries still there.
    bool updateOthrsSaikubunInfo(veltro::CommandParameter* parameter);

private:
    bool removeFollowers(brisco::IPelna* object, veltro::CommandParameter* parameter);
    void removeRelated(brisco::IPelna* related, veltro::CommandParameter* parameter);
};

}  // namespace rules_level_100
