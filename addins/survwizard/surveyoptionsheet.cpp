/*
 * Builds the wizard window, reports its buttons to the main window and draws the header texts.
 * Back, Next and Cancel stop at the notification, so turning the page or closing is left to
 * whoever handles it, while Help and Finish also run the standard handling. The close box takes
 * the way of the Cancel button, and Escape is swallowed. Painting reads the two header texts,
 * splits each into at most two lines and places them above the divider.
 */
#include "addins/survwizard/surveyoptionsheet.h"

#include "addins/survwizard/survwizardids.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cgrid.h"

using namespace SurveyOp01;

CSurveyOptionSheet::CSurveyOptionSheet(UINT captionId, CWnd* parent, UINT selectPage, HBITMAP watermark,
                                       HPALETTE palette, HBITMAP header)
    : CPropertySheetEx(captionId, parent, selectPage, watermark, palette, header)
{
    // The style has to be set before the window is created from m_psh. The order of the AddPage
    // calls fixes the page indices, and getActiveGrid relies on 2 and 6 being the pages with a
    // grid.
    m_psh.dwFlags |= PSH_WIZARD97;
    AddPage(&m_page0);
    AddPage(&m_page1);
    AddPage(&m_page2);
    AddPage(&m_page3);
    AddPage(&m_page4);
    AddPage(&m_page5);
    AddPage(&m_page6);
    AddPage(&m_page7);
    AddPage(&m_page8);
}

CSurveyOptionSheet::~CSurveyOptionSheet() = default;

// Returns the number of lines: 0 for an empty text, 1 without a mark, 2 with one. Only the first
// mark splits, so later ones stay in the second line, and a text ending in the mark returns 2 with
// an empty second line.
int CSurveyOptionSheet::splitHeaderText(std::string text, std::string& first, std::string& second)
{
    first.clear();
    second.clear();
    if (text.empty())
        return 0;
    const std::size_t mark = text.find("\\n");
    if (mark == std::string::npos) {
        first = text;
        return 1;
    }
    first = text.substr(0, mark);
    second = text.substr(mark + 2);
    return 2;
}

CGrid* CSurveyOptionSheet::getActiveGrid()
{
    switch (GetActiveIndex()) {
    case 2:
        // A page that has no window yet has no grid to work on, so null is returned for it.
        return m_page2.m_hWnd ? &m_page2.grid() : nullptr;
    case 6:
        return m_page6.m_hWnd ? &m_page6.grid() : nullptr;
    default:
        return nullptr;
    }
}

BOOL CSurveyOptionSheet::OnInitDialog()
{
    const BOOL result = CPropertySheetEx::OnInitDialog();
    // The base call comes first, as the handler of SHEET_INIT measures and moves the sheet's
    // buttons.
    sendToMainWindow(SHEET_INIT);
    if (CWnd* back = GetDlgItem(ID_WIZBACK))
        back->SetWindowText("< 戻る");
    if (CWnd* next = GetDlgItem(ID_WIZNEXT))
        next->SetWindowText("次へ >");
    return result;
}

BOOL CSurveyOptionSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    // Returning without the base call keeps the standard sheet from turning the page itself; the
    // observer posts the page change once the model has chosen the page.
    case ID_WIZBACK:
        sendToMainWindow(SHEET_BACK);
        return TRUE;
    case ID_WIZNEXT:
        sendToMainWindow(SHEET_NEXT);
        return TRUE;
    case IDCANCEL:
        sendToMainWindow(SHEET_CANCEL);
        return TRUE;
    case IDHELP:
    case IDC_ICON_HELP:
        sendToMainWindow(SHEET_HELP);
        return CPropertySheetEx::OnCommand(wParam, lParam);
    // The notification goes out before the base call, which ends the sheet.
    case ID_WIZFINISH:
        sendToMainWindow(SHEET_FINISH);
        return CPropertySheetEx::OnCommand(wParam, lParam);
    default:
        return CPropertySheetEx::OnCommand(wParam, lParam);
    }
}

