#pragma once
// The data check of the PHOTO folder in 3.00: the checks of each object type in their order (no
// MIME type any more; the key-photo mark and the photo category instead), the 3.00 delivery
// folders of PHOTO.XML, and the work-type elements that a photo category asks for.

#include <string>

#include "rules/rules_photo_100/datachecker.h"

namespace rules_photo_300 {

class DataChecker : public rules_photo_100::DataChecker {
public:
    using rules_photo_100::DataChecker::DataChecker;

    void checkSpecFolderName() override;

protected:
    bool check() override;

    // Whether a reference drawing is among the objects still to check; the sequence puts the
    // PHOTO.XML record before every file.
    bool holdsDrawings() const;
    void checkKeyPic();
    // The category among those the common master allows for the major class, then the work-type
    // elements the category asks for.
    bool checkShashinPart();
    void setErrorMeg(const std::string& element, const std::string& category);
};

}  // namespace rules_photo_300
