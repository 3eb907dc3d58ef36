#pragma once
// The data check of the kind folder: its management file, the records and result files in
// sequence order, each object checked as its type calls for, then element by element against
// its schema; the findings of one object at a time.

#include <map>
#include <string>

#include "rules/rules_survey_100/surveydatachecker.h"

namespace rules_topo_100 {

class DataChecker : public rules_survey_100::SurveyDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;

protected:
    // 1.00 and 1.10: the survey kinds' element check with this class's date test; 2.00: the core's.
    bool checkXmlData(brisco::IPelna* object) override;
    // The subdivision information is never missing from the DATA and OTHRS records.
    bool checkRequired(brisco::IPelna* object, std::string value, std::string elementName, unsigned required,
                       unsigned inputMethod) override;
    // The kind keeps no serial-number maps: raises PelnaCoreException.
    KeyMap& getSerialMap(unsigned typeId) override;
    // The maps of a result file type (2.00: 6202 and 6205 share theirs); another type raises
    // PelnaCoreException.
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

    virtual bool check();
    // True for an empty value or a calendar date, written as eight digits or with "-".
    virtual bool CheckDateTime(const std::string& value, std::string& message);

private:
    void checkObject(brisco::IPelna* object);
    unsigned mapKey(unsigned typeId);

    std::map<unsigned, KeyMap> m_fileNames;
    std::map<unsigned, KeyMap> m_filePaths;
};

}  // namespace rules_topo_100
