#pragma once
// The reader of boring exchange data "2.10", which the boring-log guideline 1.50 registers: the
// items of BED 2.01, read alike.

#include "rules/rules_boring_140/boringfilereader0201.h"

namespace rules_boring_150 {

using BEDInfoFactory0210 = rules_boring_140::BEDInfoFactory0201;

class BoringFileReader0210 : public rules_boring_140::BoringFileReader0201 {
public:
    explicit BoringFileReader0210(brisco::IPelna* bedFileObject);
};

}  // namespace rules_boring_150
