// The resources of pdfmaker.so: the Tools-menu item, its strings, dialogs 100 and 102, the
// toolbar of the file list with its pictures, the Delete key and the tool's icon.

#include <QImage>

#include "addins/frame/addinframe.h"
#include "addins/pdfmaker/pdfmakerids.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/accelerator.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace pdfmaker;

// In the command strings the part before the line break is the long description and the part after
// it the short tooltip text, which the toolbar shows because OnInitDialog turns tooltips on. The
// title under IDS_TITLE also heads the message boxes.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {PDFMAKER_COMMAND, "PDF変換・連結ツールを起動します\nPDF変換・連結ツール"},
    {IDS_ABOUTBOX, "PDF変換・連結ツール のバージョン情報(&A)..."},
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
    {IDS_TARGET_NOT_ROOTED, "保存先ファイル名は「/」から始まるパスで指定してください。"},
    {ID_NEW_LIST, "ファイルの一覧を空にします\n新規"},
    {ID_ADD_FILES, "ファイルを一覧に登録します\nファイルの登録"},
    {ID_MOVE_UP, "選択したファイルを一つ上へ移動します\n上へ"},
    {ID_MOVE_DOWN, "選択したファイルを一つ下へ移動します\n下へ"},
    {ID_DELETE_FILES, "選択したファイルを一覧から削除します\n削除"},
});

// Button pictures in toolbar order: new list, add, up, down, delete.
const char* const TOOLBAR_IMAGES[] = {
    "80 15 6 1",
    ". c None",
    "b c #1E5AC8",
    "g c #1E9632",
    "k c #000000",
    "r c #C81E1E",
    "w c #FFFFFF",
    "..kkkkkkkk......kkkkkkkk........................................................",
    "..kwwwwwwkk.....kwwwwwwkk..............bb.............bbbb........rr........rr..",
    "..kwwwwwwkwk....kwwwwwwkwk............bbbb............bbbb.........rr......rr...",
    "..kwwwwwwkkkk...kwwwwwwkkkk..........bbbbbb...........bbbb..........rr....rr....",
    "..kwwwwwwwwwk...kwwwwwwwwwk.........bbbbbbbb..........bbbb...........rr..rr.....",
    "..kwwwwwwwwwk...kwwwwwwwwwk........bbbbbbbbbb.........bbbb............rrrr......",
    "..kwwwwwwwwwk...kwwwwwwwwwk.......bbbbbbbbbbbb........bbbb.............rr.......",
    "..kwwwwwwwwwk...kwwwwwwwwwk.ggg.......bbbb............bbbb............rrrr......",
    "..kwwwwwwwwwk...kwwwwwwwwwk.ggg.......bbbb........bbbbbbbbbbbb.......rr..rr.....",
    "..kwwwwwwwwwk...kwwwwwwwwggggggg......bbbb.........bbbbbbbbbb.......rr....rr....",
    "..kwwwwwwwwwk...kwwwwwwwwggggggg......bbbb..........bbbbbbbb.......rr......rr...",
    "..kwwwwwwwwwk...kwwwwwwwwwk.ggg.......bbbb...........bbbbbb.......rr........rr..",
    "..kwwwwwwwwwk...kkkkkkkkkkk.ggg.......bbbb............bbbb.......rr..........rr.",
    "..kkkkkkkkkkk.........................bbbb.............bb.......................",
    "................................................................................",
};

// An XPM picture: the header announces 16 by 16 pixels, 4 colours and one character per pixel. The
// colour lines and pixel rows must match these numbers, since QImage reads the array by them; "."
// is transparent.
const char* const ICON_IMAGE[] = {
    "16 16 4 1",
    ". c None",
    "k c #000000",
    "r c #C81E1E",
    "w c #FFFFFF",
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwwwwwwwkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwkkkkkkkkwk..",
    "..kwwwwwwwwwwk..",
    "..kwkkkkkkkkwk..",
    "rrrrrrrrrrrrrrr.",
    "rwwrrwwrrrwwwrr.",
    "rwrwrwrwrrwrrrr.",
    "rwwrrwrwrrwwrrr.",
    "rwrrrwwrrrwrrrr.",
    "rrrrrrrrrrrrrrr.",
    "..kkkkkkkkkkkk..",
    "................",
};


// Buttons take their pictures from left to right and the separator takes none. The strip is 80
// pixels wide at 16 per button, so it holds five pictures for the five buttons; a new or moved
// button needs the same change in the strip and a new width in its header.
const pelna::mfc::ToolBarResources toolbars(PELNA_THIS_MODULE(), {
    {IDR_TOOLBAR, {16, 15, {ID_NEW_LIST, ID_ADD_FILES, ID_SEPARATOR, ID_MOVE_UP, ID_MOVE_DOWN, ID_DELETE_FILES}}},
});

