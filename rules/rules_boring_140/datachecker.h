#pragma once
// The data check of the BORING folder in guideline 1.40: that of 1.30 with the BED version
// "2.01" and the sibling folders of its generation (core photos 1.00, soil tests 1.10, other
// files 1.01).

#include "rules/rules_boring_130/datachecker.h"

namespace rules_boring_140 {

class DataChecker : public rules_boring_130::DataChecker {
public:
    using rules_boring_130::DataChecker::DataChecker;

protected:
    std::string bedVersion() override;
    std::vector<std::string> dependentVersions() override;
};

}  // namespace rules_boring_140
