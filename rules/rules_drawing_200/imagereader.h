#pragma once
// Reads the DRAWING folder of a 2.00 delivery image back: DRAWING.XML of DTD version "02", its
// software data into the DRAWING.XML record, the drawings as in 1.00.

#include "core/masters/imaster.h"
#include "rules/rules_drawing_100/imagereader.h"

namespace rules_drawing_200 {

class ImageReader : public rules_drawing_100::ImageReader {
public:
    using rules_drawing_100::ImageReader::ImageReader;

    // The software data as the management-file section, carrying the file's "DTD_version", and
    // one section per drawing, nested elements included.
    bool createConvertList(std::string xmlPath, ConvertList& list) override;

protected:
    // Version "2.0" of the drawing schema.
    brisco::SchemaMaster* getSchemaMaster() override;
    // DTD version "02".
    bool isReadableVersion(const std::string& version) override;
    // A converted management-file section begins with the software data, the only block 2.00 has.
    bool isConvertedBase(const XcsXmlNode& first) override;
    bool readConvertedBase(XcsXmlNode& first, bool overwrite) override;

    // The text of `first`, of its following siblings and, with `descend`, of the elements below
    // them stored into the document under each element's name.
    void SetChildData(XcsXmlNode first, brisco::MasterDocument& document, bool descend);
};

}  // namespace rules_drawing_200
