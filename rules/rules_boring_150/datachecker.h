#pragma once
// The data check of the BORING folder in guideline 1.50: that of 1.40 with the BED version
// "2.10", the sibling folders of its generation (core photos 1.10, soil tests 1.20, other files
// 1.10), the log division's value, and the first boring's degrees, minutes and seconds of
// latitude and longitude each within its range.

#include "rules/rules_boring_140/datachecker.h"

namespace rules_boring_150 {

class DataChecker : public rules_boring_140::DataChecker {
public:
    using rules_boring_140::DataChecker::DataChecker;

protected:
    bool checkDomesticIdoRange(brisco::IPelna* object) override;
    bool checkDomesticKeidoRange(brisco::IPelna* object) override;
    // "柱状図区分" of the current boring: empty, or one of the four divisions.
    bool checkLogType() override;
    std::string bedVersion() override;
    std::vector<std::string> dependentVersions() override;

    // The range checks of one coordinate part; an empty value passes. Degrees and minutes are
    // read as integers (their leading digits), seconds as a real number.
    bool checkDomesticIdo_do(std::string element, std::string value);
    bool checkDomesticKeido_do(std::string element, std::string value);
    bool checkDomesticFun(std::string element, std::string value);
    bool checkDomesticByo(std::string element, std::string value);

private:
    // The first boring's degrees, minutes and seconds (special data ids) of one coordinate.
    bool checkCoordinateParts(brisco::IPelna* object, unsigned degrees, unsigned minutes, unsigned seconds,
                              bool (DataChecker::*checkDegrees)(std::string, std::string));
};

}  // namespace rules_boring_150
