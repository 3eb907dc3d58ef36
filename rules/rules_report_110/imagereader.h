#pragma once
// The REPORT.XML reader of the 1.10 guideline: the 1.00 reader over the 1.10 schema.

#include "rules/rules_report_100/imagereader.h"

namespace rules_report_110 {

class ImageReader : public rules_report_100::ImageReader {
public:
    using rules_report_100::ImageReader::ImageReader;

protected:
    // Version "1.1" of schema type 2.
    brisco::SchemaMaster* getSchemaMaster() override;
};

}  // namespace rules_report_110
