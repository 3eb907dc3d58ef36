#pragma once
// The data check of the BORING folder in guideline 1.50: that of 1.30 on the boring checks of its
// generation (soil tests 1.20), with the BED version "2.10", the sibling folders of its generation
// (core photos 1.10, soil tests 1.20, other files 1.10), the log division's value, the first
// boring's degrees, minutes and seconds of latitude and longitude each within its range, and the
// logs of every boring, without which BORING.XML cannot be written.

#include <string>
#include <vector>

#include "rules/rules_boring_130/datachecker.h"
#include "rules/rules_soiltest_120/boringdatachecker.h"

namespace rules_boring_150 {

class DataChecker : public rules_boring_130::DataCheckerOn<rules_soiltest_120::BoringDataChecker> {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

protected:
    bool checkDomesticIdoRange(brisco::IPelna* object) override;
    bool checkDomesticKeidoRange(brisco::IPelna* object) override;
    // "柱状図区分" of the current boring: empty, or one of the four divisions.
    bool checkLogType() override;
    // Each boring has a related log and simplified log, which each boring's entry in BORING.XML
    // must hold: a boring without one cannot be delivered.
    bool checkBoringLogs() override;
    std::string bedVersion() override;
    std::vector<std::string> dependentVersions() override;

private:
    // The first boring's degrees, minutes and seconds (special data ids) of one coordinate.
    bool checkCoordinateParts(brisco::IPelna* object, unsigned degrees, unsigned minutes, unsigned seconds,
                              bool (rules_soiltest_120::BoringDataChecker::*checkDegrees)(const std::string&,
                                                                                        const std::string&));
};

}  // namespace rules_boring_150
