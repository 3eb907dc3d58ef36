#pragma once
// Reads the DRAWING folder of a 2.00 delivery image back: DRAWING.XML of DTD version "02", its
// software data into the DRAWING.XML record, the drawings as in 1.00 with their repeated elements.

#include "rules/rules_drawing_100/imagereader.h"

namespace rules_drawing_200 {

class ImageReader : public rules_drawing_100::ImageReader {
public:
    using rules_drawing_100::ImageReader::ImageReader;

protected:
    // Version "2.0" of the drawing schema.
    brisco::SchemaMaster* getSchemaMaster() override;
    // DTD version "02".
    bool isReadableVersion(const std::string& version) override;
    bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item) override;
    bool setDrawData(unsigned id, XcsXmlNode& element) override;
};

}  // namespace rules_drawing_200
