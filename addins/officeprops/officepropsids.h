#pragma once
// Resource and command ids of officeprops.so.

namespace officeprops {

constexpr unsigned OFFICEPROPS_COMMAND = 25122;
constexpr unsigned IDD_OFFICEPROPS = 102;
constexpr unsigned ID_DELETE_ROWS = 32772;
constexpr unsigned IDR_LOG_MENU = 146;
constexpr unsigned ID_CLEAR_ALL = 32774;
constexpr unsigned ID_COPY_ALL = 32775;

constexpr int IDC_FILES = 1000;
constexpr int IDC_PROGRESS = 1001;
constexpr int IDC_LOG = 1003;
constexpr int IDC_RELOAD = 1004;
constexpr int IDC_AUTHOR = 1006;
constexpr int IDC_CLEAR = 1008;
constexpr int IDC_ADD_FILES = 1010;
constexpr int IDC_COMPANY = 1015;
constexpr int IDC_LAST_AUTHOR = 1016;
constexpr int IDC_LAST_YEAR = 1021;
constexpr int IDC_CREATE_YEAR = 1022;
constexpr int IDC_MANAGER = 1024;
constexpr int IDC_SUBJECT = 1025;
constexpr int IDC_CATEGORY = 1026;
constexpr int IDC_KEYWORDS = 1027;
constexpr int IDC_TITLE = 1030;
constexpr int IDC_COMMENTS = 1031;
// Month, day, hour, minute, second of the creation and of the last-saved time.
constexpr int IDC_CREATE_LISTS[5] = {1063, 1079, 1081, 1083, 1085};
constexpr int IDC_LAST_LISTS[5] = {1075, 1080, 1082, 1084, 1086};

}  // namespace officeprops
