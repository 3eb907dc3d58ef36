// The resources of officeprops.so: the Tools-menu item, its strings and dialog 102.

#include "addins/frame/addinframe.h"
#include "addins/officeprops/officepropsids.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace officeprops;

const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {OFFICEPROPS_COMMAND, "Officeプロパティ編集ツールを起動します\nOfficeプロパティ編集ツール"},
});

const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {addinframe::TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuCommand(OFFICEPROPS_COMMAND, "Officeプロパティ編集ツール(&E)"),
    })}},
    {IDR_LOG_MENU, {pelna::menuPopup("ログ", {
        pelna::menuCommand(ID_COPY_ALL, "すべてコピー"),
        pelna::menuCommand(ID_CLEAR_ALL, "すべてクリア"),
    })}},
});

const DWORD CHILD = WS_CHILD | WS_VISIBLE;
const DWORD EDIT = CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
const DWORD LIST = CHILD | WS_TABSTOP | CBS_DROPDOWNLIST;

std::vector<pelna::DialogItemTemplate> controls()
{
    std::vector<pelna::DialogItemTemplate> items;
    auto add = [&items](const char* type, const char* text, int id, DWORD style, DWORD exStyle, int x, int y, int cx, int cy) {
        items.push_back({type, text, id, style, exStyle, static_cast<short>(x), static_cast<short>(y),
                         static_cast<short>(cx), static_cast<short>(cy)});
    };
    add(WC_LISTVIEW, "", IDC_FILES, CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, WS_EX_ACCEPTFILES, 3, 7, 194, 197);
    add(PROGRESS_CLASS, "", IDC_PROGRESS, CHILD | WS_BORDER, 0, 3, 209, 193, 8);
    add(WC_LISTVIEW, "", IDC_LOG, CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT, 0, 3, 221, 194, 73);
    add(WC_BUTTON, "詳細設定", -1, CHILD | BS_GROUPBOX, 0, 199, 5, 243, 256);
    const std::tuple<const char*, int, int, int> fields[] = {
        {"作成者", IDC_AUTHOR, 20, 14}, {"会社名", IDC_COMPANY, 35, 14}, {"最終更新者", IDC_LAST_AUTHOR, 52, 14},
        {"管理者", IDC_MANAGER, 105, 14}, {"タイトル", IDC_TITLE, 131, 14}, {"サブジェクト", IDC_SUBJECT, 149, 14},
        {"カテゴリ", IDC_CATEGORY, 167, 14}, {"キーワード", IDC_KEYWORDS, 185, 14}};
    for (const auto& [label, id, y, height] : fields) {
        add(WC_STATIC, label, -1, CHILD | SS_LEFT, 0, 204, y + 3, 36, 10);
        add(WC_EDIT, "", id, EDIT, 0, 240, y, 196, height);
    }
    add(WC_STATIC, "コメント", -1, CHILD | SS_LEFT, 0, 204, 207, 36, 10);
    add(WC_EDIT, "", IDC_COMMENTS, CHILD | WS_BORDER | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN, 0, 240, 204, 196, 29);
    const char* const units[5] = {"月", "日", "時", "分", "秒"};
    const int xs[5] = {271, 305, 339, 372, 404};
    const std::tuple<const char*, int, int, const int*> dates[] = {
        {"作成日", IDC_CREATE_YEAR, 71, IDC_CREATE_LISTS}, {"最終更新日", IDC_LAST_YEAR, 89, IDC_LAST_LISTS}};
    for (const auto& [label, yearId, y, lists] : dates) {
        add(WC_STATIC, label, -1, CHILD | SS_LEFT, 0, 204, y + 3, 36, 10);
        add(WC_EDIT, "", yearId, EDIT, 0, 240, y, 21, 14);
        add(WC_STATIC, "年", -1, CHILD | SS_LEFT, 0, 262, y + 3, 8, 10);
        for (int i = 0; i < 5; ++i) {
            add(WC_COMBOBOX, "", lists[i], LIST, 0, xs[i], y + 1, 22, 120);
            add(WC_STATIC, units[i], -1, CHILD | SS_LEFT, 0, xs[i] + 23, y + 3, 9, 10);
        }
    }
    add(WC_BUTTON, "最新情報取得", IDC_RELOAD, CHILD | WS_TABSTOP, 0, 310, 242, 51, 14);
    add(WC_BUTTON, "クリア", IDC_CLEAR, CHILD | WS_TABSTOP, 0, 370, 242, 51, 14);
    // Documents come from the file dialog as well as from drops.
    add(WC_BUTTON, "ファイル追加...", IDC_ADD_FILES, CHILD | WS_TABSTOP, 0, 244, 280, 60, 14);
    add(WC_BUTTON, "実行", IDOK, CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 310, 280, 51, 14);
    add(WC_BUTTON, "閉じる", IDCANCEL, CHILD | WS_TABSTOP, 0, 370, 280, 51, 14);
    return items;
}

const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {IDD_OFFICEPROPS, pelna::DialogTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 443, 301,
        "Officeプロパティ編集ツール", "ＭＳ Ｐゴシック", 9, controls()}},
});

}  // namespace
