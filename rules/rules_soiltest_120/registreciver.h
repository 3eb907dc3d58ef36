#pragma once
// The registration of a data-sheet folder of guideline 1.20: as in 1.00, with the sample-photo
// folder "TESTPIC" inside in place of "ORG". A boring's folder whose boring has exchange data
// ("BRG_TEST_BEDFLAG" 1) goes before the boring folders without; the others go after the
// boring folders.

#include <string>

#include "rules/rules_soiltest_100/registreciver.h"

namespace rules_soiltest_120 {

// The folders of the kind from `start` on take the names of their places, and their records
// the new names (shared by the registration and removal receivers).
bool renumberFolders(brisco::IPelna* start, const std::string& kindValue, unsigned kind);

// Makes the sample-photo folder inside the new data-sheet folder.
template <class Base>
class PhotoFolderRegist : public Base {
public:
    using Base::Base;

protected:
    std::string getSubFolderName() override { return "TESTPIC"; }
    unsigned getSubFolderType() override;
    // A new folder names the result lists registered beside it.
    bool folderNameDataSet(brisco::IPelna* folder) override;
    bool updateSiblingFolderName(brisco::IPelna* start, const std::string& kindValue, unsigned kind) override
    {
        return renumberFolders(start, kindValue, kind);
    }
};

using BoringARegistReciver = PhotoFolderRegist<rules_soiltest_100::BoringARegistReciver>;
using SiteRegistReciver = PhotoFolderRegist<rules_soiltest_100::SiteRegistReciver>;

class BoringRegistReciver : public PhotoFolderRegist<rules_soiltest_100::BoringRegistReciver> {
public:
    using PhotoFolderRegist::PhotoFolderRegist;

protected:
    unsigned getInsertObjID() override;
};

using BoringARegistCommand = rules_soiltest_100::FolderCommand<BoringARegistReciver>;
using SiteRegistCommand = rules_soiltest_100::FolderCommand<SiteRegistReciver>;
using BoringRegistCommand = rules_soiltest_100::FolderCommand<BoringRegistReciver>;

}  // namespace rules_soiltest_120
