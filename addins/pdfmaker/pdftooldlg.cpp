#include "addins/pdfmaker/pdftooldlg.h"

#include <vector>

#include "addins/pdfmaker/pdfjoin.h"
#include "addins/pdfmaker/pdfmakerids.h"
#include "core/runtime/msgloader.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"

namespace pdfmaker {

namespace {

// Double-byte characters whose second Shift-JIS byte is the backslash's code.
const char* const BACKSLASH_TRAIL =
    "―ソЫ噂浬欺圭構蚕十申曾箪貼能表暴予禄兔喀媾彌拿杤歃濬畚秉綵臀藹觸軆鐔饅鷭";

std::string loadString(unsigned id)
{
    std::string text;
    brisco::MsgLoader(AfxGetResourceHandle()).loadMsg(id, text);
    return text;
}

}  // namespace

CPDFtoolDlg::CPDFtoolDlg(CWnd* parent) : CDialog(IDD_PDFTOOL, parent) {}

void CPDFtoolDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FILES, m_files);
    DDX_Control(exchange, IDC_CONVERT, m_convert);
    DDX_Control(exchange, IDC_JOIN, m_join);
    DDX_Control(exchange, IDC_PROGRESS, m_progress);
}

BOOL CPDFtoolDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_files.InsertColumn(CFileDropListCtrl::NAME, "名前", LVCFMT_LEFT, 120);
    m_files.InsertColumn(CFileDropListCtrl::SIZE, "サイズ", LVCFMT_RIGHT, 70);
    m_files.InsertColumn(CFileDropListCtrl::PATH, "パス", LVCFMT_LEFT, 150);
    m_files.InsertColumn(CFileDropListCtrl::DATE, "更新日", LVCFMT_LEFT, 120);
    m_files.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_files.DragAcceptFiles(TRUE);
    m_progress.SetPos(0);
    m_continue = true;
    SetWindowText(loadString(IDS_TITLE).c_str());
    SetDlgItemText(IDC_COUNT, "0");
    SetDlgItemText(IDC_SIZE, "0");
    GetDlgItem(IDC_EXECUTE)->EnableWindow(FALSE);
    GetDlgItem(IDC_BROWSE)->EnableWindow(FALSE);
    return TRUE;
}

BOOL CPDFtoolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned id = LOWORD(wParam);
    switch (id) {
    case IDC_EXECUTE: OnExecute(); return TRUE;
    case IDC_BROWSE: OnBrowseTarget(); return TRUE;
    case IDC_CONVERT:
    case IDC_JOIN:
        updateExecute();
        GetDlgItem(IDC_BROWSE)->EnableWindow(m_join.GetCheck() == BST_CHECKED);
        return TRUE;
    case IDC_CLOSE: EndDialog(IDCANCEL); return TRUE;
    case IDC_FILES:
        if (HIWORD(wParam) == CFileDropListCtrl::ROWS_DROPPED)
            updateCounts();
        return TRUE;
    case ID_ADD_FILES: OnAddFiles(); return TRUE;
    case ID_DELETE_FILES: OnDeleteFiles(); return TRUE;
    case ID_MOVE_UP: OnMoveUp(); return TRUE;
    case ID_MOVE_DOWN: OnMoveDown(); return TRUE;
    case ID_NEW_LIST: OnNewList(); return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

BOOL CPDFtoolDlg::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_DELETE) {
        OnDeleteFiles();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(message);
}

void CPDFtoolDlg::showMessage(unsigned stringId, UINT icon)
{
    MessageBox(loadString(stringId).c_str(), loadString(IDS_TITLE).c_str(), MB_OK | icon);
}

void CPDFtoolDlg::updateExecute()
{
    const bool mode = m_convert.GetCheck() == BST_CHECKED || m_join.GetCheck() == BST_CHECKED;
    GetDlgItem(IDC_EXECUTE)->EnableWindow(mode && m_files.GetItemCount() > 0);
}

int CPDFtoolDlg::selectedRow() const
{
    return m_files.GetNextItem(-1, LVNI_SELECTED);
}

