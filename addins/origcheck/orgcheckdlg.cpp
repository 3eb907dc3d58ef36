/*
 * Shows the findings in a four-column grid and passes them on to a PDF or a comma-separated file.
 * The dialog holds a pointer it never frees, so setInfoManager has to come before the dialog opens
 * and the findings must outlive it. Opening binds the grid, sets up its columns and fills it; the
 * buttons then work from the findings themselves, not from the grid.
 */
#include "addins/origcheck/orgcheckdlg.h"

#include "addins/origcheck/orgcheckinfo.h"
#include "addins/origcheck/orgcheckprint.h"
#include "platform/mfc/cfiledialog.h"
#include "addins/origcheck/origcheckids.h"

namespace OrgCheck {

COrgCheckDlg::COrgCheckDlg(CWnd* parent) : CDialog(IDD_RESULTS, parent) {}

void COrgCheckDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_GRID, m_grid);
}

BOOL COrgCheckDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which ties m_grid to its control; initGrid and fillGrid
    // depend on that.
    CDialog::OnInitDialog();
    if (!m_findings)
        return FALSE;
    // With no findings there is nothing to print or write, so both buttons are greyed and the grid
    // shows its header row alone.
    if (m_findings->getCount() == 0) {
        for (int id : {IDC_PRINT, IDC_OUTPUT})
            GetDlgItem(id)->EnableWindow(FALSE);
    }
    initGrid();
    fillGrid();
    return TRUE;
}

void COrgCheckDlg::initGrid()
{
    m_grid.SetRows(1);
    m_grid.SetCols(4);
    m_grid.SetFixedCols(0);
    m_grid.SetColWidthMin(250);
    m_grid.SetRowHeightMin(250);
    m_grid.SetAllowBigSelection(false);
    m_grid.SetExtendLastCol(true);
    m_grid.SetWordWrap(true);
    m_grid.SetGridLinesFixed(13);
    m_grid.SetAllowUserResizing(3);
    m_grid.SetBackColorFixed(15335423);
    // Bars part the column titles, which stand in the order in which fillGrid joins the fields.
    m_grid.SetFormatString("ファイル名|ページ番号|禁則文字|ファイルパス");
}

void COrgCheckDlg::fillGrid()
{
    for (unsigned i = 0; i < m_findings->getCount(); ++i) {
        const OrgCheckInfo& item = *m_findings->getItem(i);
        // Tabs part the cells, and the current row count as index puts the new row after the last
        // one.
        m_grid.AddItem(item.name + "\t" + item.page + "\t" + item.character + "\t" + item.path, m_grid.GetRows());
    }
    // Sizing columns 0 to 3 comes last because the widths follow the rows already filled in.
    m_grid.AutoSize(0, 3);
}

void COrgCheckDlg::printGrid()
{
    // The printer is a PDF file here: the print dialog's place is taken by the choice of that file.
    CWnd* button = GetDlgItem(IDC_PRINT);
    button->EnableWindow(FALSE);
    CFileDialog dialog(FALSE, ".pdf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "PDFファイル (*.pdf)|*.pdf||", this);
    if (dialog.DoModal() == IDOK)
        printFindings(*m_findings, "オリジナルファイル禁則文字チェック", dialog.GetPathName().GetString());
    button->EnableWindow(TRUE);
}

BOOL COrgCheckDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_PRINT && m_findings) {
        printGrid();
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_OUTPUT && m_findings) {
        OrgCheckOutput(m_findings).output();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

}  // namespace OrgCheck
