#pragma once
// The REPORT.XML reader of 3.00: each report-file and original-file block of the medium (or of
// the sections converted from an older one) gets the path of its file as its first element, and
// the project-file section reader registers them.

#include "rules/rules_report_100/imagereader.h"

class XcsXmlDOMDocument;

namespace rules_report_300 {

class ImageReader : public rules_report_100::ImageReader {
public:
    using rules_report_100::ImageReader::ImageReader;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    // A 3.00 medium is never converted to another version: no sections.
    bool createConvertList(std::string xmlPath, ConvertList& list) override;
    // Converted sections put together into one "reportdata", every block given the path of its
    // file beside xmlPath, and read by the section reader.
    bool readConvertFile(ConvertList& list, std::string xmlPath, bool overwrite) override;

protected:
    // Version "3.0" of schema type 2.
    brisco::SchemaMaster* getSchemaMaster() override;

    // The path of a block's file as the first element `tag` of the block: from the files of the
    // medium when they list it, else below `folder`. A name leading out of the folder gets an
    // empty path, which the section reader passes over.
    void addFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode& block, const std::string& tag,
                        const std::string& folder, const brisco::ReadFileMap* files);
    void addOrgFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode& block, const std::string& tag,
                           const std::string& folder, const brisco::ReadFileMap* files);
    // The text of the first element `tag` below `element`; empty, and with `report` an
    // element-content error, when there is none.
    std::string getElementTextByTagName(const XcsXmlNode& element, const std::string& tag, bool report);

private:
    // Adds the paths to every block of the document and reads it as a project-file section.
    bool readBlocks(XcsXmlDOMDocument& document, const std::string& folder, const brisco::ReadFileMap* files,
                    bool overwrite);
};

}  // namespace rules_report_300
