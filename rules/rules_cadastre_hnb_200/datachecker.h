#pragma once
// The data check of the cadastral kind: the kind's objects in sequence order, the folder-name
// checks of the result-information records, the duplicate and existence checks of the result
// files (one table of each per result-file type) and the element checks of all three.

#include <map>
#include <string>

#include "rules/rules_survey_100/surveydatachecker.h"

namespace rules_cadastre_hnb_200 {

class DataChecker : public rules_survey_100::SurveyDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    // The OTHRS record's subdivision information is checked by its own rule, not as required.
    bool checkRequired(brisco::IPelna* object, std::string value, std::string element, unsigned required,
                       unsigned kind) override;
    // No serial numbers are checked: an empty table.
    KeyMap& getSerialMap(unsigned typeId) override;
    // The tables of a result-file type (another type shares one spare table).
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // True when it stopped at an object with findings; false after the last object.
    virtual bool check();
    // Whether the text names a real calendar date (YYYYMMDD or YYYY-MM-DD; empty passes).
    virtual bool CheckDateTime(const std::string& date, std::string& message);
    // A result standing in a folder other than the one its record names.
    void checkResultPlace(brisco::IPelna* result);
    // A result file the image could not name.
    void checkResultFileName(brisco::IPelna* file);

private:
    std::map<unsigned, KeyMap> m_fileMaps;
    std::map<unsigned, KeyMap> m_fileNameMaps;
    KeyMap m_spare;
};

}  // namespace rules_cadastre_hnb_200
