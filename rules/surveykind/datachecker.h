#pragma once
// Data check of the kind: one object at a time in the order of the kind's sequence list, each step
// leaving the findings of one object. Result entries are checked against the class master, result
// files for duplicate names and paths, for their file and for a name to be delivered under, and
// every record's elements for their required values, real dates and characters.

#include <map>
#include <string>

#include "rules/rules_survey_100/surveydatachecker.h"

namespace surveykind {

class DataChecker : public rules_survey_100::SurveyDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;

protected:
    bool checkXmlData(brisco::IPelna* object) override;
    bool checkRequired(brisco::IPelna* object, std::string value, std::string element, unsigned required,
                       unsigned inputForm) override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

    virtual bool check();
    // The kind's checks of one object before its elements; false for a type it does not examine.
    virtual bool checkObject(brisco::IPelna* object);
    // A result file that the program could not name (its entry's name or subdivision gives no
    // code) would stop the image: the finding says what its name comes from.
    virtual void checkResultFileName(brisco::IPelna* file);
    // True for an empty text or a real calendar date (year, month and day read from their places).
    virtual bool CheckDateTime(const std::string& date, std::string& message);

private:
    // Maps of each result-file type (others share the OTHRS file's).
    std::map<unsigned, KeyMap> m_fileNames;
    std::map<unsigned, KeyMap> m_files;
    KeyMap m_serials;
    unsigned slotOf(unsigned typeId);
};

}  // namespace surveykind
