#pragma once
// The reader of a boring's exchange data file (BED 2.10) that answers which sample numbers the
// file holds.

#include "rules/rules_soiltest_100/boringfilereaderex.h"

namespace rules_soiltest_120 {

class BoringFileReaderEx : public rules_soiltest_100::BoringFileReaderEx {
public:
    explicit BoringFileReaderEx(brisco::IPelna* bedFileObject);
};

}  // namespace rules_soiltest_120
