// The resources of medialabel.so: the Tools-menu item and the four label dialogs.

#include "addins/frame/addinframe.h"
#include "addins/medialabel/medialabelids.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace Label;

constexpr DWORD VISIBLE = WS_VISIBLE;
// For controls the user can reach with the Tab key; captions and group boxes use VISIBLE alone.
constexpr DWORD TAB = WS_VISIBLE | WS_TABSTOP;
constexpr DWORD EDIT = WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// Only aligns the text to the right. ES_NUMBER is not set, because it would block the decimal
// point in millimetre values such as 12.3.
constexpr DWORD NUMBER = EDIT | ES_RIGHT;
// CBS_DROPDOWNLIST lets the user pick an entry but not type one. The height given to such a combo
// box in a template includes its dropped list, hence values like 100 beside 12 for an edit field.
constexpr DWORD LIST = WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
constexpr DWORD DIALOG = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Built when the module is loaded, like the two tables below. By MFC convention the part before
// the line break is the status bar prompt and the part after it the tooltip.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {MEDIALABEL_COMMAND, "メディアのラベルを作成します\nラベル作成"},
});

// The item must use the same command ID as the string above, since that ID is what ties the prompt
// to it.
const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {addinframe::TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuCommand(MEDIALABEL_COMMAND, "ラベル作成(&L)"),
    })}},
});

// A label and its field, in one row of a two-column form.
pelna::DialogItemTemplate label(const char* text, short x, short y)
{
    // The caption starts 2 units below its row so that its 8 units sit in the middle of the
    // 12-unit field: for y = 26 it covers 28 to 36, the field 26 to 38. The cast is needed because
    // y + 2 is an int, which braces would not narrow to short. The ID is -1 as no code addresses a
    // caption.
    return {WC_STATIC, text, -1, SS_LEFT | VISIBLE, 0, x, static_cast<short>(y + 2), 48, 8};
}

pelna::DialogItemTemplate field(int id, short x, short y, short width = 40)
{
    return {WC_EDIT, "", id, NUMBER, 0, x, y, width, 12};
}