void CPDFtoolDlg::selectRow(int row)
{
    if (row >= 0)
        m_files.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

std::string CPDFtoolDlg::unconvertibleCharacter(const std::string& name)
{
    for (std::string_view character : cp932::characters(BACKSLASH_TRAIL)) {
        if (name.find(character) != std::string::npos)
            return std::string(character);
    }
    for (const char* bracket : {"(", ")"}) {
        if (name.find(bracket) != std::string::npos)
            return bracket;
    }
    return {};
}

std::string CPDFtoolDlg::extensionOf(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    const std::string::size_type slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return cp932::toUpper(path.substr(dot));
}

void CPDFtoolDlg::updateCounts()
{
    const int count = m_files.GetItemCount();
    if (count == 0) {
        SetDlgItemText(IDC_COUNT, "0");
        SetDlgItemText(IDC_SIZE, "0");
    } else {
        long long total = 0;
        for (int i = 0; i < count; ++i)
            total += std::atoll(m_files.GetItemText(i, CFileDropListCtrl::SIZE).GetString());
        SetDlgItemText(IDC_COUNT, std::to_string(count).c_str());
        SetDlgItemText(IDC_SIZE, (std::to_string(total) + " KB").c_str());
    }
    updateExecute();
}

void CPDFtoolDlg::OnAddFiles()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY, "全てのﾌｧｲﾙ (*.*)|*.*||", this);
    const std::string title = loadString(IDS_ADD_TITLE);
    dialog.m_ofn.lpstrTitle = title.c_str();
    if (dialog.DoModal() != IDOK)
        return;
    for (POSITION position = dialog.GetStartPosition(); position;)
        m_files.insertPathItem(dialog.GetNextPathName(position).GetString(), false);
    updateCounts();
}

void CPDFtoolDlg::OnDeleteFiles()
{
    const int first = selectedRow();
    if (!m_continue || first < 0)
        return;
    for (int row = selectedRow(); row >= 0; row = selectedRow())
        m_files.DeleteItem(row);
    const int count = m_files.GetItemCount();
    selectRow(first < count ? first : count - 1);
    updateCounts();
}

void CPDFtoolDlg::OnMoveUp()
{
    const int row = selectedRow();
    if (row <= 0)
        return;
    const CFileDropListCtrl::Row texts = m_files.rowAt(row);
    m_files.DeleteItem(row);
    selectRow(m_files.insertRow(row - 1, texts));
}

void CPDFtoolDlg::OnMoveDown()
{
    const int row = selectedRow();
    if (row < 0 || row + 1 >= m_files.GetItemCount())
        return;
    const CFileDropListCtrl::Row texts = m_files.rowAt(row);
    m_files.DeleteItem(row);
    selectRow(m_files.insertRow(row + 1, texts));
}

void CPDFtoolDlg::OnNewList()
{
    m_files.DeleteAllItems();
    m_convert.SetCheck(BST_UNCHECKED);
    m_join.SetCheck(BST_UNCHECKED);
    updateCounts();
}

BOOL CPDFtoolDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && static_cast<int>(header->idFrom) == IDC_FILES && header->code == LVN_COLUMNCLICK) {
        OnColumnClick(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem);
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

namespace {

// The key of a row's text by column: names and paths as bytes, sizes by their number,
// dates as yymmdd with the years 00 to 09 after 90 to 99.
long long numericKey(int column, const std::string& text)
{
    if (column == CFileDropListCtrl::SIZE)
        return std::atoll(text.c_str());
    std::string digits;
    for (char ch : text)
        if (ch != '/')
            digits += ch;
    if (!digits.empty() && digits[0] == '0')
        digits = "1" + digits;
    return std::atoll(digits.c_str());
}

bool outOfOrder(int column, const std::string& a, const std::string& b, bool ascending)
{
    if (a.empty() || b.empty())
        return false;
    if (column == CFileDropListCtrl::NAME || column == CFileDropListCtrl::PATH)
        return ascending ? a > b : a < b;
    const long long x = numericKey(column, a);
    const long long y = numericKey(column, b);
    return ascending ? x > y : x < y;
}

}  // namespace

void CPDFtoolDlg::OnColumnClick(int column)
{
    if (column < 0 || column > 3)
        return;
    const int count = m_files.GetItemCount();
    const bool ascending = m_ascending[column] == 1;
    auto moveDown = [this](int row) {
        const CFileDropListCtrl::Row texts = m_files.rowAt(row);
        m_files.insertRow(row + 2, texts);
        m_files.DeleteItem(row);
    };
    if (count == 2) {
        moveDown(0);
    } else {
        for (int pass = 0; pass < count - 1; ++pass) {
            for (int row = 0; row < count - 1 - pass; ++row) {
                if (outOfOrder(column, m_files.GetItemText(row, column).GetString(),
                               m_files.GetItemText(row + 1, column).GetString(), ascending))
                    moveDown(row);
            }
        }
    }
    m_ascending[column] = ascending ? 0 : 1;
}

void CPDFtoolDlg::OnBrowseTarget()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "PDFﾌｧｲﾙ (*.pdf)|*.pdf|", this);
    const std::string title = loadString(IDS_TARGET_TITLE);
    dialog.m_ofn.lpstrTitle = title.c_str();
    if (dialog.DoModal() != IDOK)
        return;
    std::string path = dialog.GetPathName().GetString();
    if (extensionOf(path).empty())
        path += ".pdf";
    SetDlgItemText(IDC_TARGET, path.c_str());
}

