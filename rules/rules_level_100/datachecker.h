#pragma once
// The data check of the levelling folder: the management file (1.00: its result-kind count), the
// result entries' folder names (2.00: an OTHRS entry's subdivision), the result files' names,
// paths and files, and every record's elements; the findings come object by object.

#include <string>

#include "rules/rules_survey_100/surveydatachecker.h"

namespace rules_level_100 {

class DataChecker : public rules_survey_100::SurveyDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    // An OTHRS entry's subdivision information is never required.
    bool checkRequired(brisco::IPelna* object, std::string value, std::string element, unsigned required,
                       unsigned inputForm) override;
    // The levelling check keeps no serial numbers: asking raises PelnaCoreException, as does a
    // file map of a type that is no result file.
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // Findings of the objects after the current one, up to the first that has some.
    virtual bool check();
    // Whether the value (CCYY-MM-DD or CCYYMMDD, read leniently) names a real day.
    virtual bool CheckDateTime(const std::string& value, std::string& message);
    // 1.00 and 1.10 read dates with CheckDateTime above.
    bool checkDateValue(const std::string& value, std::string& message) override;

private:
    void checkObject(brisco::IPelna* object);

    KeyMap m_names[3];
    KeyMap m_paths[3];
};

}  // namespace rules_level_100
