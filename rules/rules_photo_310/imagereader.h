#pragma once
// The PHOTO.XML reader of 3.10: the 3.00 reader bound to version "3.1" of the photo schema. It
// reads the files of 3.00's DTD version ("03") and those of its own schema's version, which is
// what its writer puts in; the conversion and the reading are those of 3.00, which ask this
// reader for its schema.

#include "rules/rules_photo_300/imagereader.h"

namespace rules_photo_310 {

class ImageReader : public rules_photo_300::ImageReader {
public:
    using rules_photo_300::ImageReader::ImageReader;

protected:
    brisco::SchemaMaster* getSchemaMaster() override;
    bool readsVersion(const std::string& version) override;
};

}  // namespace rules_photo_310
