/*
 * Shows one label in a dialog, lets a click select a control on it, and passes the layout on to
 * editing, saving or printing. The layout object belongs to the caller and must be set, with the
 * file name, before the dialog runs, because the first data exchange loads the file into it. The
 * preview child keeps no state of its own: painting and clicks go back to the dialog, whose
 * selected index and layout decide what is drawn. Edits change the layout in memory, and a saving
 * data exchange writes it out.
 */
#include "addins/medialabel/labellayoutdlg.h"

#include <algorithm>

#include "addins/medialabel/labellayout.h"
#include "addins/medialabel/labelmakedlg.h"
#include "addins/medialabel/labelpropertydlg.h"
#include "addins/medialabel/labelsettingdlg.h"
#include "addins/medialabel/medialabelids.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/gdi.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"
#include "platform/win/window.h"

namespace Label {

namespace {

// Pixels between the window edge, the label and the buttons. Painting and hit testing both use
// (EDGE, EDGE) as the label's origin, so they must change together.
constexpr int EDGE = 15;
const COLORREF DATA_COLOUR = RGB(128, 128, 255);
const COLORREF SELECTED_COLOUR = RGB(255, 128, 128);

}  // namespace

// The paint DC belongs to the preview and not to the dialog, which marks the preview's own region
// as painted.
void CLabelPreview::OnPaint()
{
    CPaintDC dc(this);
    m_owner.paintLabel(dc);
}

// The point needs no conversion, because placePreview() puts the child at (0, 0) of the dialog's
// client area.
void CLabelPreview::OnLButtonDown(UINT flags, CPoint point)
{
    m_owner.OnLButtonDown(flags, point);
}

void CLabelPreview::OnLButtonDblClk(UINT flags, CPoint point)
{
    m_owner.OnLButtonDblClk(flags, point);
}

CLabelLayoutDlg::CLabelLayoutDlg(CWnd* parent) : CDialog(IDD_LABEL_LAYOUT, parent) {}

// Loading and saving the file are tied to the direction of the exchange: filling the dialog reads
// it, UpdateData(TRUE) writes it. A failed save is reported here and leaves the layout in memory
// as it was.
void CLabelLayoutDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_DISPLAY_SETTINGS, m_displaySettings);
    if (exchange->m_bSaveAndValidate) {
        if (!m_layout->Save(m_fileName))
            MessageBox(("レイアウトファイルを保存できませんでした。\n" + std::string(m_fileName.GetString())).c_str(),
                       "レイアウト", MB_OK | MB_ICONEXCLAMATION);
    } else {
        m_layout->Load(m_fileName);
    }
}

