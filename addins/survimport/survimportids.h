#pragma once
// The ids of survimport.so.

namespace survimport {

constexpr unsigned IMPORT_COMMAND = 25157;
// The toolbar is registered under the command id: the resource manager keys bars by id across
// modules, and 128 is the framework's main bar.
constexpr unsigned short IDR_IMPORT_TOOLBAR = 25157;
constexpr unsigned EXCHANGE_DEFINITION_MASTER = 401;
constexpr unsigned PRODUCT_FIRST = 1000;
constexpr unsigned PRODUCT_END = 2000;
constexpr unsigned short TOOLS_MENU = 25076;
constexpr unsigned CHANGED_QUESTION = 25158;
constexpr unsigned CLOSE_ALL_VIEWS = 25177;
constexpr unsigned IDS_SHEET_CAPTION = 101;
constexpr unsigned IDB_SHEET_HEADER = 103;
constexpr unsigned IDD_PROGRESS_PAGE = 104;
constexpr unsigned IDD_REPORT_PAGE = 105;
constexpr unsigned IDI_OTHER_RESULT = 104;
constexpr unsigned CLASS_MASTER = 110;
constexpr unsigned IMPORT_THREAD = 110;
constexpr unsigned SPECDEF_MASTER = 81;
constexpr unsigned INDEX_TYPE = 1001;
constexpr unsigned SURVEY_TYPE = 6000;
constexpr unsigned LOCATION_TYPE = 6003;

// The controls of the two pages.
constexpr int IDC_PROGRESS_BAR = 1000;
constexpr int IDC_PROGRESS_TEXT = 1001;
constexpr int IDC_REPORT_TABS = 1002;
constexpr int IDC_REPORT_TREE = 1003;
constexpr int IDC_INDEX_GRID = 1011;
constexpr int IDC_ERROR_GRID = 1012;

// The observers' types.
constexpr unsigned PROGRESS_OBSERVER = 60;
constexpr unsigned REPORT_OBSERVER = 61;
constexpr unsigned SHEET_OBSERVER = 62;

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
