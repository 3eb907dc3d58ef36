// The resources of origcheck.so: the Tools-menu item, its strings and the results dialog.

#include "addins/frame/addinframe.h"
#include "addins/origcheck/origcheckids.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace OrgCheck;

// Registered for this module while the library's static objects are built. The %s of the two start
// questions takes the file or folder name passed to loadMsg. The command's own string has two
// parts split by a newline, in the MFC manner: the status bar text, then the tooltip.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {ORGCHECK_COMMAND, "オリジナルファイルの禁則文字チェックを行います\nオリジナルファイル禁則文字チェック"},
    {IDS_ASK_FILE, "%s ファイル内に含まれる禁則文字を検索します。\n検索を開始しますか？"},
    {IDS_ASK_FOLDER, "%s フォルダ内のファイルについて禁則文字を検索します。\n検索を開始しますか？"},
    {IDS_CAPTION, "オリジナルファイル禁則文字チェック"},
    {IDS_SAVED_CAPTION, "保存確認"},
    {IDS_CANCEL_QUESTION, "処理を中断します。よろしいですか？"},
});

// The item sits in the first popup of the menu, which is where the tests look for the command id.
const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {addinframe::TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuCommand(ORGCHECK_COMMAND, "オリジナルファイル禁則文字チェック(&O)"),
    })}},
});

// Positions and sizes are dialog units, which scale with the 9-point font. The close button
// carries the standard id IDOK and is the default button.
const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {IDD_RESULTS, pelna::DialogTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 370, 225,
        "禁則文字チェック結果", "ＭＳ Ｐゴシック", 9, {
        {WC_STATIC, "オリジナルファイル禁則文字チェック結果", -1, SS_LEFT | WS_VISIBLE, 0, 7, 7, 119, 8},
        {WC_GRID, "", IDC_GRID, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 23, 356, 172},
        {WC_BUTTON, "印刷", IDC_PRINT, WS_VISIBLE | WS_TABSTOP, 0, 205, 204, 50, 14},
        {WC_BUTTON, "ファイル出力", IDC_OUTPUT, WS_VISIBLE | WS_TABSTOP, 0, 259, 204, 50, 14},
        {WC_BUTTON, "閉じる", IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 313, 204, 50, 14},
    }}},
});

}  // namespace
