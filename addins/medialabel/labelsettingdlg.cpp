/*
 * Edits the sheet settings of a layout through one data exchange. Filling reads the layout into
 * the members, and saving writes the fields back into the same layout object, so no copy shields
 * it after OK. The layout must be set before the dialog runs.
 */
#include "addins/medialabel/labelsettingdlg.h"

#include "addins/medialabel/labelddx.h"
#include "addins/medialabel/labellayout.h"
#include "addins/medialabel/medialabelids.h"

namespace Label {

CLabelSettingDlg::CLabelSettingDlg(CWnd* parent) : CDialog(IDD_LABEL_SETTING, parent) {}

void CLabelSettingDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    if (!exchange->m_bSaveAndValidate) {
        // The rectangle holds four separate margins, not corners, so its width and height mean
        // nothing. A margin of 50 is shown as 5.0 mm.
        const CRect margin = m_layout->GetMargin();
        m_top = margin.top * 0.1;
        m_bottom = margin.bottom * 0.1;
        m_left = margin.left * 0.1;
        m_right = margin.right * 0.1;
        m_rowSpace = m_layout->GetRowSpace() * 0.1;
        m_colSpace = m_layout->GetColSpace() * 0.1;
        m_width = m_layout->GetSize().cx * 0.1;
        m_height = m_layout->GetSize().cy * 0.1;
        m_cols = m_layout->GetCols();
        m_rows = m_layout->GetRows();
    }
    // The field ids are shared with the property dialog but mean other things here: 775 is the
    // bottom margin, there the left position.
    ddxMillimetres(exchange, IDC_FIELD_774, m_top);
    ddxMillimetres(exchange, IDC_FIELD_775, m_bottom);
    ddxMillimetres(exchange, IDC_FIELD_776, m_left);
    ddxMillimetres(exchange, IDC_FIELD_777, m_right);
    ddxNumber(exchange, IDC_FIELD_778, m_cols);
    ddxMillimetres(exchange, IDC_FIELD_779, m_rowSpace);
    ddxMillimetres(exchange, IDC_FIELD_780, m_colSpace);
    ddxMillimetres(exchange, IDC_FIELD_781, m_width);
    ddxMillimetres(exchange, IDC_FIELD_782, m_height);
    ddxNumber(exchange, IDC_FIELD_1000, m_rows);
    if (exchange->m_bSaveAndValidate) {
        // CRect takes left, top, right, bottom, which differs from the order of the fields.
        m_layout->SetMargin(CRect(tenths(m_left), tenths(m_top), tenths(m_right), tenths(m_bottom)));
        m_layout->SetRowSpace(tenths(m_rowSpace));
        m_layout->SetColSpace(tenths(m_colSpace));
        m_layout->SetSize(CSize(tenths(m_width), tenths(m_height)));
        m_layout->SetCols(m_cols);
        m_layout->SetRows(m_rows);
    }
}

}  // namespace Label
