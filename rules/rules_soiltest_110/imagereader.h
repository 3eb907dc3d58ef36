#pragma once
// Reading a delivered soil-test folder of guideline 1.10 back: the walk of 1.00 over GRNDTST.XML
// with the 1.10 schema; for a project of a later guideline, GRNDTST.XML split into the sections
// the core converts: the base part, then each test folder followed by its data sheets.

#include "rules/rules_soiltest_100/imagereader.h"

namespace rules_soiltest_110 {

class ImageReader : public rules_soiltest_100::ImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool createConvertList(std::string path, ConvertList& list) override;

protected:
    // Version "1.10" of the soil-test schema; null when it is not loaded.
    brisco::SchemaMaster* getSchemaMaster() override;
};

}  // namespace rules_soiltest_110
