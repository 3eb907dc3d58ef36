/*
 * Edits the position, size, text, font, alignment and border of one label control. The filling
 * exchange copies the control's values into the members and then into the fields, and the saving
 * exchange goes the opposite way. The control must be set before the dialog runs and is changed
 * directly. Lengths are tenths of a millimetre in the control and millimetres on screen.
 */
#include "addins/medialabel/labelpropertydlg.h"

#include "addins/medialabel/labelddx.h"
#include "addins/medialabel/medialabelids.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/gdi.h"
#include "platform/text/cp932.h"

namespace Label {

namespace {

// Raster faces are not scalable to the label's sizes.
constexpr DWORD RASTER_FONT = 0x0001;

// Called by EnumFontFamiliesEx() for each font; the last argument is the combo box. It takes
// scalable faces with a character set from SHIFTJIS_CHARSET (128) up and skips those starting with
// "@", the variants for vertical writing. Returning 1 keeps the enumeration going.
int addFace(const LOGFONT* font, const TEXTMETRIC* metrics, DWORD type, LPARAM list)
{
    const std::string face = font->lfFaceName;
    if ((type & RASTER_FONT) == 0 && metrics->tmCharSet >= 128 && !face.empty() && face[0] != '@') {
        auto* combo = reinterpret_cast<CComboBox*>(list);
        // The same face can be reported more than once, so it is looked up before it is added.
        if (combo->FindStringExact(-1, face.c_str()) < 0)
            combo->AddString(face.c_str());
    }
    return 1;
}

}  // namespace

CLabelPropertyDlg::CLabelPropertyDlg(CWnd* parent) : CDialog(IDD_LABEL_PROPERTY, parent) {}

BOOL CLabelPropertyDlg::OnInitDialog()
{
    // The alignments are there before the data exchange selects one.
    for (const char* alignment : {"左寄せ", "中央寄せ", "右寄せ"})
        GetDlgItem(IDC_ALIGNMENT)->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(alignment));
    return CDialog::OnInitDialog();
}

void CLabelPropertyDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FIELD_779, m_nameEdit);
    DDX_Control(exchange, IDC_FONT, m_fontList);
    const bool filling = !exchange->m_bSaveAndValidate;
    if (filling) {
        const CRect rect = m_control->GetRect();
        // A stored 125 appears as 12.5.
        m_top = rect.top * 0.1;
        m_left = rect.left * 0.1;
        m_height = (rect.bottom - rect.top) * 0.1;
        m_width = (rect.right - rect.left) * 0.1;
        // A control without text of its own shows its name instead.
        m_name = m_control->GetText().IsEmpty() ? m_control->GetName() : m_control->GetText();
        m_fontSize = m_control->GetFontSize();
        m_border = m_control->GetBorder();
        const int format = m_control->GetFormat();
        // The format doubles as the index in the alignment list; values other than 1 and 2 fall
        // back to 0, left.
        m_alignment = format == 1 || format == 2 ? format : 0;
    }
    ddxMillimetres(exchange, IDC_FIELD_774, m_top);
    ddxMillimetres(exchange, IDC_FIELD_775, m_left);
    ddxMillimetres(exchange, IDC_FIELD_776, m_height);
    ddxMillimetres(exchange, IDC_FIELD_777, m_width);
    ddxNumber(exchange, IDC_FIELD_778, m_fontSize);
    ddxComboIndex(exchange, IDC_ALIGNMENT, m_alignment);
    DDX_Check(exchange, IDC_BORDER, m_border);
    DDX_Text(exchange, IDC_FIELD_779, m_name);
    if (filling) {
        m_nameEdit.EnableWindow(m_control->GetType() != CLabelLayoutCtrl::FixedText);
        fillFonts();
        return;
    }
    // Entering the control's own name, in whatever case, stores an empty text, so the name keeps
    // standing in for it.
    m_control->SetText(cp932::equalsNoCase(m_name.GetString(), m_control->GetName().GetString()) ? CString() : m_name);
    const int left = tenths(m_left), top = tenths(m_top);
    // The right edge is converted from the sum, not from two rounded parts: left 10.0 and width
    // 25.5 give 355.
    m_control->SetRect(CRect(left, top, tenths(m_left + m_width), tenths(m_top + m_height)));
    m_control->SetFontSize(m_fontSize);
    const int font = m_fontList.GetCurSel();
    // Without a selection the control keeps its font.
    if (font >= 0) {
        CString face;
        m_fontList.GetLBText(font, face);
        m_control->SetFont(face);
    }
    m_control->SetBorder(m_border);
    m_control->SetFormat(m_alignment < 0 ? 0 : m_alignment);
}

void CLabelPropertyDlg::fillFonts()
{
    m_fontList.ResetContent();
    CClientDC dc(this);
    LOGFONT wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    EnumFontFamiliesEx(dc.GetSafeHdc(), &wanted, addFace, reinterpret_cast<LPARAM>(&m_fontList), 0);
    // The Japanese faces of stored layouts stand for fonts of their own here: keep the control's.
    const CString current = m_control->GetFont();
    int item = m_fontList.FindStringExact(-1, current.GetString());
    if (item < 0)
        item = m_fontList.AddString(current.GetString());
    m_fontList.SetCurSel(item);
}

}  // namespace Label
