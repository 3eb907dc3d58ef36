// The resources of pdfmaker.so: the Tools-menu item, its strings and dialog 102.

#include "addins/frame/addinframe.h"
#include "addins/pdfmaker/pdfmakerids.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace pdfmaker;

const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {PDFMAKER_COMMAND, "PDF変換・連結ツールを起動します\nPDF変換・連結ツール"},
    {IDS_TITLE, "PDF変換・連結ツール"},
    {IDS_TARGET_TITLE, "連結先ファイルの指定"},
    {IDS_NO_FILES, "ファイルを登録してください。"},
    {IDS_NO_PRINTER, "Adobe Acrobat 5.0がインストールされていないため、Acrobat Distillerが設定されません。"},
    {IDS_CONVERTED, "PDFファイルへの変換が完了しました。"},
    {IDS_JOINED, "PDFファイルの連結が完了しました。"},
    {IDS_CONVERTED_JOINED, "PDFファイルへの変換及び連結が完了しました。"},
    {IDS_OPEN_FAILED, "PDFファイルを開くのに失敗しました。"},
    {IDS_JOIN_FAILED, "PDFファイルの連結に失敗しました。"},
    {IDS_ADD_TITLE, "ファイルの登録"},
    {IDS_NO_TARGET, "PDFファイルの連結先を指定してください。"},
});

const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {addinframe::TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuCommand(PDFMAKER_COMMAND, "PDF変換・連結ツール(&W)"),
    })}},
});

const DWORD CHILD = WS_CHILD | WS_VISIBLE;

const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {IDD_PDFTOOL, pelna::DialogTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 279, 263,
        "PDF変換・連結ツール", "ＭＳ Ｐゴシック", 9, {
        {WC_BUTTON, "追加", ID_ADD_FILES, CHILD | WS_TABSTOP, 0, 7, 2, 30, 12},
        {WC_BUTTON, "上へ", ID_MOVE_UP, CHILD | WS_TABSTOP, 0, 39, 2, 30, 12},
        {WC_BUTTON, "下へ", ID_MOVE_DOWN, CHILD | WS_TABSTOP, 0, 71, 2, 30, 12},
        {WC_BUTTON, "削除", ID_DELETE_FILES, CHILD | WS_TABSTOP, 0, 103, 2, 30, 12},
        {WC_BUTTON, "新規", ID_NEW_LIST, CHILD | WS_TABSTOP, 0, 135, 2, 30, 12},
        {WC_LISTVIEW, "", IDC_FILES, CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, WS_EX_ACCEPTFILES,
         7, 16, 265, 131},
        {WC_STATIC, "ファイル数", -1, CHILD | SS_LEFT, 0, 13, 149, 37, 11},
        {WC_STATIC, "0", IDC_COUNT, CHILD | SS_LEFT, 0, 55, 150, 56, 11},
        {WC_STATIC, "ファイルサイズﾞ合計", -1, CHILD | SS_LEFT, 0, 130, 150, 64, 10},
        {WC_STATIC, "0", IDC_SIZE, CHILD | SS_LEFT, 0, 199, 150, 73, 11},
        {WC_BUTTON, "", -1, CHILD | BS_GROUPBOX, 0, 7, 160, 214, 59},
        {WC_BUTTON, "PDFファイルに変換", IDC_CONVERT, CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 15, 169, 72, 10},
        {WC_BUTTON, "PDFファイルを連結", IDC_JOIN, CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 15, 185, 71, 10},
        {WC_STATIC, "保存先ファイル名", -1, CHILD | SS_LEFT, 0, 14, 199, 57, 14},
        {WC_EDIT, "", IDC_TARGET, CHILD | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL, 0, 71, 199, 103, 14},
        {WC_BUTTON, "参照...", IDC_BROWSE, CHILD | WS_TABSTOP, 0, 174, 199, 29, 14},
        {PROGRESS_CLASS, "", IDC_PROGRESS, CHILD | WS_BORDER, 0, 7, 225, 265, 12},
        {WC_BUTTON, "実行", IDC_EXECUTE, CHILD | WS_TABSTOP, 0, 148, 244, 52, 14},
        {WC_BUTTON, "閉じる", IDC_CLOSE, CHILD | WS_TABSTOP, 0, 210, 244, 52, 14},
    }}},
});

}  // namespace
