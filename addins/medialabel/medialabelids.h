/*
 * Holds the numbers that tie the code to its dialog resources and its command. Control ids are
 * unique only within one dialog, so several names share a value: 768 edits the layout in one
 * dialog and opens the display settings in another.
 */
#pragma once
// Resource and command ids of medialabel.so.

namespace Label {

constexpr unsigned MEDIALABEL_COMMAND = 25080;

constexpr unsigned IDD_LABEL_SETTING = 128;
constexpr unsigned IDD_LABEL_PROPERTY = 129;
constexpr unsigned IDD_LABEL_LAYOUT = 130;
constexpr unsigned IDD_LABEL_MAKE = 131;

// The make dialog.
constexpr int IDC_EDIT_LAYOUT = 768;
constexpr int IDC_TYPE_LIST = 1001;
constexpr int IDC_TEXT_OUTPUT = 1002;
constexpr int IDC_MEDIUM_CD = 783;
constexpr int IDC_MEDIUM_MO = 784;

// The layout dialog.
constexpr int IDC_DISPLAY_SETTINGS = 768;
constexpr int IDC_PAGE_SETTINGS = 769;
constexpr int IDC_SAVE = 1000;
constexpr int IDC_PRINT = 1001;

// The property and setting dialogs.
constexpr int IDC_BORDER = 770;
constexpr int IDC_FONT = 772;
constexpr int IDC_ALIGNMENT = 773;
// Named by number because the property and setting dialogs give the same id different meanings.
constexpr int IDC_FIELD_774 = 774;
constexpr int IDC_FIELD_775 = 775;
constexpr int IDC_FIELD_776 = 776;
constexpr int IDC_FIELD_777 = 777;
constexpr int IDC_FIELD_778 = 778;
constexpr int IDC_FIELD_779 = 779;
constexpr int IDC_FIELD_780 = 780;
constexpr int IDC_FIELD_781 = 781;
constexpr int IDC_FIELD_782 = 782;
// Equal to IDC_SAVE, which belongs to the layout dialog.
constexpr int IDC_FIELD_1000 = 1000;

}  // namespace Label
