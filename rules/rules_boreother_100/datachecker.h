#pragma once
// The data check of the folder of other files: the management file's version and values; each
// file's duplicate names and files, the file itself, its values and the name it is delivered
// under. Other files relate to no boring. A run pauses after each object with findings.

#include "rules/rules_soiltest_100/sequencedatachecker.h"

namespace rules_boreother_100 {

class DataChecker : public rules_soiltest_100::SequenceDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    // The name the file is delivered under: two files of one delivery name would overwrite each
    // other on the medium, whatever the case they were typed in.
    std::string getNameData(brisco::IPelna* object) override;

protected:
    void checkObject(brisco::IPelna* object) override;
    // The delivery name is a file name a medium takes: capitals, digits and "_", at most eight
    // before the extension and three after it.
    bool checkDeliveryName(brisco::IPelna* object);
};

}  // namespace rules_boreother_100
