// The resources of GtCore.so: the modeless frame's menu, accelerators, toolbar and strings, the
// dialog mode's toolbar, the file list's context menu and the pictures of the check's result tree.

#include <QColor>
#include <QImage>

#include "cad/browser/gtcoreids.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/win/accelerator.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace gtcore {

// Hands other files the module handle that the resource tables below are built with; a resource id
// means something only together with its module.
HMODULE Module() { return PELNA_THIS_MODULE(); }

}  // namespace gtcore

namespace {

using namespace gtcore;
using pelna::menuCommand;
using pelna::menuPopup;
using pelna::menuSeparator;

// The frame's string follows MFC's document template layout of seven fields split by newlines,
// found by position, so the empty ones must keep their newline. In a command's string the status
// bar text comes before the newline and the tooltip after it.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {IDR_MAINFRAME, "G-Bits\n\nOrvi\n\n\nOrvik.Document\nOrvi Document"},
    {IDS_PRODUCT, "G-Bits"},
    {ID_EXTENSIONS, "拡張子の表示／非表示の設定をします\n拡張子の設定"},
    {ID_CAD_CHECK, "CAD製図基準検査\nCAD製図基準検査"},
    {ID_REFRESH, "オブジェクトを最新の状態に変更します。\n最新の情報に更新"},
    {32792, "QVXホームページを表示します。\nQVXホームページ"},
    {ID_HOME_PAGE, "QVXホームページを表示します。\nQVXホームページ"},
    {ID_DETAILS, "ウインドウ内の各オブジェクトの情報を表示します。\n詳細"},
    {ID_THUMBNAILS, "オブジェクトをサムネール表示します。\nサムネール"},
    {ID_FILE_NEW, "新規にファイルを作成します\n新規ファイル"},
    {ID_FILE_OPEN, "既存のファイルを開きます\n開く"},
    {ID_FILE_SAVE, "作業中のファイルを保存します\n保存"},
    {ID_FILE_PRINT, "作業中のファイルを印刷します\n印刷"},
    {ID_CLEAR, "選択範囲を消去します\n消去"},
    {ID_COPY, "選択範囲をコピーしてクリップボードに保存します\nコピー"},
    {ID_CUT, "選択範囲を切り取ってクリップボードに移動します\n切り取り"},
    {ID_PASTE, "クリップボードの内容を貼り付けます\n貼り付け"},
    {ID_EDIT_UNDO, "直前に行った動作を元に戻します\n元に戻す"},
    {ID_ABOUT, "プログラム情報、バージョン、著作権を表示します\nバージョン情報"},
    {ID_EXIT, "アプリケーションを終了します\n終了"},
    {ID_HELP_FINDER, "ヘルプの目次を表示します\nヘルプ目次"},
    {ID_HELP_USING, "ヘルプの使い方を表示します\nヘルプの使い方"},
    {ID_CONTEXT_HELP, "クリックしたボタン、メニュー、ウィンドウのヘルプを表示します\nヘルプ"},
    {ID_HELP, "ヘルプを表示します\nヘルプ"},
    {ID_TOOLBAR, "ツール バーの表示／非表示を切り替えます\nツール バーの表示切り替え"},
    {ID_STATUS_BAR, "ステータス バーの表示／非表示を切り替えます\nステータス バーの表示切り替え"},
});

// Text after a tab only shows the shortcut; the key itself works through the accelerator table, so
// the two must be changed together. The list menu wraps its entries in an untitled popup because
// Win32 tracks a popup, not a menu's top level. FillSendToMenu finds the send-to placeholder by
// its command, so that entry must keep ID_SEND_TO_FIRST.
const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {IDR_MAINFRAME, {
        menuPopup("ファイル(&F)", {menuCommand(ID_EXIT, "アプリケーションの終了(&X)")}),
        menuPopup("編集(&E)", {
            menuCommand(ID_CUT, "切り取り(&T)\tCtrl+X"),
            menuCommand(ID_COPY, "コピー(&C)\tCtrl+C"),
            menuCommand(ID_PASTE, "貼り付け(&P)\tCtrl+V"),
            menuCommand(ID_CLEAR, "消去(&D)\tDel"),
            menuSeparator(),
            menuCommand(ID_EXTENSIONS, "拡張子の設定(&E)"),
        }),
        menuPopup("ツール(&T)", {menuCommand(ID_CAD_CHECK, "CAD製図基準検査(&C)")}),
        menuPopup("表示(&V)", {
            menuCommand(ID_TOOLBAR, "ツール バー(&T)"),
            menuCommand(ID_STATUS_BAR, "ステータス バー(&S)"),
            menuSeparator(),
            menuCommand(ID_THUMBNAILS, "サムネール(&S)"),
            menuCommand(ID_DETAILS, "詳細(&D)"),
            menuSeparator(),
            menuCommand(ID_REFRESH, "最新の情報に更新(&R)"),
        }),
        menuPopup("ヘルプ(&H)", {
            menuCommand(ID_HELP_FINDER, "G-Bits ヘルプ目次(&H)"),
            menuCommand(ID_HELP_USING, "ヘルプの使い方"),
            menuSeparator(),
            menuCommand(ID_HOME_PAGE, "QVXホームページ(&W)"),
            menuSeparator(),
            menuCommand(ID_ABOUT, "orvik のバージョン情報(&A)..."),
        }),
    }},
    // The first popup is the file list's context menu; the send-to popup holds a placeholder
    // that the list replaces with the shortcuts it finds.
    {IDR_LIST_MENU, {
        menuPopup("", {
            menuPopup("表示(&V)", {
                menuCommand(ID_THUMBNAILS, "サムネール(&S)"),
                menuCommand(ID_DETAILS, "詳細(&D)"),
            }),
            menuSeparator(),
            menuPopup("送る(&S)", {menuCommand(ID_SEND_TO_FIRST, "アプリケーションに送る(&1)")}),
            menuCommand(ID_CAD_CHECK, "CAD製図基準検査(&C)"),
        }),
    }},
});

