#pragma once
// Follow-up of a registration in the levelling folder: the survey kinds' registration over the
// levelling model; 1.00 writes the counts of that guideline (the survey kinds' and result kinds'
// counts, a result entry's file count in place of its files' names) and answers its registration
// with the update of the result kinds' count.

#include "rules/surveykind/fileregister.h"

namespace rules_level_100 {

class FileRegister : public surveykind::FileRegister {
public:
    using surveykind::FileRegister::FileRegister;

    bool actionFileRegister(brisco::IPelna* file) override;

protected:
    bool afterRegistered(unsigned type) override;
    bool refreshSiblings(brisco::IPelna* entry) override;
};

}  // namespace rules_level_100
