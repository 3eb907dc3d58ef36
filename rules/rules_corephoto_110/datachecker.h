#pragma once
// The data check of the core-photo folder in guideline 1.10: that of 1.00 on the boring checks of
// its generation, those of soil tests 1.20.

#include "rules/rules_corephoto_100/datachecker.h"
#include "rules/rules_soiltest_120/boringdatachecker.h"

namespace rules_corephoto_110 {

class DataChecker : public rules_corephoto_100::PhotoDataChecker<
                        rules_soiltest_100::SequenceDataCheckerOn<rules_soiltest_120::BoringDataChecker>> {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;
};

}  // namespace rules_corephoto_110
