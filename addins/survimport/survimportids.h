#pragma once
// The ids of survimport.so.

namespace survimport {

constexpr unsigned IMPORT_COMMAND = 25157;
constexpr unsigned short IDR_IMPORT_TOOLBAR = 128;
constexpr unsigned EXCHANGE_DEFINITION_MASTER = 401;
constexpr unsigned PRODUCT_FIRST = 1000;
constexpr unsigned PRODUCT_END = 2000;

// The import sheet's own notifications, sent to the main window as WM_USER with the id.
constexpr unsigned SHEET_INIT = 34818;
constexpr unsigned SHEET_FINISH = 34819;
constexpr unsigned PROGRESS_CANCEL = 34820;
constexpr unsigned PROGRESS_INIT = 34821;
constexpr unsigned PROGRESS_ACTIVE = 34822;
constexpr unsigned IMPORT_DONE = 34824;
constexpr unsigned IMPORT_CANCELLED = 34825;
constexpr unsigned IMPORT_FAILED = 34826;
constexpr unsigned REPORT_INIT = 34827;
constexpr unsigned REPORT_ACTIVE = 34828;
constexpr unsigned REPORT_CANCEL = 34829;

// The object types of the survey kinds' sub-class records.
inline constexpr unsigned SUBCLASS_RECORD_TYPES[] = {6007, 6022, 6037, 6094, 6123, 6158, 6505};

constexpr bool isSubClassRecordType(unsigned type)
{
    for (const unsigned subClass : SUBCLASS_RECORD_TYPES) {
        if (subClass == type)
            return true;
    }
    return false;
}

// 34817-34822 and 34824-34829; 34823 is none of them.
constexpr bool isSheetNotification(unsigned id)
{
    return (id >= 34817 && id <= 34822) || (id >= IMPORT_DONE && id <= REPORT_CANCEL);
}

}  // namespace survimport
