// The resources of survwizard.so: its strings, the nine page dialogs, the copy menu of the
// read-only edits, and the pictures of the sheet (watermark, header, help button) and of page 7.

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include "addins/survwizard/survwizardids.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cspinbuttonctrl.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

namespace {

using namespace SurveyOp01;

// Built while the library loads, as are the menu, picture and dialog tables below. Globals of one
// source file are initialised from top to bottom, so whatever a table needs while it is built has
// to stand above it. The texts ending in a question mark need an answer from the user; the caption
// and the missing-help text only inform.
const pelna::StringTable wizardStrings(PELNA_THIS_MODULE(), {
    {IDS_CAPTION, "測量オプション"},
    {IDS_CHANGED_FINISH, "データの変更があります。データを更新して測量オプションを終了しますか？"},
    {IDS_BACK_UNDO, "データの変更があります。この画面でのすべての処理が戻されますがよろしいですか？"},
    {IDS_DELETE_FILES, "選択されたファイルを削除します。よろしいですか？"},
    {IDS_HELP_MISSING, "ヘルプを表示できません。"},
    {IDS_GRADE_MISSING,
     "等級精度として、「等級」か「地図情報レベル」の何れも入力されていません。データを編集しますか？"},
    {IDS_REQUIRED_MISSING, "必須項目に入力されていない項目があります。データを編集しますか？"},
    {IDS_NO_FILE, "ファイルが一つも登録されていません。再度ファイルを登録しますか？"},
});

// The outer entry is a popup with an empty title that only holds the copy command, so the code
// that shows the menu has to reach the popup inside it. The & marks C as the access key.
const pelna::MenuResources wizardMenus(PELNA_THIS_MODULE(), {
    {IDM_STATIC_EDIT, {pelna::menuPopup("", {pelna::menuCommand(IDM_COPY, "コピー(&C)")})}},
});

// The watermark of the welcome and finish pages: a blue band with survey marks.
QImage watermarkImage()
{
    // The format has no alpha channel and a new QImage starts with undefined pixels, so the
    // gradient fill below must cover the whole rectangle.
    QImage image(160, 400, QImage::Format_RGB888);
    // Declared after the image, so it is destroyed first: a painter must not outlive the image it
    // paints on. The other picture functions keep the same order.
    QPainter painter(&image);
    // The gradient runs over the full height of 400. If the image is made taller, change this end
    // point too, or the rows below it all take the last colour.
    QLinearGradient band(0, 0, 0, 400);
    band.setColorAt(0, QColor(30, 80, 160));
    band.setColorAt(1, QColor(120, 170, 230));
    painter.fillRect(image.rect(), band);
    // Alpha 160 lets the blue band show through the white marks, so the band has to be painted
    // before them.
    painter.setPen(QPen(QColor(255, 255, 255, 160), 2));
    // The lines start at y = 80, 140, 200, 260 and 320 and rise 30 over their length. The circles
    // move 25 to the right per step while staying 12 above the line's start, so they cross the
    // line: at i = 0 the circle is above it, at i = 2 (x = 70, where the line has risen 12.5) on
    // it, and at i = 4 below it.
    for (int i = 0; i < 5; ++i) {
        const int y = 80 + i * 60;
        painter.drawLine(20, y, 140, y - 30);
        painter.drawEllipse(QPoint(20 + i * 25, y - 12), 6, 6);
    }
    return image;
}

// The header picture at the right of the header band: a level on its tripod.
QImage headerImage()
{
    QImage image(64, 56, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(30, 80, 160), 3));
    // The three legs meet at (32, 18), the middle of the body's lower edge (x 18 to 46, y 8 to
    // 18). The body is drawn after them and so covers the joint.
    painter.drawLine(32, 18, 14, 52);
    painter.drawLine(32, 18, 50, 52);
    painter.drawLine(32, 18, 32, 52);
    painter.setBrush(QColor(230, 180, 40));
    painter.drawRect(18, 8, 28, 10);
    return image;
}

QImage helpImage()
{
    // An alpha channel is needed here: the corners outside the disc stay transparent and the
    // smoothed rim blends with whatever lies behind the button.
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(30, 90, 200));
    painter.setPen(Qt::NoPen);
    // The disc leaves one pixel free on each side, so its smoothed edge is not cut off by the
    // image border.
    painter.drawEllipse(1, 1, 22, 22);
    // The question mark drawn as strokes: the library's pictures are made when it loads, before
    // any font can be had.
    painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree and a negative span runs clockwise. The arc starts at
    // 180 degrees, on the left, passes the top and the right, and ends after 270 degrees at the
    // bottom, (12, 12.5), which is where the stem begins.
    painter.drawArc(QRectF(8, 5, 8, 7.5), 180 * 16, -270 * 16);
    painter.drawLine(QPointF(12, 12.5), QPointF(12, 14.5));
    // Without a pen the dot keeps its exact radius of 1.5; the 2.6 wide stroke would make it
    // swell.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(12, 18.3), 1.5, 1.5);
    return image;
}

