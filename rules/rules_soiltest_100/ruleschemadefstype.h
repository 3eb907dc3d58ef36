#pragma once
// The kinds of a data-sheet folder, as its record holds them in special item 1078.

namespace rules_soiltest_100 {

struct RuleSchemaDefsType {
    enum BORINGFOLDERTYPE { BORING = 1, EXISTING_HOLE = 2, SITE = 3 };
};

}  // namespace rules_soiltest_100
