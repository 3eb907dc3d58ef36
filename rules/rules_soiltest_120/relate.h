#pragma once
// Which objects may be related to an object of the soil-test folder of guideline 1.20: the 1.00
// rules, and a store folder never takes part in a relate operation of its own.

#include "rules/rules_soiltest_100/relate.h"

namespace rules_soiltest_120 {

class Relate : public rules_soiltest_100::Relate {
public:
    using rules_soiltest_100::Relate::Relate;

    bool afterRelateAction(brisco::IPelna* sender) override;
    // False for the store folder, true for every other type.
    bool action(unsigned typeId) override;
};

}  // namespace rules_soiltest_120
