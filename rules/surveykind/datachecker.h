#pragma once
// Data check of the kind: one object at a time in the order of the kind's sequence list, each step
// leaving the findings of one object. Result entries are checked against the class master, result
// files for duplicate names and paths and for their file, and every record's elements for their
// required values, real dates and characters.

#include <string>

#include "rules/rules_survey_100/kinddatachecker.h"

namespace surveykind {

class DataChecker : public rules_survey_100::KindDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

protected:
    bool checkXmlData(brisco::IPelna* object) override;
    bool checkRequired(brisco::IPelna* object, std::string value, std::string element, unsigned required,
                       unsigned inputForm) override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;
    bool checkObject(brisco::IPelna* object) override;

private:
    KeyMap m_serials;
    // The table slot of a type: a result-file type its own, others the OTHRS file's.
    unsigned slotOf(unsigned typeId);
};

}  // namespace surveykind