// Filed under the same id as the button list above, which is how LoadToolBar finds both by
// IDR_TOOLBAR. These objects are built when the module is loaded; a QImage, unlike a QPixmap,
// needs no application object for that.
const pelna::mfc::ImageResources bitmaps(PELNA_THIS_MODULE(), RT_BITMAP, {{IDR_TOOLBAR, QImage(TOOLBAR_IMAGES)}});
// The dialog loads this one picture for both its large and its small icon.
const pelna::mfc::ImageResources icons(PELNA_THIS_MODULE(), RT_ICON, {{IDR_MAINFRAME, QImage(ICON_IMAGE)}});

// Delete sends the same command as the toolbar's delete button, so both end in OnDeleteFiles.
// FVIRTKEY makes the entry match the key itself and not a character code.
const pelna::AcceleratorResources accelerators(PELNA_THIS_MODULE(), {
    {IDR_ACCELERATOR, {{FVIRTKEY | FNOINVERT, VK_DELETE, ID_DELETE_FILES}}},
});

// The item carries the command id that the add-in's controller answers; the string under the same
// id describes it.
const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {addinframe::TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuCommand(PDFMAKER_COMMAND, "PDF変換・連結ツール(&W)"),
    })}},
});

// Without WS_VISIBLE a control of a template would stay hidden, so every control below starts from
// these two styles.
const DWORD CHILD = WS_CHILD | WS_VISIBLE;

// Positions and sizes are in dialog units, which follow the font, not in pixels. The order of the
// controls is also the tab order. Labels that the code does not address have the id -1, while the
// two "0" texts have ids because updateCounts rewrites them. The list starts at 16 to leave the
// top to the toolbar, which OnInitDialog creates. Execute, the target field and its browse button
// are enabled here and are switched off in OnInitDialog.
const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {IDD_PDFTOOL, pelna::DialogTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 279, 263,
        "PDF変換・連結ツール", "ＭＳ Ｐゴシック", 9, {
        {WC_LISTVIEW, "", IDC_FILES, CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, WS_EX_ACCEPTFILES,
         7, 16, 265, 131},
        {WC_STATIC, "ファイル数", -1, CHILD | SS_LEFT, 0, 13, 149, 37, 11},
        {WC_STATIC, "0", IDC_COUNT, CHILD | SS_LEFT, 0, 55, 150, 56, 11},
        {WC_STATIC, "ファイルサイズ合計", -1, CHILD | SS_LEFT, 0, 130, 150, 64, 10},
        {WC_STATIC, "0", IDC_SIZE, CHILD | SS_LEFT, 0, 199, 150, 73, 11},
        {WC_BUTTON, "", -1, CHILD | BS_GROUPBOX, 0, 7, 160, 214, 59},
        {WC_BUTTON, "PDFファイルに変換", IDC_CONVERT, CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 15, 169, 72, 10},
        {WC_BUTTON, "PDFファイルを連結", IDC_JOIN, CHILD | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 15, 185, 71, 10},
        {WC_STATIC, "保存先ファイル名", -1, CHILD | SS_LEFT, 0, 14, 199, 57, 14},
        {WC_EDIT, "", IDC_TARGET, CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 71, 199, 103, 14},
        {WC_BUTTON, "参照...", IDC_BROWSE, CHILD | WS_TABSTOP, 0, 174, 199, 29, 14},
        {PROGRESS_CLASS, "", IDC_PROGRESS, CHILD | WS_BORDER, 0, 7, 225, 265, 12},
        {WC_BUTTON, "実行", IDC_EXECUTE, CHILD | WS_TABSTOP, 0, 148, 244, 52, 14},
        {WC_BUTTON, "閉じる", IDC_CLOSE, CHILD | WS_TABSTOP, 0, 210, 244, 52, 14},
    }}},
    {IDD_ABOUTBOX, pelna::DialogTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 170, 62,
        "PDF変換・連結ツールのバージョン情報", "ＭＳ Ｐゴシック", 9, {
        {WC_STATIC, "", IDC_ABOUT_ICON, CHILD | SS_ICON, 0, 11, 17, 20, 20},
        {WC_STATIC, "PDF変換・連結ツール", -1, CHILD | SS_LEFT, 0, 40, 10, 119, 8},
        {WC_STATIC, "バージョン：1.10", -1, CHILD | SS_LEFT, 0, 40, 25, 119, 8},
        {WC_BUTTON, "OK", IDOK, CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON | WS_GROUP, 0, 131, 41, 32, 14},
    }}},
});

}  // namespace
