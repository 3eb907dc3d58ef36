/*
 * Decides which items of a BED file are read, in what order, and which extractor handles each.
 * makeBoringList supplies the ids and createBEDInfo builds the extractors, so an id added to the
 * list needs a branch in the factory too.
 */
#include "rules/rules_boring_140/boringfilereader0201.h"

namespace rules_boring_140 {

using rules_boring_120::BEDInfo;
using rules_boring_120::SpecialId;

namespace {

// In the order the items are read and written into the boring's record.
constexpr unsigned BED0201_ITEMS[] = {1008, 1009, 1010, 1050, 1051, 1011, 1052, 1053, 1055, 1012, 1013, 1014};
constexpr unsigned LOG_DIVISION = 1014;

}  // namespace

BEDInfoFactory0201::~BEDInfoFactory0201() = default;

BEDInfo* BEDInfoFactory0201::createBEDInfo(SpecialId id)
{
    const unsigned code = id;
    if (code == LOG_DIVISION)
        return new rules_boring_120::BEDInfo_Division(id);
    // 1054 falls in the gap between the ranges and gets null.
    if ((code >= 1008 && code <= 1013) || (code >= 1050 && code <= 1053) || code == 1055)
        return new BEDInfo(id);
    return nullptr;
}

BoringFileReader0201::BoringFileReader0201(brisco::IPelna* bedFileObject) : BoringFileReader(bedFileObject)
{
    m_version = "2.01";
}

void BoringFileReader0201::makeBoringList(std::vector<SpecialId>& list)
{
    list.clear();
    for (unsigned id : BED0201_ITEMS)
        list.push_back(static_cast<SpecialId>(id));
}

BEDInfo* BoringFileReader0201::createBEDInfo(SpecialId id)
{
    // The factory is a temporary, but the extractor is allocated with new and outlives it.
    return BEDInfoFactory0201().createBEDInfo(id);
}

}  // namespace rules_boring_140
