#pragma once
// The DRAWING.XML reader of the 1.10 guideline: the 1.00 reader over the 1.10 schema, so that a
// file of DTD version "1.1" is checked against the DTD that fixes that version.

#include "rules/rules_drawing_100/imagereader.h"

namespace rules_drawing_110 {

class ImageReader : public rules_drawing_100::ImageReader {
public:
    using rules_drawing_100::ImageReader::ImageReader;

protected:
    // Version "1.1" of the drawing schema.
    brisco::SchemaMaster* getSchemaMaster() override;
};

}  // namespace rules_drawing_110
