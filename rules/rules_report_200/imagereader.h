#pragma once
// The REPORT.XML reader of 2.00: the base data is the software block alone, and a record's
// values go through the schema master (file-path elements are never taken from a medium, a
// run of a repeated element is one list of values). A 2.00 REPORT.XML is cut into section
// documents for a newer version with its DTD version and every value of nested blocks.

#include "core/masters/imaster.h"
#include "rules/rules_report_100/imagereader.h"

namespace rules_report_200 {

class ImageReader : public rules_report_100::ImageReader {
public:
    using rules_report_100::ImageReader::ImageReader;

    // The record (2001), then each report file (2003) followed by its original files (2005).
    bool createConvertList(std::string xmlPath, ConvertList& list) override;
    // Stores the text of `node` and of its following siblings (and, with `recurse`, of every
    // element below them) into `document` by element name, a run of one name as one list; the
    // walk stops at an original-file block. Answers the original-file block found, else null.
    XcsXmlNode SetChildData(XcsXmlNode node, brisco::MasterDocument& document, bool recurse);

protected:
    // Version "2.0" of schema type 2.
    brisco::SchemaMaster* getSchemaMaster() override;
    bool isBaseData(const XcsXmlNode& child) override;
    bool setPDFFileData(unsigned id, XcsXmlNode& element, std::string xmlPath) override;
    bool setOrgFileData(unsigned& id, XcsXmlNode& element) override;
    // The software block alone.
    bool setConvertedBaseData(XcsXmlNode& first, bool overwrite) override;
    // Stores the run of elements named as `node` as one list and leaves `node` on its last.
    virtual void setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node);
};

}  // namespace rules_report_200