// Item order is also tab order, and a caption's mnemonic moves to the next control that takes
// focus, so a caption must stay right before its field. WS_GROUP on the CD-R button opens the
// radio group and on the button after MO closes it. Field IDs are reused between dialogs:
// IDC_FIELD_776 is the height in the property dialog but the left margin in the setting dialog,
// and IDC_FIELD_779 is the name in one and the row spacing in the other.
const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {IDD_LABEL_MAKE, pelna::DialogTemplate{DIALOG, 0, 0, 0, 220, 92, "ラベル作成", "ＭＳ Ｐゴシック", 9, {
        {WC_STATIC, "ラベルの種類(&T)：", -1, SS_LEFT | VISIBLE, 0, 7, 9, 56, 8},
        {WC_COMBOBOX, "", IDC_TYPE_LIST, LIST, 0, 65, 7, 148, 100},
        {WC_BUTTON, "メディア", -1, BS_GROUPBOX | VISIBLE, 0, 7, 26, 206, 30},
        {WC_BUTTON, "CD-R(&C)", IDC_MEDIUM_CD, BS_AUTORADIOBUTTON | WS_GROUP | TAB, 0, 17, 39, 70, 10},
        {WC_BUTTON, "MO(&M)", IDC_MEDIUM_MO, BS_AUTORADIOBUTTON | TAB, 0, 100, 39, 70, 10},
        {WC_BUTTON, "編集", IDC_EDIT_LAYOUT, TAB | WS_GROUP, 0, 7, 68, 48, 15},
        {WC_BUTTON, "テキスト出力", IDC_TEXT_OUTPUT, TAB, 0, 59, 68, 52, 15},
        {WC_BUTTON, "印刷", IDOK, TAB | BS_DEFPUSHBUTTON, 0, 115, 68, 48, 15},
        {WC_BUTTON, "キャンセル", IDCANCEL, TAB, 0, 167, 68, 46, 15},
    }}},
    // Sized and its buttons placed for the label when it opens.
    {IDD_LABEL_LAYOUT, pelna::DialogTemplate{DIALOG | WS_THICKFRAME, 0, 0, 0, 300, 200, "レイアウト", "ＭＳ Ｐゴシック", 9, {
        {WC_BUTTON, "印刷", IDC_PRINT, TAB, 0, 7, 178, 45, 15},
        {WC_BUTTON, "表示設定", IDC_DISPLAY_SETTINGS, TAB, 0, 57, 178, 45, 15},
        {WC_BUTTON, "ページ設定", IDC_PAGE_SETTINGS, TAB, 0, 107, 178, 45, 15},
        {WC_BUTTON, "保存", IDC_SAVE, TAB, 0, 157, 178, 45, 15},
        {WC_BUTTON, "閉じる", IDCANCEL, TAB, 0, 207, 178, 45, 15},
    }}},
    {IDD_LABEL_PROPERTY, pelna::DialogTemplate{DIALOG, 0, 0, 0, 230, 150, "プロパティ", "ＭＳ Ｐゴシック", 9, {
        {WC_STATIC, "名前(&N)：", -1, SS_LEFT | VISIBLE, 0, 7, 9, 40, 8},
        {WC_EDIT, "", IDC_FIELD_779, EDIT, 0, 50, 7, 173, 12},
        label("上(&T)：", 7, 26), field(IDC_FIELD_774, 50, 26),
        label("左(&L)：", 117, 26), field(IDC_FIELD_775, 160, 26),
        label("高さ(&H)：", 7, 43), field(IDC_FIELD_776, 50, 43),
        label("幅(&W)：", 117, 43), field(IDC_FIELD_777, 160, 43),
        label("フォント(&F)：", 7, 62),
        {WC_COMBOBOX, "", IDC_FONT, LIST, 0, 50, 62, 173, 120},
        label("サイズ(&S)：", 7, 80), field(IDC_FIELD_778, 50, 80),
        label("配置(&A)：", 117, 80),
        {WC_COMBOBOX, "", IDC_ALIGNMENT, LIST, 0, 160, 80, 63, 60},
        {WC_BUTTON, "枠線(&B)", IDC_BORDER, BS_AUTOCHECKBOX | TAB, 0, 50, 99, 60, 10},
        {WC_BUTTON, "OK", IDOK, TAB | BS_DEFPUSHBUTTON, 0, 119, 128, 50, 15},
        {WC_BUTTON, "キャンセル", IDCANCEL, TAB, 0, 173, 128, 50, 15},
    }}},
    {IDD_LABEL_SETTING, pelna::DialogTemplate{DIALOG, 0, 0, 0, 230, 165, "設定", "ＭＳ Ｐゴシック", 9, {
        {WC_BUTTON, "余白 (mm)", -1, BS_GROUPBOX | VISIBLE, 0, 7, 5, 216, 46},
        label("上(&T)：", 14, 17), field(IDC_FIELD_774, 60, 17),
        label("下(&B)：", 118, 17), field(IDC_FIELD_775, 164, 17),
        label("左(&F)：", 14, 33), field(IDC_FIELD_776, 60, 33),
        label("右(&G)：", 118, 33), field(IDC_FIELD_777, 164, 33),
        {WC_BUTTON, "配置", -1, BS_GROUPBOX | VISIBLE, 0, 7, 55, 216, 46},
        label("行数(&R)：", 14, 67), field(IDC_FIELD_1000, 60, 67),
        label("列数(&C)：", 118, 67), field(IDC_FIELD_778, 164, 67),
        label("行間隔(&W)：", 14, 83), field(IDC_FIELD_779, 60, 83),
        label("列間隔(&U)：", 118, 83), field(IDC_FIELD_780, 164, 83),
        {WC_BUTTON, "ラベルの大きさ (mm)", -1, BS_GROUPBOX | VISIBLE, 0, 7, 105, 216, 30},
        label("幅(&I)：", 14, 117), field(IDC_FIELD_781, 60, 117),
        label("高さ(&E)：", 118, 117), field(IDC_FIELD_782, 164, 117),
        {WC_BUTTON, "OK", IDOK, TAB | BS_DEFPUSHBUTTON, 0, 119, 143, 50, 15},
        {WC_BUTTON, "キャンセル", IDCANCEL, TAB, 0, 173, 143, 50, 15},
    }}},
});

}  // namespace
