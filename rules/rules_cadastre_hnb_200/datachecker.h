#pragma once
// The data check of the cadastral kind: the kind's objects in sequence order, the folder-name
// checks of the result-information records, the duplicate and existence checks of the result
// files (one table of each per result-file type) and the element checks of all three.

#include <string>

#include "rules/rules_survey_100/kinddatachecker.h"

namespace rules_cadastre_hnb_200 {

class DataChecker : public rules_survey_100::KindDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    // The OTHRS record's subdivision information is checked by its own rule, not as required.
    bool checkRequired(brisco::IPelna* object, std::string value, std::string element, unsigned required,
                       unsigned kind) override;
    // No serial numbers are checked: an empty table.
    KeyMap& getSerialMap(unsigned typeId) override;
    // The tables of a result-file type (another type shares one spare table).
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    bool checkObject(brisco::IPelna* object) override;
};

}  // namespace rules_cadastre_hnb_200
