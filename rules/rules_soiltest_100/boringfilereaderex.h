#pragma once
// The reader of a boring's exchange data file (BED 2.00) that answers which sample numbers the
// file holds.

#include <list>
#include <string>

#include "rules/rules_boring_120/boringfilereader.h"

namespace rules_soiltest_100 {

class BoringFileReaderEx : public rules_boring_120::BoringFileReader {
public:
    explicit BoringFileReaderEx(brisco::IPelna* bedFileObject);

    // Whether some sampling of the file has that sample number; false on any failure.
    virtual bool existSampleNumber(std::string number);
    // Appends the sample numbers of the file in file order; answers the list's length, 0 on failure.
    virtual unsigned getSampleNumberList(std::list<std::string>& numbers);

protected:
    bool load() override;
    virtual bool isExist(std::string number);
};

}  // namespace rules_soiltest_100
