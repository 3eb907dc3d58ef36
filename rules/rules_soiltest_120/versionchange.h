#pragma once
// A project's soil tests changed to guideline 1.20, their records converted: each data-sheet
// folder gets its sample-photo folder (TESTPIC), and each data sheet its exchange-file
// place-holder and its store folder, as their registrations give them in 1.20, and the folders'
// records name the result lists registered. Every step is a command nested in the change.

#include "core/rules/iversionchange.h"

namespace rules_soiltest_120 {

class VersionChange : public brisco::IVersionChange {
public:
    bool complete(brisco::IPelna* folder) override;
};

}  // namespace rules_soiltest_120
