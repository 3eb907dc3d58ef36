// The design-edition library's own resources: string table and menus.

#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using pelna::menuCommand;
using pelna::menuPopup;

// Texts with %s or %u are printf patterns, so callers must match order and types: 24729 takes a
// string, then two unsigned numbers. In the file filters "|" separates description from pattern
// and "||" ends the list; an entry ending in a single "|" still needs the closing one.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {2, "%sの登録"},
    {3, "なし"},
    {4, "新規%s"},
    {24707, "ファイル登録\nファイル登録"},
    {24708, "Pelnaアシスト（設計業務版）"},
    {24709, ".qds"},
    {24710, "Pelnaアシスト文書 (*.qds)|*.qds||"},
    {24711, "業務管理ファイル(%s)| %s|"},
    {24712, "各管理ファイル(*.XML)| *.XML||"},
    {24713, "G-tarnViewerが起動できませんでした。"},
    {24714, "%s管理ファイル(%s)| %s|"},
    {24715, "読込める管理ファイル(%s)| %s|"},
    {24726, "ボーリングフォルダ（既設孔）を登録\nボーリングフォルダ（既設孔）を登録"},
    {24727, "INDEX_D.XML"},
    {24729, "%sは%u枚目のディスクにあります。\nファイル内部のチェックをしたい場合は、%u枚目のディスクを入れて「はい」を押して下さい。\n「いいえ」を押すとファイル内部のチェックは行われません。"},
    {24730, "ファイルが見つかりませんでした。他のディスクを入れて「再試行」を押して下さい。"},
});

// Both menus send command 24707, which also has a text in the string table above.
const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {24676, {menuPopup("編集（&E）", {menuCommand(24707, "仮想ファイル登録")})}},
    {28672, {menuPopup("ConstTree", {menuCommand(24707, "仮想ファイル登録")})}},
});

// An auto check box flips itself before it sends BN_CLICKED, so the dialog's click handlers read
// the new state.
constexpr DWORD CHECK_BOX = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;

// Id 101 equals PDFFormatDlg::IDD, and ids 1011 to 1017 equal the constants in
// design/pdfformatdlg.cpp; change both places together, or data exchange and click handling lose
// their controls.
const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {101, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME;
         // Sizes and positions are in dialog units, which scale with the font, not in pixels.
         dialog.cx = 143;
         dialog.cy = 149;
         dialog.caption = "PDFチェックの設定";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         // The order of the items is the tab order, so security (1016) is reached between zoom
         // (1013) and size (1014).
         dialog.items = {
             {WC_BUTTON, "チェック項目の選択", -1, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, 8, 8, 125, 101},
             {WC_BUTTON, "しおり", 1011, CHECK_BOX, 0, 18, 21, 40, 10},
             {WC_BUTTON, "サムネール", 1012, CHECK_BOX, 0, 18, 37, 50, 10},
             {WC_BUTTON, "初期倍率", 1013, CHECK_BOX, 0, 18, 54, 45, 10},
             {WC_BUTTON, "セキュリティ", 1016, CHECK_BOX, 0, 18, 71, 55, 10},
             {WC_BUTTON, "サイズ", 1014, CHECK_BOX, 0, 18, 88, 40, 10},
             {WC_EDIT, "", 1015, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_RIGHT | ES_AUTOHSCROLL, 0, 64, 87,
              30, 12},
             {WC_STATIC, "MB以下", -1, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 100, 89, 28, 8},
             {WC_BUTTON, "すべてチェックしない", 1017, CHECK_BOX, 0, 18, 115, 90, 10},
             {WC_BUTTON, "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 82, 130, 50, 14},
         };
         return dialog;
     }()},
});

}  // namespace
