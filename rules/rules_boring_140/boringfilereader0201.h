#pragma once
// The reader of boring exchange data "2.01", which the boring-log guideline 1.40 registers: the
// boring's serial number, name, latitude and longitude in degrees, minutes and seconds as they
// stand, geodetic datum, altitude, drilled length and log division.

#include <vector>

#include "rules/rules_boring_120/boringfilereader.h"

namespace rules_boring_140 {

class BEDInfoFactory0201 {
public:
    virtual ~BEDInfoFactory0201();
    // A plain extractor for 1008-1013, 1050-1053 and 1055, the division's for 1014; null for any
    // other id (the caller deletes it).
    virtual rules_boring_120::BEDInfo* createBEDInfo(rules_boring_120::SpecialId id);
};

class BoringFileReader0201 : public rules_boring_120::BoringFileReader {
public:
    explicit BoringFileReader0201(brisco::IPelna* bedFileObject);

protected:
    void makeBoringList(std::vector<rules_boring_120::SpecialId>& list) override;
    rules_boring_120::BEDInfo* createBEDInfo(rules_boring_120::SpecialId id) override;
};

}  // namespace rules_boring_140
