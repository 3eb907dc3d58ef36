/*
 * Shares one set of numbers between the module's resource tables and the code that looks those
 * resources up, so both sides have to change together.
 */
#pragma once
// Resource and command ids of origcheck.so.

namespace OrgCheck {

constexpr unsigned ORGCHECK_COMMAND = 25092;
constexpr unsigned IDS_ASK_FILE = 10001;
constexpr unsigned IDS_ASK_FOLDER = 10002;
constexpr unsigned IDS_CAPTION = 20001;
constexpr unsigned IDS_SAVED_CAPTION = 20002;
constexpr unsigned IDS_CANCEL_QUESTION = 20003;
constexpr unsigned IDD_RESULTS = 101;
constexpr int IDC_GRID = 1000;
constexpr int IDC_PRINT = 1001;
constexpr int IDC_OUTPUT = 1002;

}  // namespace OrgCheck
