#pragma once
// The data check of the folder of other files: the management file's version and values; each
// file's duplicate names and files, the file itself and its values. Other files relate to no
// boring. A run pauses after each object with findings.

#include "rules/rules_soiltest_100/sequencedatachecker.h"

namespace rules_boreother_100 {

class DataChecker : public rules_soiltest_100::SequenceDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

protected:
    void checkObject(brisco::IPelna* object) override;
};

}  // namespace rules_boreother_100
