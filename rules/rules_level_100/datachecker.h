#pragma once
// The data check of the levelling folder: the survey kinds' check with 1.00's result-kind count
// of the management file and 2.00's subdivision of an OTHRS entry, the core's element check and
// only the result files' maps.

#include <string>

#include "rules/surveykind/datachecker.h"

namespace rules_level_100 {

class DataChecker : public surveykind::DataChecker {
public:
    using surveykind::DataChecker::DataChecker;

    // No serial numbers are kept, and only result files are mapped: asking for another map raises
    // PelnaCoreException.
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    bool checkObject(brisco::IPelna* object) override;
    bool checkXmlData(brisco::IPelna* object) override;
    // 1.00 and 1.10 read dates with CheckDateTime, 2.00 with the core's check.
    bool checkDateValue(const std::string& value, std::string& message) override;
    // A step whose current object is not in the list starts again at its first object.
    bool restartsWithoutCurrent() const override;
};

}  // namespace rules_level_100
