#pragma once
// What the survey kinds' data checks share: a run over the kind's objects in the order of its
// sequence list, one object a step, each getting the kind's checks of its type and then the
// element checks, the run pausing at an object with findings; the tables of the duplicate checks
// by result-file type, empty at the start of a run; and the date test of the kinds' element checks.

#include <map>
#include <string>

#include "rules/rules_survey_100/surveydatachecker.h"

namespace rules_survey_100 {

class KindDataChecker : public SurveyDataChecker {
public:
    ~KindDataChecker() override;

    bool checkData() override;
    bool checkNextData() override;

protected:
    explicit KindDataChecker(brisco::IRule* rule);

    // True when it stopped at an object with findings; false after the last object.
    virtual bool check();
    // The kind's checks of one object before its elements; false for a type it does not examine.
    virtual bool checkObject(brisco::IPelna* object) = 0;
    // True for an empty text or a real calendar date (CCYY-MM-DD or CCYYMMDD: year, month and
    // day read from their places), years 100 to 9999.
    virtual bool CheckDateTime(const std::string& date, std::string& message);

    // The tables of the duplicate checks of a slot (a result-file type), and one for anything else.
    KeyMap& fileTable(unsigned slot);
    KeyMap& fileNameTable(unsigned slot);
    KeyMap& spareTable();

private:
    std::map<unsigned, KeyMap> m_files;
    std::map<unsigned, KeyMap> m_fileNames;
    KeyMap m_spare;
};

}  // namespace rules_survey_100
