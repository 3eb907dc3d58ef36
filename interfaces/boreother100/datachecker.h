#pragma once
// The data check of the folder of other files: the management file's version and values; each
// file's duplicate names and files, the file itself and its values. Other files relate to no
// boring. A run pauses after each object with findings.

#include <map>

#include "rules/rules_soiltest_100/boringdatachecker.h"

namespace rules_boreother_100 {

class DataChecker : public rules_soiltest_100::BoringDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // True when it stopped at an object with findings, false at the end of the run.
    virtual bool check();

private:
    void checkObject(brisco::IPelna* object);

    std::map<unsigned, KeyMap> m_fileNames;
    std::map<unsigned, KeyMap> m_files;
    KeyMap m_serials;
};

}  // namespace rules_boreother_100
