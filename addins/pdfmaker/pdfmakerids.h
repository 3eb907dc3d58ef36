/*
 * Holds the numbers that tie the resource tables to the dialog code: what is declared under an id
 * in one is addressed by the same id in the other.
 */
#pragma once
// Resource and command ids of pdfmaker.so.

namespace pdfmaker {

constexpr unsigned PDFMAKER_COMMAND = 25116;
constexpr unsigned IDD_ABOUTBOX = 100;
constexpr unsigned IDD_PDFTOOL = 102;
constexpr unsigned IDR_MAINFRAME = 128;  // the tool's icon
constexpr unsigned IDR_ACCELERATOR = 129;
constexpr unsigned IDR_TOOLBAR = 138;
// The low four bits must stay clear, because OnSysCommand masks them off before it compares.
constexpr unsigned IDM_ABOUTBOX = 16;  // the version item of the window menu
constexpr unsigned IDS_ABOUTBOX = 101;
constexpr unsigned IDS_TITLE = 102;
constexpr unsigned IDS_TARGET_TITLE = 103;
constexpr unsigned IDS_NO_FILES = 105;
constexpr unsigned IDS_NO_PRINTER = 106;
constexpr unsigned IDS_CONVERTED = 107;
constexpr unsigned IDS_JOINED = 108;
constexpr unsigned IDS_CONVERTED_JOINED = 109;
constexpr unsigned IDS_OPEN_FAILED = 110;
constexpr unsigned IDS_JOIN_FAILED = 111;
constexpr unsigned IDS_ADD_TITLE = 113;
constexpr unsigned IDS_NO_TARGET = 115;
constexpr unsigned IDS_TARGET_NOT_ROOTED = 120;

constexpr int IDC_CONVERT = 1001;
constexpr int IDC_JOIN = 1002;
constexpr int IDC_TARGET = 1005;
constexpr int IDC_FILES = 1008;
constexpr int IDC_EXECUTE = 1009;
constexpr int IDC_CLOSE = 1010;
constexpr int IDC_PROGRESS = 1011;
constexpr int IDC_BROWSE = 1014;
constexpr int IDC_COUNT = 1015;
constexpr int IDC_SIZE = 1016;
constexpr int IDC_ABOUT_ICON = 1020;

// Each of these is at once a toolbar button, the string of that button and a case in
// CPDFtoolDlg::OnCommand, so a new one needs all three.
constexpr unsigned ID_DELETE_FILES = 32776;
constexpr unsigned ID_ADD_FILES = 32780;
constexpr unsigned ID_MOVE_UP = 32782;
constexpr unsigned ID_MOVE_DOWN = 32783;
constexpr unsigned ID_NEW_LIST = 32785;

}  // namespace pdfmaker