// FVIRTKEY makes the key a virtual key code and lets the Ctrl, Shift and Alt flags count. Letters
// must therefore be upper case: 'C' is the C key, but 'c' (0x63) would be the numeric pad's 3.
constexpr BYTE KEY = FVIRTKEY | FNOINVERT;

// Win32 matches the modifiers exactly, so Delete alone clears while Shift+Delete cuts, and the F5
// entry does not answer Ctrl+F5. The command field has 16 bits, hence the casts; an id above
// 0xFFFF would be cut off.
const pelna::AcceleratorResources accelerators(PELNA_THIS_MODULE(), {
    {IDR_MAINFRAME, {
        {KEY | FCONTROL, 'C', static_cast<WORD>(ID_COPY)},
        {KEY | FCONTROL, VK_INSERT, static_cast<WORD>(ID_COPY)},
        {KEY | FCONTROL, 'N', static_cast<WORD>(ID_FILE_NEW)},
        {KEY | FCONTROL, 'O', static_cast<WORD>(ID_FILE_OPEN)},
        {KEY | FCONTROL, 'P', static_cast<WORD>(ID_FILE_PRINT)},
        {KEY | FCONTROL, 'S', static_cast<WORD>(ID_FILE_SAVE)},
        {KEY | FCONTROL, 'V', static_cast<WORD>(ID_PASTE)},
        {KEY | FSHIFT, VK_INSERT, static_cast<WORD>(ID_PASTE)},
        {KEY | FCONTROL, 'X', static_cast<WORD>(ID_CUT)},
        {KEY | FSHIFT, VK_DELETE, static_cast<WORD>(ID_CUT)},
        {KEY | FCONTROL, 'Z', static_cast<WORD>(ID_EDIT_UNDO)},
        {KEY | FALT, VK_BACK, static_cast<WORD>(ID_EDIT_UNDO)},
        {KEY, VK_DELETE, static_cast<WORD>(ID_CLEAR)},
        {KEY, VK_F1, static_cast<WORD>(ID_HELP)},
        {KEY | FSHIFT, VK_F1, static_cast<WORD>(ID_CONTEXT_HELP)},
        {KEY, VK_F5, static_cast<WORD>(ID_REFRESH)},
        {KEY, VK_F6, static_cast<WORD>(ID_NEXT_PANE)},
        {KEY | FSHIFT, VK_F6, static_cast<WORD>(ID_PREV_PANE)},
    }},
});

// ID_SEPARATOR makes a gap and is no command. MFC skips it when it numbers the button pictures, so
// the order of the other ids decides which picture each one gets.
const pelna::mfc::ToolBarResources toolbars(PELNA_THIS_MODULE(), {
    {IDR_MAINFRAME, {16, 15, {ID_CUT, ID_COPY, ID_PASTE, ID_CLEAR, ID_SEPARATOR, ID_THUMBNAILS, ID_DETAILS,
                              ID_SEPARATOR, ID_ABOUT}}},
    {IDR_DIALOG_TOOLBAR, {16, 15, {ID_THUMBNAILS, ID_DETAILS}}},
});

// Eleven 16 x 16 marks of the result kinds on white, which the tree takes as transparent: a
// round mark of its own colour each, the group marks square.
QImage resultIcons() {
  // The position here is the picture's index in the strip. A new colour also needs the count 11
  // raised in the strip's width and in the loop, and it must not be white, or the mark would
  // vanish into the background.
  static const QRgb colours[] = {0x1E5AC8, 0x1E9632, 0xC81E1E, 0xE0A000, 0x8040C0, 0x00A0A0,
                                 0x606060, 0xC86400, 0x3C3CFF, 0x008000, 0xB00060};
  QImage strip(16 * 11, 16, QImage::Format_RGB32);
  strip.fill(Qt::white);
  for (int icon = 0; icon < 11; ++icon) {
    // Pictures 3 and 6 are the group marks.
    const bool square = icon == 3 || icon == 6;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const int dx = x - 8;
        const int dy = y - 8;
        // The square covers 2 to 13 both ways. The disc has radius 6 about (8, 8): (8, 2) gives 36
        // and is inside, (2, 2) gives 72 and is outside. Both leave a white border, so
        // neighbouring marks never touch.
        const bool inside = square ? (x >= 2 && x <= 13 && y >= 2 && y <= 13) : dx * dx + dy * dy <= 36;
        // Picture 3 starts at column 48, so its x = 2 lands in column 50. The table's colours
        // carry no alpha; the OR makes them opaque.
        if (inside) strip.setPixel(icon * 16 + x, y, 0xFF000000u | colours[icon]);
      }
    }
  }
  return strip;
}

// The strip is drawn while the library's static objects are constructed, possibly before a Qt
// application exists. QImage allows that; QPixmap would not.
const pelna::mfc::ImageResources bitmaps(PELNA_THIS_MODULE(), RT_BITMAP, {{IDB_RESULT_ICONS, resultIcons()}});

}  // namespace