BOOL CSurveyOptionSheet::PreTranslateMessage(MSG* message)
{
    // Without this, Escape would act as Cancel in the dialog.
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
        return TRUE;
    return CPropertySheetEx::PreTranslateMessage(message);
}

void CSurveyOptionSheet::OnSysCommand(UINT id, LPARAM lParam)
{
    // Windows uses the low four bits of the id internally, so they are masked off before
    // comparing. Sending IDCANCEL gives the close box the same question about changes as the
    // button.
    if ((id & 0xFFF0) == SC_CLOSE) {
        SendMessage(WM_COMMAND, IDCANCEL);
        return;
    }
    CPropertySheetEx::OnSysCommand(id, lParam);
}

void CSurveyOptionSheet::OnPaint()
{
    CPropertySheetEx::OnPaint();
    CPropertyPageEx* page = GetActivePage();
    if (!page || (page->m_psp.dwFlags & PSP_HIDEHEADER))
        return;
    CPaintDC dc(this);
    // Both fonts are made once, at the first paint that shows a header, and from the same
    // description, so title and subtitle have the same size and weight.
    if (!m_titleFont.m_hObject) {
        LOGFONT font{};
        if (CFont* own = GetFont())
            own->GetLogFont(&font);
        // Turns 10 points into pixels, with 36 added for rounding: at 96 dots per inch (960 + 36)
        // / 72 gives 13. The minus sign asks for character height rather than cell height.
        font.lfHeight = -((10 * dc.GetDeviceCaps(LOGPIXELSY) + 36) / 72);
        font.lfWeight = 700;
        m_titleFont.CreateFontIndirect(&font);
        m_subTitleFont.CreateFontIndirect(&font);
    }
    CWnd* divider = GetDlgItem(IDC_WIZ_HEADER_DIVIDER);
    if (!divider)
        return;
    RECT line;
    divider->GetWindowRect(&line);
    ScreenToClient(&line);
    // The divider's top edge in client coordinates is the height of the header area, and the
    // positions below are derived from it.
    const int h = line.top;
    std::string title1, title2, sub1, sub2;
    const int t = splitHeaderText(m_title, title1, title2);
    const int s = splitHeaderText(m_subTitle, sub1, sub2);
    LOGFONT font{};
    m_titleFont.GetLogFont(&font);
    const int ht = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    const int hs = ht;
    int yt = 0;
    int ys = 0;
    // With h = 60 and ht = 13, one title line and a subtitle start at 15 - 6 = 9 and 30. Two title
    // lines start at 2, with the subtitle again at 30. A subtitle alone is centred: one line
    // starts at 30 - 6 = 24, two at 30 - 13 = 17.
    if (t == 0)
        ys = s == 1 ? h / 2 - hs / 2 : h / 2 - hs;
    else if (t == 1)
        s == 0 ? yt = h / 2 - ht / 2 : (yt = h / 4 - ht / 2, ys = h / 2);
    else
        s == 0 ? yt = h / 2 - ht : (yt = 2, ys = h / 2);
    dc.SetBkMode(TRANSPARENT);
    CFont* previous = dc.SelectObject(&m_titleFont);
    if (t > 0) {
        dc.TextOut(10, yt, title1.c_str(), static_cast<int>(title1.size()));
        if (!title2.empty())
            dc.TextOut(10, yt + ht, title2.c_str(), static_cast<int>(title2.size()));
    }
    dc.SelectObject(&m_subTitleFont);
    if (s > 0) {
        dc.TextOut(10, ys, sub1.c_str(), static_cast<int>(sub1.size()));
        if (!sub2.empty())
            dc.TextOut(10, ys + hs, sub2.c_str(), static_cast<int>(sub2.size()));
    }
    // The earlier font goes back so that the member font is no longer selected when the device
    // context is released.
    dc.SelectObject(previous);
}
