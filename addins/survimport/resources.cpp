// The resources of survimport.so: the Tools-menu item and its texts, the sheet's caption and
// question, the two page dialogs and the sheet's header picture.

#include <QImage>
#include <QPainter>

#include "addins/survimport/survimportids.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/ctabctrl.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace survimport;

// The page style leaves out WS_VISIBLE, which the control style below has: the property sheet
// shows and hides its pages itself.
constexpr DWORD PAGE = WS_CHILD | WS_CAPTION | DS_SETFONT;
constexpr DWORD CHILD = WS_CHILD | WS_VISIBLE;
constexpr const char* FONT = "ＭＳ Ｐゴシック";

// The command's text has two halves split by the newline: the status bar prompt before it and the
// tooltip after it.
const pelna::StringTable importStrings(PELNA_THIS_MODULE(), {
    {IMPORT_COMMAND, "測量成果情報を取込みます。\n測量成果取込"},
    {IDS_SHEET_CAPTION, "測量成果取込"},
    {CHANGED_QUESTION, "データの変更があります。データを更新して測量成果取込を終了しますか？"},
});

const pelna::MenuResources importMenus(PELNA_THIS_MODULE(), {
    {TOOLS_MENU, {pelna::menuPopup("ツール(&T)", {
        pelna::menuCommand(IMPORT_COMMAND, "測量成果取込(&N)"),
    })}},
});

// The tree and both grids fill the same rectangle inside the tab control and all start visible, so
// the page has to show one and hide the other two whenever the tab changes. A change to one
// rectangle belongs in all three.
const pelna::DialogResources importDialogs(PELNA_THIS_MODULE(), {
    {IDD_PROGRESS_PAGE, pelna::DialogTemplate{PAGE, 0, 0, 0, 325, 211, "", FONT, 9, {
        {WC_STATIC, "", IDC_PROGRESS_TEXT, CHILD | SS_CENTER, 0, 14, 80, 297, 18},
        {PROGRESS_CLASS, "", IDC_PROGRESS_BAR, CHILD | PBS_SMOOTH | WS_BORDER, 0, 14, 104, 297, 20},
    }}},
    {IDD_REPORT_PAGE, pelna::DialogTemplate{PAGE, 0, 0, 0, 325, 211, "", FONT, 9, {
        {WC_TABCONTROL, "", IDC_REPORT_TABS, CHILD | WS_TABSTOP, 0, 7, 7, 311, 197},
        {WC_TREEVIEW, "", IDC_REPORT_TREE,
         CHILD | WS_BORDER | WS_TABSTOP | TVS_HASLINES | TVS_LINESATROOT | TVS_HASBUTTONS, 0, 12, 24, 301, 175},
        {WC_GRID, "", IDC_INDEX_GRID, CHILD | WS_BORDER | WS_TABSTOP, 0, 12, 24, 301, 175},
        {WC_GRID, "", IDC_ERROR_GRID, CHILD | WS_BORDER | WS_TABSTOP, 0, 12, 24, 301, 175},
    }}},
});

// The header picture at the right of the header band: a survey mark with a data sheet.
QImage headerImage()
{
    // Runs while the module's static objects are built, possibly before any Qt application object
    // exists. Lines and shapes on a QImage work then; text would need Qt's font system.
    QImage image(48, 48, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(40, 90, 170), 2));
    painter.drawRect(8, 6, 24, 32);
    // Draws four lines, at y 14, 20, 26 and 32, inside the sheet that spans y 6 to 38.
    for (int y = 14; y < 34; y += 6)
        painter.drawLine(12, y, 28, y);
    painter.setBrush(QColor(220, 60, 40));
    // The mark spans 30 to 42 both ways and so covers the sheet's lower right corner at (32, 38).
    painter.drawEllipse(QPoint(36, 36), 6, 6);
    return image;
}

const pelna::mfc::ImageResources importBitmaps(PELNA_THIS_MODULE(), RT_BITMAP, {{IDB_SHEET_HEADER, headerImage()}});

}  // namespace