BOOL CLabelLayoutDlg::OnInitDialog()
{
    // The base call runs the filling exchange, so the control count below already reflects the
    // loaded file.
    CDialog::OnInitDialog();
    if (m_layout->GetControlCount() == 0) {
        MessageBox(layoutProblemMessage(m_fileName).c_str(), "レイアウト", MB_OK | MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    CRect client;
    GetClientRect(&client);
    m_preview.Create(AFX_WND_CLASS, "", WS_CHILD | WS_VISIBLE, client, this, 0xFFFF);
    sizeForLabel(true);
    // sizeForLabel() may have changed the client area, so it is measured again before the preview
    // is placed.
    CRect sized;
    GetClientRect(&sized);
    placePreview(sized.Width(), sized.Height());
    m_displaySettings.EnableWindow(FALSE);
    return TRUE;
}

CSize CLabelLayoutDlg::pixelsPerInch()
{
    CClientDC dc(this);
    return CSize(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

// Fits the window to the label. With a label of 400 x 300 pixels, a frame of 16 x 39 and buttons
// of 75 x 23, the height is 39 + 23 + 300 + 45 = 407, and the width of 446 is raised to 481 by the
// minimum below.
void CLabelLayoutDlg::sizeForLabel(bool centre)
{
    const CSize perInch = pixelsPerInch();
    CRect window, client, button;
    GetWindowRect(&window);
    GetClientRect(&client);
    GetDlgItem(IDC_SAVE)->GetWindowRect(&button);
    const int frameWidth = window.Width() - client.Width();
    const int frameHeight = window.Height() - client.Height();
    const CSize label = m_layout->GetSize();
    int width = frameWidth + pixels(perInch.cx, label.cx) + 2 * EDGE;
    int height = frameHeight + button.Height() + pixels(perInch.cy, label.cy) + 3 * EDGE;
    width = std::min(width, GetSystemMetrics(SM_CXSCREEN));
    height = std::min(height, GetSystemMetrics(SM_CYSCREEN));
    // Room for five buttons and six gaps of EDGE: (75 + 18) * 5 = 5 * 75 + 6 * 15 = 465. It comes
    // after the screen limit, so the button row wins over it.
    width = std::max(width, (button.Width() + 18) * 5 + frameWidth);
    SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
    if (centre)
        CenterWindow();
}

void CLabelLayoutDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // The buttons are laid out from right to left, starting with cancel. At a client width of 465
    // and buttons of 75, cancel spans 375 to 450 and the next one 285 to 360.
    int right = cx - EDGE;
    for (int id : {IDCANCEL, IDC_SAVE, IDC_PAGE_SETTINGS, IDC_DISPLAY_SETTINGS, IDC_PRINT}) {
        CWnd* button = GetDlgItem(id);
        // Sizing messages can arrive before the dialog's controls exist.
        if (!button)
            return;
        CRect rect;
        button->GetWindowRect(&rect);
        button->MoveWindow(right - rect.Width(), cy - EDGE - rect.Height(), rect.Width(), rect.Height());
        right -= rect.Width() + EDGE;
    }
    placePreview(cx, cy);
    Invalidate();
}

void CLabelLayoutDlg::placePreview(int cx, int cy)
{
    CWnd* save = GetDlgItem(IDC_SAVE);
    if (!m_preview.GetSafeHwnd() || !save)
        return;
    CRect button;
    save->GetWindowRect(&button);
    // The preview ends above the button row: a client height of 300 and buttons of 23 leave 257.
    // The lower bound of 0 keeps a very small window from giving a negative height.
    m_preview.MoveWindow(0, 0, cx, std::max(0, cy - button.Height() - EDGE - 5));
    m_preview.Invalidate();
}

void CLabelLayoutDlg::OnPaint()
{
    // Dialogs are not painted here; the preview child draws the label.
    CPaintDC dc(this);
}

void CLabelLayoutDlg::paintLabel(CDC& dc)
{
    if (!m_layout)
        return;
    const CSize perInch = pixelsPerInch();
    CRect client;
    GetClientRect(&client);
    const CSize label = m_layout->GetSize();
    // The white area stops short of the right and bottom client edges when the window is smaller
    // than the label.
    const CRect area(EDGE, EDGE, std::min(EDGE + pixels(perInch.cx, label.cx), client.right - EDGE),
                     std::min(EDGE + pixels(perInch.cy, label.cy), client.bottom - 36));
    dc.FillSolidRect(&area, GetSysColor(COLOR_WINDOW));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* previousPen = dc.SelectObject(&pen);
    // The file name alone decides whether the disc outline is drawn, in upper or lower case.
    if (cp932::toLower(m_fileName.GetString()).find("_cd.ini") != std::string::npos) {
        // The outer edge of a disc and its centre hole.
        CGdiObject* previousBrush = dc.SelectStockObject(NULL_BRUSH);
        const CPoint centre((area.left + area.right) / 2, (area.top + area.bottom) / 2);
        // Radii in the label's unit of a tenth of a millimetre: 590 is 59 mm. Each axis is
        // converted with its own resolution.
        for (int radius : {590, 205}) {
            const int rx = pixels(perInch.cx, radius), ry = pixels(perInch.cy, radius);
            const CRect circle(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry);
            dc.Ellipse(&circle);
        }
        dc.SelectObject(previousBrush);
    }
    m_layout->DrawLabel(dc, CPoint(EDGE, EDGE), perInch, m_selected, DATA_COLOUR, SELECTED_COLOUR);
    // The pen must leave the DC before its destructor deletes it.
    dc.SelectObject(previousPen);
}

void CLabelLayoutDlg::OnLButtonDown(UINT flags, CPoint point)
{
    const CSize perInch = pixelsPerInch();
    m_selected = -1;
    // The first control containing the point wins, so where controls overlap the lower index is
    // selected. A click beside them all clears the selection.
    for (int i = 0; i < m_layout->GetControlCount(); ++i) {
        const CRect rect = CLabelLayout::DeviceRect(m_layout->GetControl(i), CPoint(EDGE, EDGE), perInch);
        if (PtInRect(&rect, point)) {
            m_selected = i;
            break;
        }
    }
    m_displaySettings.EnableWindow(m_selected >= 0);
    Invalidate();
    m_preview.Invalidate();
    if (m_selected < 0)
        CDialog::OnLButtonDown(flags, point);
}

void CLabelLayoutDlg::OnLButtonDblClk(UINT, CPoint)
{
    // The first click of the pair has already set the selection through OnLButtonDown().
    OnDisplaySettings();
}

BOOL CLabelLayoutDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_DISPLAY_SETTINGS: OnDisplaySettings(); return TRUE;
    case IDC_PAGE_SETTINGS: OnPageSettings(); return TRUE;
    case IDC_PRINT: OnPrint(); return TRUE;
    case IDC_SAVE: OnSave(); return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

void CLabelLayoutDlg::OnDisplaySettings()
{
    if (m_selected < 0)
        return;
    // The property dialog edits a copy, so cancelling leaves the layout's control untouched.
    CLabelLayoutCtrl control = m_layout->GetControl(m_selected);
    CLabelPropertyDlg dialog(this);
    dialog.setControl(&control);
    if (dialog.DoModal() == IDOK)
        m_layout->SetControl(m_selected, control);
    m_preview.Invalidate();
}

void CLabelLayoutDlg::OnPageSettings()
{
    CLabelSettingDlg dialog(this);
    // This dialog writes straight into the layout on OK. The label size may then differ, so the
    // window is refitted without moving it.
    dialog.setLayout(m_layout);
    if (dialog.DoModal() == IDOK)
        sizeForLabel(false);
    m_preview.Invalidate();
}

void CLabelLayoutDlg::OnPrint()
{
    m_layout->Print();
}

void CLabelLayoutDlg::OnSave()
{
    UpdateData(TRUE);
}

}  // namespace Label
