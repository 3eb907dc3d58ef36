#pragma once
// The REPORT.XML reader of 2.00: the base data is the software block alone, and a record's
// values go through the schema master (file-path elements are never taken from a medium, a
// run of a repeated element is one list of values).

#include "rules/rules_report_100/imagereader.h"

namespace rules_report_200 {

class ImageReader : public rules_report_100::ImageReader {
public:
    using rules_report_100::ImageReader::ImageReader;

protected:
    // Version "2.0" of schema type 2.
    brisco::SchemaMaster* getSchemaMaster() override;
    bool isBaseData(const XcsXmlNode& child) override;
    bool setPDFFileData(unsigned id, XcsXmlNode& element, std::string xmlPath) override;
    bool setOrgFileData(unsigned& id, XcsXmlNode& element) override;
    // Stores the run of elements named as `node` as one list and leaves `node` on its last.
    virtual void setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node);
};

}  // namespace rules_report_200