// A result kind's picture: a document on a folder tab in the kind's colour (work green, data
// blue, other results orange), lit with a yellow frame. Magenta is the mask colour.
QImage resultImage(QColor colour, bool lit, int size)
{
    // The list's pictures are masked by magenta; the legend's small ones are drawn as they are.
    QImage image(size, size, size == 32 ? QImage::Format_RGB888 : QImage::Format_ARGB32);
    // At size 32 the ground is the mask colour, because that format cannot hold transparency; at
    // other sizes it is truly transparent. The test must agree with the one that picks the format
    // above.
    image.fill(size == 32 ? QColor(255, 0, 255) : QColor(Qt::transparent));
    // Antialiasing stays off here, unlike in the other small pictures. Smoothed edges would mix
    // with the magenta, no longer equal the mask colour, and leave a pink fringe.
    QPainter painter(&image);
    // All coordinates below are on a 32 x 32 grid. For size 16 the unit is 0.5, so the sheet's
    // left edge at 9 lands at 4.5 and pen widths are halved as well.
    const qreal unit = size / 32.0;
    painter.scale(unit, unit);
    painter.setPen(QPen(colour.darker(140), 1.5));
    painter.setBrush(colour);
    painter.drawRect(QRectF(3, 9, 26, 19));
    // The tab overlaps the folder's body by one unit (y 6 to 10 against 9) so no gap shows. The
    // white sheet comes next and covers part of both.
    painter.drawRect(QRectF(3, 6, 11, 4));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 3, 14, 18));
    painter.setPen(QPen(QColor(120, 120, 120), 1));
    // The text lines lie at y = 7, 10.5, 14 and 17.5, all inside the sheet, which spans y 3 to 21.
    for (int line = 0; line < 4; ++line)
        painter.drawLine(QPointF(11, 7 + 3.5 * line), QPointF(21, 7 + 3.5 * line));
    if (lit) {
        painter.setPen(QPen(QColor(250, 200, 0), 2.5));
        painter.setBrush(Qt::NoBrush);
        // The 2.5 wide pen reaches 1.25 to either side of this rectangle, so the frame's outer
        // edge is at 0.25 and 31.75, just within the picture.
        painter.drawRect(QRectF(1.5, 1.5, 29, 29));
    }
    return image;
}

