#pragma once
// The data check of the core-photo folder: the management file's version and values; each
// photo's boring name and serial number against its exchange data file, duplicate names and
// files, the file itself, its values and relation, and its core depths (the bottom not above the
// top, nor below the boring's total drilled length). A run pauses after each object with findings.

#include <map>

#include "rules/rules_soiltest_100/boringdatachecker.h"

namespace rules_corephoto_100 {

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
    virtual bool checkTopdepthAndBottomdepthCompare(brisco::IPelna* photo);
    virtual bool checkBottomdepthAlldepthCompare(brisco::IPelna* photo);

private:
    void checkObject(brisco::IPelna* object);

    // One map per object type; the checks fill those of the photos. No check keeps serials.
    std::map<unsigned, KeyMap> m_fileNames;
    std::map<unsigned, KeyMap> m_files;
    KeyMap m_serials;
};

}  // namespace rules_corephoto_100