bool CPDFtoolDlg::setDefaultPrinter(const std::string&, std::string& message)
{
    // No PDF printer driver is installed on this machine; conversion cannot start.
    message = loadString(IDS_NO_PRINTER);
    return false;
}

bool CPDFtoolDlg::joinFiles()
{
    CString target;
    GetDlgItemText(IDC_TARGET, target);
    std::vector<std::string> inputs;
    for (int i = 0; i < m_files.GetItemCount(); ++i)
        inputs.push_back(m_files.GetItemText(i, CFileDropListCtrl::PATH).GetString());
    m_progress.SetRange32(0, static_cast<int>(inputs.size()));
    const JoinResult result = joinPdfFiles(inputs, target.GetString());
    if (!result.joined) {
        if (!result.unreadable.empty())
            MessageBox((loadString(IDS_OPEN_FAILED) + "\n" + result.unreadable).c_str(), loadString(IDS_TITLE).c_str(),
                       MB_OK | MB_ICONWARNING);
        else
            showMessage(IDS_JOIN_FAILED, MB_ICONWARNING);
        m_progress.SetPos(0);
        return false;
    }
    m_progress.SetPos(static_cast<int>(inputs.size()));
    return true;
}

void CPDFtoolDlg::OnExecute()
{
    const int count = m_files.GetItemCount();
    const bool convert = m_convert.GetCheck() == BST_CHECKED;
    const bool join = m_join.GetCheck() == BST_CHECKED;
    if (convert) {
        for (int i = 0; i < count; ++i) {
            const std::string name = m_files.GetItemText(i, CFileDropListCtrl::NAME).GetString();
            const std::string character = unconvertibleCharacter(name);
            if (!character.empty()) {
                const std::string text = "「" + name + "」に含まれる「" + character
                                         + "」は、PDFファイルに正しく変換できません。\nファイル名を変えて下さい。";
                MessageBox(text.c_str(), loadString(IDS_TITLE).c_str(), MB_OK | MB_ICONWARNING);
                return;
            }
        }
    }
    GetDlgItem(IDC_EXECUTE)->EnableWindow(FALSE);
    CString target;
    GetDlgItemText(IDC_TARGET, target);
    if (count == 0) {
        showMessage(IDS_NO_FILES, MB_ICONWARNING);
    } else if (join && target.IsEmpty()) {
        showMessage(IDS_NO_TARGET, MB_ICONINFORMATION);
    } else if (convert) {
        std::string message;
        if (!setDefaultPrinter("Acrobat Distiller", message))
            MessageBox(message.c_str(), loadString(IDS_TITLE).c_str(), MB_OK | MB_ICONWARNING);
    } else if (join) {
        if (joinFiles() && m_continue)
            showMessage(IDS_JOINED, MB_ICONINFORMATION);
    }
    m_continue = true;
    m_progress.SetPos(0);
    GetDlgItem(IDC_EXECUTE)->EnableWindow(TRUE);
}

}  // namespace pdfmaker
