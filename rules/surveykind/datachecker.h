#pragma once
// Data check of the kind: the survey base's walk over the kind's sequence list and its element
// check. The subdivision entries are checked for one entry per subdivision, result entries against
// the class master and the sub-folder they stand in, result files for duplicate names and paths,
// for their file and for a name to be delivered under.

#include <map>
#include <string>

#include "rules/rules_survey_100/kinddatachecker.h"

namespace surveykind {

class DataChecker : public rules_survey_100::KindDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

protected:
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

    bool checkObject(brisco::IPelna* object) override;
    void clearMaps() override;
    // The subdivision information of an OTHRS result.
    bool neverMissing(brisco::IPelna* object, const std::string& element) override;
    // A result file that the program could not name (its entry's name or subdivision gives no
    // code) would stop the image: the finding says what its name comes from.
    virtual void checkResultFileName(brisco::IPelna* file);
    // Two subdivision entries of one subdivision name.
    void checkSubdivisionNames(brisco::IPelna* managementFile);
    // A result entry standing in a sub-folder other than the one its record names.
    void checkResultPlace(brisco::IPelna* result);

private:
    // Maps of each result-file type (others share the OTHRS file's).
    std::map<unsigned, KeyMap> m_fileNames;
    std::map<unsigned, KeyMap> m_files;
    KeyMap m_serials;
    unsigned slotOf(unsigned typeId);
};

}  // namespace surveykind
