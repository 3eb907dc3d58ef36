// The resources of toollaunch.so: the popup of the Tools menu, the settings item's strings and
// the settings dialog 5000.

#include "addins/frame/addinframe.h"
#include "addins/toollaunch/toollaunchids.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace Extern;

// By MFC custom the text before the line break is the status bar prompt and the text after it the
// tooltip.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {SETTINGS_COMMAND, "外部アプリケーションを起動するための設定を行います\n外部アプリケーションの設定"},
});

// findToolMenu recognises the inner popup by its first item, so the settings command must stay
// first and the popup must stay one level below the top one.
const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {addinframe::TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuPopup("外部アプリケーション(&A)", {
            pelna::menuCommand(SETTINGS_COMMAND, "設定(&C)"),
        }),
    })}},
});

const DWORD CHILD = WS_CHILD | WS_VISIBLE;

std::vector<pelna::DialogItemTemplate> controls()
{
    std::vector<pelna::DialogItemTemplate> items;
    auto add = [&items](const char* type, const char* text, int id, DWORD style, DWORD exStyle, int x, int y, int cx, int cy) {
        items.push_back({type, text, id, style, exStyle, static_cast<short>(x), static_cast<short>(y),
                         static_cast<short>(cx), static_cast<short>(cy)});
    };
    add(WC_STATIC, "ここで登録した外部アプリケーションは、[ツール(T)]メニューに追加され、直接起動することができます。", -1,
        CHILD | SS_LEFT, 0, 7, 7, 300, 10);
    // Only a placeholder: CListBoxExBuddy::create takes over its text and rectangle and hides it.
    add(WC_BUTTON, "メニュー項目(&M)：", IDC_LIST_CAPTION, CHILD | BS_OWNERDRAW, 0, 7, 22, 150, 14);
    // Without a sort style the items keep the order of the tools. LBS_NOTIFY is what makes the
    // list report selection changes, and LBS_HASSTRINGS lets an owner-drawn list return its texts.
    add(WC_LISTBOX, "", IDC_TOOL_LIST,
        CHILD | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT |
            LBS_WANTKEYBOARDINPUT | LBS_DISABLENOSCROLL,
        WS_EX_CLIENTEDGE, 7, 37, 150, 80);
    add(WC_STATIC, "起動アプリケーションパス(&A)", -1, CHILD | SS_LEFT, 0, 165, 24, 142, 10);
    add(WC_EDIT, "", IDC_EXE_PATH, CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 165, 37, 142, 14);
    add(WC_BUTTON, "参照(&R)", IDC_BROWSE, CHILD | WS_TABSTOP, 0, 257, 55, 50, 14);
    // The parameter's label and field lack WS_VISIBLE and do not show, yet the field must exist:
    // the data exchange carries each tool's parameter through it.
    add(WC_STATIC, "起動アプリケーション引数(&P)", IDC_PARAMETER_LABEL, WS_CHILD | SS_LEFT, 0, 165, 76, 142, 10);
    add(WC_EDIT, "", IDC_PARAMETER, WS_CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 165, 88, 142, 14);
    add(WC_BUTTON, "", -1, CHILD | BS_GROUPBOX, 0, 7, 120, 300, 3);
    add(WC_BUTTON, "OK", IDOK, CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 203, 127, 50, 14);
    add(WC_BUTTON, "キャンセル", IDCANCEL, CHILD | WS_TABSTOP, 0, 257, 127, 50, 14);
    return items;
}

// The controls end at 307 across (257 + 50) and 141 down (127 + 14), which leaves margins of 7 and
// 6 in a dialog of 314 by 147.
const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {IDD_SETTINGS, pelna::DialogTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 314, 147,
        "外部アプリケーション設定", "ＭＳ Ｐゴシック", 9, controls()}},
});

}  // namespace
