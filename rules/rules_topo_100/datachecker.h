#pragma once
// The data check of the kind folder over the survey base's walk: its management file, the
// records and result files, each object checked as its type calls for, then element by element
// against its schema.

#include <map>
#include <string>

#include "rules/rules_survey_100/kinddatachecker.h"

namespace rules_topo_100 {

class DataChecker : public rules_survey_100::KindDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

protected:
    // 1.00 and 1.10: the survey kinds' element check; 2.00: the core's.
    bool checkXmlData(brisco::IPelna* object) override;
    // The kind keeps no serial-number maps: raises PelnaCoreException.
    KeyMap& getSerialMap(unsigned typeId) override;
    // The maps of a result file type (2.00: 6202 and 6205 share theirs); another type raises
    // PelnaCoreException.
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

    bool checkObject(brisco::IPelna* object) override;
    void clearMaps() override;
    // The subdivision information of the DATA and OTHRS records.
    bool neverMissing(brisco::IPelna* object, const std::string& element) override;
    // Any year from 0 on.
    int firstYear() const override;
    // A result standing in a folder other than the one its record names.
    void checkResultPlace(brisco::IPelna* result);
    // A result file the image could not name.
    void checkResultFileName(brisco::IPelna* file);

private:
    unsigned mapKey(unsigned typeId);

    std::map<unsigned, KeyMap> m_fileNames;
    std::map<unsigned, KeyMap> m_filePaths;
};

}  // namespace rules_topo_100
