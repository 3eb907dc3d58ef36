#pragma once
// The data check of the soil-test folder in guideline 1.00: DataCheckerOn over the boring checks
// of soil tests 1.00.

#include "rules/rules_soiltest_100/boringdatachecker.h"
#include "rules/rules_soiltest_100/datacheckeron.h"

namespace rules_soiltest_100 {

extern template class DataCheckerOn<BoringDataChecker>;

class DataChecker : public DataCheckerOn<BoringDataChecker> {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;
};

}  // namespace rules_soiltest_100
