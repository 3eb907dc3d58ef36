#pragma once
// The read check of a photo medium: PHOTO.XML is read from the medium itself, nothing is
// copied beforehand.

#include <string>

#include "core/rules/iimagereader.h"

namespace rules_photo_100 {

class ImageReadChecker : public brisco::IImageReadChecker {
public:
    explicit ImageReadChecker(brisco::IRule* rule);
    ~ImageReadChecker() override;

    // Copies nothing; false.
    bool copyRegulationFile(std::string source, std::string folder) override;
};

}  // namespace rules_photo_100
