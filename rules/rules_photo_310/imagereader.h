#pragma once
// The PHOTO.XML reader of 3.10: the 3.00 reader bound to version "3.1" of the photo schema. The
// DTD version it wants ("03"), the conversion and the reading are those of 3.00, which ask this
// reader for its schema.

#include "rules/rules_photo_300/imagereader.h"

namespace rules_photo_310 {

class ImageReader : public rules_photo_300::ImageReader {
public:
    using rules_photo_300::ImageReader::ImageReader;

protected:
    brisco::SchemaMaster* getSchemaMaster() override;
};

}  // namespace rules_photo_310