// The delete button's cross and the file manager button's folder, 16 x 16.
QImage buttonImage(bool cross)
{
    // The ground is transparent, so the button's own face shows around the cross or folder.
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (cross) {
        painter.setPen(QPen(QColor(200, 30, 30), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(4, 4, 12, 12);
        painter.drawLine(12, 4, 4, 12);
    } else {
        painter.setPen(QPen(QColor(150, 110, 20), 1));
        painter.setBrush(QColor(240, 200, 80));
        painter.drawRect(QRectF(1.5, 4.5, 13, 9));
        painter.drawRect(QRectF(1.5, 2.5, 5, 2));
    }
    return image;
}

// These three must stay above wizardBitmaps, whose initialiser passes them to resultImage while
// the library loads.
const QColor WORK_COLOUR(60, 160, 80);
const QColor DATA_COLOUR(50, 100, 200);
const QColor OTHER_COLOUR(230, 130, 30);

// The lit picture's number cannot be computed from the plain one: it is two higher for work (107,
// 109) but one lower for data (112, 111) and for other results (114, 113). Code that lights an
// icon needs the pairs by name.
const pelna::mfc::ImageResources wizardBitmaps(PELNA_THIS_MODULE(), RT_BITMAP, {
    {IDB_WATERMARK, watermarkImage()},
    {IDB_HEADER, headerImage()},
    {110, helpImage()},
    {107, resultImage(WORK_COLOUR, false, 32)},
    {109, resultImage(WORK_COLOUR, true, 32)},
    {112, resultImage(DATA_COLOUR, false, 32)},
    {111, resultImage(DATA_COLOUR, true, 32)},
    {114, resultImage(OTHER_COLOUR, false, 32)},
    {113, resultImage(OTHER_COLOUR, true, 32)},
    {127, resultImage(WORK_COLOUR, false, 16)},
    {131, resultImage(DATA_COLOUR, false, 16)},
    {129, resultImage(OTHER_COLOUR, false, 16)},
    {122, buttonImage(false)},
    {126, buttonImage(true)},
});

// Controls that should show at once use CHILD. IDC_KISO_NOTE is given WS_CHILD alone, so it starts
// hidden and has to be shown by code. PAGE leaves out WS_VISIBLE too, and its DS_SETFONT goes with
// the face and size that the templates carry.
const DWORD CHILD = WS_CHILD | WS_VISIBLE;
const DWORD PAGE = WS_CHILD | WS_CAPTION | DS_SETFONT;
// The face name is written with full-width letters, as Windows spells it; half-width letters would
// make a different string.
const char* const FONT = "ＭＳ Ｐゴシック";

// The position bar and counter at the right edge of every working page.
std::vector<pelna::DialogItemTemplate> withProgress(std::vector<pelna::DialogItemTemplate> items)
{
    // The column is shared by the pages that call this: their own controls end at x = 297 or
    // before, the counter starts at 298 and the bar at 304. A wider control would run under them.
    // Both are appended last and have no tab stop, so the page's own tab order is unchanged.
    items.push_back({PROGRESS_CLASS, "", IDC_PROGRESS, CHILD | PBS_VERTICAL | PBS_SMOOTH | WS_BORDER, 0, 304, 6, 12, 196});
    items.push_back({WC_STATIC, "", IDC_COUNTER, CHILD | SS_CENTER, 0, 298, 206, 26, 10});
    return items;
}

// Positions are in dialog units, not pixels. Item order matters: it is the tab order, and
// UDS_AUTOBUDDY binds the spin button to the control just before it, so IDC_AREA_COUNT must
// directly precede IDC_AREA_SPIN. The radio buttons are not of the automatic kind, so code has to
// set and clear their marks. Ids such as IDC_LIST, IDC_GRID and IDC_EXAMPLE recur on several pages
// and need to be unique only within one. The welcome and finish pages are taller, skip
// withProgress, and start their text at x = 95 to leave room for the watermark.
const pelna::DialogResources wizardDialogs(PELNA_THIS_MODULE(), {
    {IDD_WELCOME, pelna::DialogTemplate{PAGE, 0, 0, 0, 326, 261, "", FONT, 9, {
        {WC_STATIC, "", IDC_TEXT_1, CHILD | SS_LEFT, 0, 95, 7, 220, 30},
        {WC_STATIC, "", IDC_TEXT_2, CHILD | SS_LEFT, 0, 95, 48, 220, 36},
        {WC_STATIC, "", IDC_TEXT_3, CHILD | SS_LEFT, 0, 95, 88, 220, 157},
    }}},
    {IDD_KISO, pelna::DialogTemplate{PAGE, 0, 0, 0, 326, 223, "", FONT, 9, withProgress({
        {WC_BUTTON, "助言番号", IDC_JYOGEN_GROUP, CHILD | BS_GROUPBOX, 0, 7, 4, 288, 100},
        {WC_BUTTON, "助言番号あり", IDC_JYOGEN_GIVEN, CHILD | BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 0, 16, 17, 110, 11},
        {WC_EDIT, "", IDC_JYOGEN, CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 130, 15, 155, 13},
        {WC_BUTTON, "助言番号なし", IDC_JYOGEN_NONE, CHILD | BS_RADIOBUTTON | WS_TABSTOP, 0, 16, 33, 110, 11},
        {WC_EDIT, "", IDC_JYOGEN_EXAMPLE, CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0, 16, 50, 269, 48},
        {WC_BUTTON, "製品仕様書名または作業規程名", IDC_SPEC_GROUP, CHILD | BS_GROUPBOX, 0, 7, 108, 288, 90},
        {WC_EDIT, "", IDC_SPEC_NAME, CHILD | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 16, 121, 269, 13},
        {WC_EDIT, "", IDC_SPEC_EXAMPLE, CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0, 16, 139, 269, 53},
        {WC_STATIC, "", IDC_KISO_NOTE, WS_CHILD | SS_LEFT, 0, 7, 200, 288, 20},
    })}},
    {IDD_KUIKI, pelna::DialogTemplate{PAGE, 0, 0, 0, 326, 223, "", FONT, 9, withProgress({
        {WC_STATIC, "測量区域数", IDC_AREA_LABEL, CHILD | SS_LEFT, 0, 7, 8, 60, 10},
        {WC_EDIT, "", IDC_AREA_COUNT, CHILD | WS_BORDER | ES_READONLY | ES_RIGHT, 0, 70, 6, 30, 13},
        {UPDOWN_CLASS, "", IDC_AREA_SPIN,
         CHILD | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 100, 6, 10, 13},
        {WC_LISTBOX, "", IDC_LIST,
         CHILD | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 0, 7, 24, 82, 150},
        {WC_GRID, "", IDC_GRID, CHILD | WS_BORDER | WS_TABSTOP, 0, 94, 24, 203, 150},
        {WC_STATIC, "記入例", IDC_EXAMPLE_LABEL, CHILD | SS_LEFT, 0, 7, 178, 100, 10},
        {WC_EDIT, "", IDC_EXAMPLE, CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, 0, 7, 190, 290, 26},
    })}},
    {IDD_KUBUN, pelna::DialogTemplate{PAGE, 0, 0, 0, 326, 223, "", FONT, 9, withProgress({
        {WC_LISTBOX, "", IDC_LIST,
         CHILD | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 0, 7, 7, 290,
         209},
    })}},
    {IDD_SAIKUBUN, pelna::DialogTemplate{PAGE, 0, 0, 0, 326, 223, "", FONT, 9, withProgress({
        {WC_LISTBOX, "", IDC_LIST,
         CHILD | WS_BORDER | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 0, 7, 7, 290,
         209},
    })}},
    {IDD_INFO_REGISTER, pelna::DialogTemplate{PAGE, 0, 0, 0, 326, 223, "", FONT, 9, withProgress({
        {WC_BUTTON, "細区分情報の数", IDC_INFO_GROUP, CHILD | BS_GROUPBOX, 0, 7, 4, 288, 100},
        {WC_STATIC, "", IDC_INFO_TEXT, CHILD | SS_LEFT, 0, 16, 17, 270, 24},
        {WC_BUTTON, "複数登録する", IDC_INFO_SEVERAL, CHILD | BS_RADIOBUTTON | WS_TABSTOP | WS_GROUP, 0, 16, 46, 120, 11},
        {WC_COMBOBOX, "", IDC_INFO_COUNT, CHILD | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 140, 44, 50, 150},
        {WC_BUTTON, "一つだけ登録する", IDC_INFO_ONE, CHILD | BS_RADIOBUTTON | WS_TABSTOP, 0, 16, 64, 120, 11},
        {WC_STATIC, "記入例", IDC_EXAMPLE_LABEL, CHILD | SS_LEFT, 0, 7, 110, 100, 10},
        {WC_EDIT, "", IDC_EXAMPLE, CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY | WS_VSCROLL, 0, 7, 122, 288, 94},
    })}},
    {IDD_INFO_INPUT, pelna::DialogTemplate{PAGE, 0, 0, 0, 326, 223, "", FONT, 9, withProgress({
        {WC_GRID, "", IDC_GRID, CHILD | WS_BORDER | WS_TABSTOP, 0, 7, 7, 290, 167},
        {WC_STATIC, "記入例", IDC_INFO_LABEL, CHILD | SS_LEFT, 0, 7, 178, 100, 10},
        {WC_EDIT, "", IDC_EXAMPLE, CHILD | WS_BORDER | ES_MULTILINE | ES_READONLY, 0, 7, 190, 290, 26},
    })}},
    {IDD_FILE, pelna::DialogTemplate{PAGE, 0, 0, 0, 326, 223, "", FONT, 9, withProgress({
        {WC_LISTVIEW, "", IDC_RESULT_LIST,
         CHILD | WS_BORDER | WS_TABSTOP | LVS_ICON | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER, 0, 7, 7, 290,
         92},
        {WC_STATIC, "", IDC_LEGEND_ICON_1, CHILD | SS_BITMAP, 0, 7, 102, 10, 10},
        {WC_STATIC, "作業成果", IDC_LEGEND_TEXT_1, CHILD | SS_LEFT, 0, 20, 103, 70, 10},
        {WC_STATIC, "", IDC_LEGEND_ICON_2, CHILD | SS_BITMAP, 0, 100, 102, 10, 10},
        {WC_STATIC, "測量成果", IDC_LEGEND_TEXT_1 + 1, CHILD | SS_LEFT, 0, 113, 103, 70, 10},
        {WC_STATIC, "", IDC_LEGEND_ICON_3, CHILD | SS_BITMAP, 0, 193, 102, 10, 10},
        {WC_STATIC, "その他の成果", IDC_LEGEND_TEXT_3, CHILD | SS_LEFT, 0, 206, 103, 90, 10},
        {WC_LISTVIEW, "", IDC_FILE_LIST, CHILD | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 7, 116,
         290, 80},
        {WC_BUTTON, "削除", IDC_DELETE_FILES, CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0, 7, 200, 70, 16},
        {WC_BUTTON, "ファイルマネージャ", IDC_EXPLORER, CHILD | BS_PUSHBUTTON | WS_TABSTOP, 0, 82, 200, 90, 16},
    })}},
    {IDD_FINISH, pelna::DialogTemplate{PAGE, 0, 0, 0, 327, 261, "", FONT, 9, {
        {WC_STATIC, "", IDC_FINISH_TEXT_1, CHILD | SS_LEFT, 0, 95, 7, 220, 30},
        {WC_STATIC, "", IDC_FINISH_TEXT_2, CHILD | SS_LEFT, 0, 95, 49, 220, 184},
        {WC_STATIC, "", IDC_FINISH_TEXT_3, CHILD | SS_LEFT, 0, 95, 244, 220, 16},
    }}},
});

}  // namespace
