#pragma once
// The data check of the core-photo folder: the management file's version and values; each
// photo's boring name and serial number against its exchange data file, duplicate names and
// files, the file itself, its values and relation, and its core depths (the bottom not above the
// top, nor below the boring's total drilled length). A run pauses after each object with findings.

#include "rules/rules_soiltest_100/sequencedatachecker.h"

namespace rules_corephoto_100 {

class DataChecker : public rules_soiltest_100::SequenceDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

protected:
    virtual bool checkTopdepthAndBottomdepthCompare(brisco::IPelna* photo);
    virtual bool checkBottomdepthAlldepthCompare(brisco::IPelna* photo);
    void checkObject(brisco::IPelna* object) override;
};

}  // namespace rules_corephoto_100
