#pragma once
// The reader of boring exchange data "2.00", which guideline 1.30 registers.

#include "rules/rules_boring_120/boringfilereader.h"

namespace rules_boring_130 {

class BoringFileReaderEx : public rules_boring_120::BoringFileReader {
public:
    explicit BoringFileReaderEx(brisco::IPelna* bedFileObject);
};

}  // namespace rules_boring_130
