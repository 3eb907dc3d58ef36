// The resources of tecrisread.so: the Tools-menu item, its string, the one-button toolbar with
// its picture and the data dialog.

#include <QImage>

#include "addins/frame/addinframe.h"
#include "addins/tecrisread/tecrisids.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace Tecris;

// The newline splits the text in the MFC manner: the part before it is the status-bar prompt, the
// part after it the button's tooltip. Both parts must stay, in this order.
const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {TECRIS_COMMAND, "TECRIS情報を読込ます\nTECRIS読込"},
});

// A registration file read into the index data.
const char* const TOOLBAR_IMAGE[] = {
    "16 15 4 1",
    ". c None",
    "b c #1E5AC8",
    "k c #000000",
    "w c #FFFFFF",
    "......kkkkkkk...",
    "......kwwwwwkk..",
    "......kwwwwwkwk.",
    "......kwwwwwkkkk",
    "......kwwwwwwwwk",
    "....b.kwbbbbbbwk",
    "....bbkwwwwwwwwk",
    "bbbbbbbbwbbbbbwk",
    "bbbbbbbbbwwwwwwk",
    "bbbbbbbbwbbbbwwk",
    "....bbkwwwwwwwwk",
    "....b.kwbbbbbbwk",
    "......kwwwwwwwwk",
    "......kkkkkkkkkk",
    "................",
};


// The 16 by 15 button size has to agree with the picture's header row "16 15 4 1": 16 wide, 15
// high, 4 colours, 1 character per pixel.
const pelna::mfc::ToolBarResources toolbars(PELNA_THIS_MODULE(), {{IDR_TECRIS_TOOLBAR, {16, 15, {TECRIS_COMMAND}}}});
// The picture is registered under the toolbar's own ID, which is how MFC pairs a toolbar with its
// bitmap.
const pelna::mfc::ImageResources bitmaps(PELNA_THIS_MODULE(), RT_BITMAP, {{IDR_TECRIS_TOOLBAR, QImage(TOOLBAR_IMAGE)}});

// The menu item carries the same command ID as the button and the string, so a single command
// handler can serve both.
const pelna::MenuResources menus(PELNA_THIS_MODULE(), {
    {addinframe::TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuCommand(TECRIS_COMMAND, "TECRIS読込(&T)"),
    })}},
});

const DWORD CHILD = WS_CHILD | WS_VISIBLE;

// Positions are in dialog units with a margin of 7: the list ends at 7 + 253 = 260 of 267, as does
// the cancel button at 210 + 50, and the buttons end at 238 + 14 = 252 of 259. Keep these sums
// when resizing.
const pelna::DialogResources dialogs(PELNA_THIS_MODULE(), {
    {IDD_TECRIS, pelna::DialogTemplate{DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 267, 259,
        "TECRISデータ", "ＭＳ Ｐゴシック", 9, {
        {WC_LISTVIEW, "", IDC_TECRIS_LIST, CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT, 0, 7, 7, 253, 223},
        {WC_BUTTON, "OK", IDOK, CHILD | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 153, 238, 50, 14},
        {WC_BUTTON, "キャンセル", IDCANCEL, CHILD | WS_TABSTOP, 0, 210, 238, 50, 14},
    }}},
});

}  // namespace
