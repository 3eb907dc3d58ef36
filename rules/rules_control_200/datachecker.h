#pragma once
// The 2.00 data check: an OTHRS result must name its subdivision, and the elements go through the
// core's element check.

#include "rules/surveykind/datachecker.h"

namespace rules_control_200 {

class DataChecker : public surveykind::DataChecker {
public:
    using surveykind::DataChecker::DataChecker;

protected:
    bool checkObject(brisco::IPelna* object) override;
    bool checkXmlData(brisco::IPelna* object) override;
};

}  // namespace rules_control_200
