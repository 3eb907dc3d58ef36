#pragma once
// The data check of the PHOTO 2.00 folder: the 1.00 check, with the folder names written from
// the delivery's root.

#include "rules/rules_photo_100/datachecker.h"

namespace rules_photo_200 {

class DataChecker : public rules_photo_100::DataChecker {
public:
    using rules_photo_100::DataChecker::DataChecker;

    // "写真フォルダ名" must be "PHOTO/PIC" and "参考図フォルダ名" "PHOTO/DRA".
    void checkSpecFolderName() override;
};

}  // namespace rules_photo_200
