/*
 * Runs the inherited folder name comparison for both folder entries.
 */
#include "rules/rules_photo_200/datachecker.h"

namespace rules_photo_200 {

void DataChecker::checkSpecFolderName()
{
    checkFolderName("写真フォルダ名", "PHOTO/PIC");
    checkFolderName("参考図フォルダ名", "PHOTO/DRA");
}

}  // namespace rules_photo_200
