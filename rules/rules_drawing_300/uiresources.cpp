// The resources of the drawing module's user interface: the tree's context-menu part, the
// command strings and messages, and dialogs 101 to 103.

#include "platform/mfc/ccombobox.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using pelna::menuCommand;
using pelna::menuPopup;
using pelna::menuSeparator;

// Strings 36875 to 36877 carry the ids of the menu commands below, so the two tables must be
// renumbered together; the newline in each separates the prompt from the tooltip, as MFC expects.
// 1003 needs one string argument for its %s. 1004 holds nine characters once the C++ escapes are
// resolved.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {1000, "追加するサブフォルダ名を入力してください。"},
    {1001, "追加するサブフォルダの概要を入力してください。"},
    {1002, "既に同名のサブフォルダが登録されています。"},
    {1003, "フォルダ名には次の文字は使用できません。\n%s"},
    {1004, "\\/:*?\"<>|"},
    {36875, "サブフォルダを追加\nサブフォルダを追加"},
    {36876, "サブフォルダの削除\nサブフォルダの削除"},
    {36877, "サブフォルダ間のファイル移動\nファイル移動"},
});

const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {0x7000, {menuPopup("Drawing_Tree", {menuSeparator(), menuCommand(36875, "サブフォルダの追加"),
                                         menuCommand(36876, "サブフォルダの削除"), menuCommand(36877, "ファイル移動")})}},
});

constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;

// Gives the dialogs their common style and font. DS_SETFONT says that the template carries a font,
// so it belongs with fontName and pointSize. cx and cy are dialog units, which scale with that
// font: another font or size resizes each dialog and its controls.
pelna::DialogTemplate frame(short cx, short cy, const char* caption)
{
    pelna::DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.caption = caption;
    dialog.fontName = "ＭＳ Ｐゴシック";
    dialog.pointSize = 9;
    return dialog;
}

// Each lambda is called on the spot, so the table receives finished templates. Control ids need to
// be unique only within one dialog, which is why 1002, 1009 and 1010 recur.
const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {101, [] {
         pelna::DialogTemplate dialog = frame(266, 93, "追加サブフォルダの作成");
         // The order of the items is also the tab order. ES_WANTRETURN lets Enter start a new line
         // in the multi-line edit instead of pressing the default OK button.
         dialog.items = {
             {WC_STATIC, "", 1002, CHILD | SS_LEFT, 0, 7, 7, 252, 11},
             {WC_STATIC, "名称：", -1, CHILD | SS_LEFT, 0, 7, 22, 23, 12},
             {WC_EDIT, "", 1009, CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 31, 22, 65, 12},
             {WC_STATIC, "概要：", -1, CHILD | SS_LEFT, 0, 7, 40, 23, 12},
             {WC_EDIT, "", 1010, CHILD | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              0, 31, 40, 227, 28},
             {WC_BUTTON, "OK", IDOK, CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 154, 72, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, CHILD | WS_TABSTOP, 0, 209, 72, 50, 14},
         };
         return dialog;
     }()},
    {102, [] {
         pelna::DialogTemplate dialog = frame(266, 109, "追加図面種類の設定");
         // The combo box's height of 80 includes its dropped list, so it may reach past the
         // controls below it. CBS_DROPDOWN also accepts typed text.
         dialog.items = {
             {WC_STATIC, "名称：", -1, CHILD | SS_LEFT, 0, 7, 9, 23, 12},
             {WC_COMBOBOX, "", 1003, CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL, 0, 31, 7, 227, 80},
             {WC_STATIC, "略語：", -1, CHILD | SS_LEFT, 0, 7, 26, 23, 12},
             {WC_EDIT, "", 1009, CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 31, 24, 40, 12},
             {WC_STATIC, "", 1002, CHILD | SS_LEFT, 0, 77, 26, 182, 11},
             {WC_STATIC, "概要：", -1, CHILD | SS_LEFT, 0, 7, 43, 23, 12},
             {WC_EDIT, "", 1010, CHILD | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
              0, 31, 41, 227, 40},
             {WC_BUTTON, "OK", IDOK, CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 154, 88, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, CHILD | WS_TABSTOP, 0, 209, 88, 50, 14},
         };
         return dialog;
     }()},
    {103, [] {
         pelna::DialogTemplate dialog = frame(318, 275, "ファイル移動");
         // CBS_DROPDOWNLIST limits the folder to the listed entries. The list view is in report
         // mode, so it shows no rows until a column is inserted, even though its header is hidden.
         // Without LVS_SINGLESEL several rows can be selected, and LVS_SHOWSELALWAYS keeps them
         // marked when the focus moves to a button.
         dialog.items = {
             {WC_TREEVIEW, "", 1004,
              CHILD | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0, 7,
              7, 156, 237},
             {WC_BUTTON, "<<", 1005, CHILD | WS_TABSTOP, 0, 165, 59, 28, 14},
             {WC_STATIC, "フォルダ：", -1, CHILD | SS_LEFT, 0, 196, 7, 39, 12},
             {WC_COMBOBOX, "", 1003, CHILD | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 240, 7, 70, 186},
             {WC_LISTVIEW, "", 1011,
              CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS, 0, 196, 25, 115, 205},
             {WC_BUTTON, "すべて選択する", 1007, CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 196, 235, 93, 10},
             {WC_BUTTON, "OK", IDOK, CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 206, 254, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, CHILD | WS_TABSTOP, 0, 261, 254, 50, 14},
         };
         return dialog;
     }()},
});

}  // namespace
