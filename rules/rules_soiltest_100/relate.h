#pragma once
// Which objects may be related to an object of the soil-test folder: the boring folder's rules
// (the object-type master's "relateID" values, a sender related to nothing yet, the limit per type).

#include "rules/rules_boring_100/relate.h"

namespace rules_soiltest_100 {

class Relate : public rules_boring_100::Relate {
public:
    using rules_boring_100::Relate::Relate;
};

}  // namespace rules_soiltest_100
