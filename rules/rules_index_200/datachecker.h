#pragma once
// The 2.00 index check: the core's location check before the element checks, and guideline
// folder names without the leading "./".

#include "rules/rules_index_100/datachecker.h"

namespace rules_index_200 {

class DataChecker : public rules_index_100::DataChecker {
public:
    using rules_index_100::DataChecker::DataChecker;

protected:
    void checkObject(brisco::IPelna* object) override;
    const std::vector<FolderRule>& specFolderRules() const override;
};

}  // namespace rules_index_200
