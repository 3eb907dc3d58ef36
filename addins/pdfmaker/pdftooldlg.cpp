/*
 * Runs the tool's window: an ordered list of files that Execute prints to PDF, joins into one
 * target, or both in that order. The list rows are the only record of the files, so moving or
 * sorting them changes the join order, and a run reads names and paths back from the cells.
 * OnCommand and OnNotify route buttons, keys and list events to the handlers, which also switch
 * the Execute and move buttons. During a run m_continue tells the steps whether to go on;
 * OnExecute sets it again at the end.
 */
#include "addins/pdfmaker/pdftooldlg.h"

#include <QStandardPaths>
#include <chrono>
#include <filesystem>
#include <vector>

#include "addins/pdfmaker/aboutdlg.h"
#include "addins/pdfmaker/pdfjoin.h"
#include "addins/pdfmaker/pdfmakerids.h"
#include "core/runtime/msgloader.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cmenu.h"
#include "platform/text/cp932.h"
#include "platform/win/accelerator.h"
#include "platform/win/kernel.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/profile.h"
#include "platform/win/shell.h"

namespace pdfmaker {

namespace {

// Double-byte characters whose second Shift-JIS byte is the backslash's code.
const char* const BACKSLASH_TRAIL =
    "―ソЫ噂浬欺圭構蚕十申曾箪貼能表暴予禄兔喀媾彌拿杤歃濬畚秉綵臀藹觸軆鐔饅鷭";

// Reads from the module behind the current resource handle, so it finds this add-in's strings only
// while that handle is set, as action() does around the dialog.
std::string loadString(unsigned id)
{
    std::string text;
    brisco::MsgLoader(AfxGetResourceHandle()).loadMsg(id, text);
    return text;
}

}  // namespace

CPDFtoolDlg::CPDFtoolDlg(CWnd* parent) : CDialog(IDD_PDFTOOL, parent) {}

CPDFtoolDlg::~CPDFtoolDlg()
{
    if (m_hIcon)
        DestroyIcon(m_hIcon);
    if (m_accelerator)
        DestroyAcceleratorTable(m_accelerator);
}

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
    // Has to come first: the base class runs DoDataExchange, which attaches the list, check boxes
    // and progress bar to the windows that the calls below need.
    CDialog::OnInitDialog();
    m_accelerator = LoadAccelerators(AfxGetResourceHandle(), IDR_ACCELERATOR);
    const std::string about = loadString(IDS_ABOUTBOX);
    if (CMenu* menu = GetSystemMenu(FALSE); menu && !about.empty()) {
        menu->AppendMenu(MF_SEPARATOR);
        menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about.c_str());
    }
    m_hIcon = LoadIcon(AfxGetResourceHandle(), IDR_MAINFRAME);
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    // A dialog does not lay out control bars as a frame window does, so the bar is placed by hand.
    // If it cannot be created the dialog still opens, and enableMoves then does nothing.
    if (m_toolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP) && m_toolBar.LoadToolBar(IDR_TOOLBAR)) {
        m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS);
        m_toolBar.MoveWindow(0, 0, 1000, 25);
    }
    enableMoves(false, false);
    m_files.InsertColumn(CFileDropListCtrl::NAME, "名前", LVCFMT_LEFT, 120);
    m_files.InsertColumn(CFileDropListCtrl::SIZE, "サイズ", LVCFMT_RIGHT, 70);
    m_files.InsertColumn(CFileDropListCtrl::PATH, "パス", LVCFMT_LEFT, 150);
    m_files.InsertColumn(CFileDropListCtrl::DATE, "更新日", LVCFMT_LEFT, 120);
    m_files.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_files.DragAcceptFiles(TRUE);
    m_progress.SetPos(0);
    m_continue = true;
    readWaitTime();
    SetWindowText(loadString(IDS_TITLE).c_str());
    SetDlgItemText(IDC_COUNT, "0");
    SetDlgItemText(IDC_SIZE, "0");
    GetDlgItem(IDC_EXECUTE)->EnableWindow(FALSE);
    GetDlgItem(IDC_BROWSE)->EnableWindow(FALSE);
    GetDlgItem(IDC_TARGET)->EnableWindow(FALSE);
    return TRUE;
}

void CPDFtoolDlg::OnSysCommand(UINT id, LPARAM lParam)
{
    // Windows uses the low four bits of a system command id for itself, so they are dropped before
    // comparing: 0x10 to 0x1F all count as the version item (16 = 0x10).
    if ((id & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about;
        about.DoModal();
        return;
    }
    CDialog::OnSysCommand(id, lParam);
}

void CPDFtoolDlg::enableMoves(bool up, bool down)
{
    if (!m_toolBar.GetSafeHwnd())
        return;
    m_toolBar.GetToolBarCtrl().EnableButton(ID_MOVE_UP, up);
    m_toolBar.GetToolBarCtrl().EnableButton(ID_MOVE_DOWN, down);
}

BOOL CPDFtoolDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const unsigned id = LOWORD(wParam);
    switch (id) {
    case IDC_EXECUTE: OnExecute(); return TRUE;
    case IDC_BROWSE: OnBrowseTarget(); return TRUE;
    // The boxes are automatic check boxes: they have already changed when the click arrives, so
    // GetCheck gives the new state.
    case IDC_CONVERT:
    case IDC_JOIN:
        updateExecute();
        // The target is typed or chosen while the files are to be joined.
        GetDlgItem(IDC_BROWSE)->EnableWindow(m_join.GetCheck() == BST_CHECKED);
        GetDlgItem(IDC_TARGET)->EnableWindow(m_join.GetCheck() == BST_CHECKED);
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
    // The accelerator table is tried before the dialog's own key handling. A key it translates
    // comes back as a command to OnCommand, Delete as ID_DELETE_FILES, and must not be processed a
    // second time here.
    if (m_accelerator && TranslateAccelerator(m_hWnd, m_accelerator, message))
        return TRUE;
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

// Tries the table's characters in the table's order and the brackets last, so the answer is not
// always the leftmost one in the name: "表能.doc" gives 能, and "(表).doc" gives 表. Whole characters
// are searched for, not single bytes.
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

// Only the last dot ends the title: "/docs/plan.v2.doc" gives "plan.v2". Both slash kinds count as
// folder separators.
std::string CPDFtoolDlg::fileTitleOf(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string CPDFtoolDlg::extensionOf(const std::string& path)
{
    const std::string::size_type dot = path.rfind('.');
    const std::string::size_type slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a folder: "/a.b/c" has its dot at 2 and its slash at
    // 4, so there is no extension.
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
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY, "全てのファイル (*.*)|*.*||", this);
    const std::string title = loadString(IDS_ADD_TITLE);
    // The structure holds only the pointer, so the title string has to live until DoModal returns.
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
    // Asks for the selection anew after each deletion because the rows below move up. With rows 1
    // and 3 of five selected, 1 goes, the other is then found at 2, and three rows stay. Row 1 is
    // selected next, or the last row if the list became shorter than that; in an empty list the
    // index is -1, which selectRow ignores.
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
    // The copy goes in above first, which pushes the original down by one. For row 3 the copy
    // lands at 2 and the original moves to 4, so row + 1 is deleted.
    const int copy = m_files.insertRow(row - 1, texts);
    m_files.DeleteItem(row + 1);
    selectRow(copy);
    enableMoves(copy > 0, true);
}

void CPDFtoolDlg::OnMoveDown()
{
    const int row = selectedRow();
    if (row < 0 || row + 1 >= m_files.GetItemCount())
        return;
    const CFileDropListCtrl::Row texts = m_files.rowAt(row);
    // Inserting two further down leaves the original at its index. For row 1 the copy goes in at
    // 3, and once row 1 is deleted it stands at 2.
    m_files.insertRow(row + 2, texts);
    m_files.DeleteItem(row);
    const int copy = row + 1;
    selectRow(copy);
    enableMoves(true, copy + 1 < m_files.GetItemCount());
}

void CPDFtoolDlg::OnNewList()
{
    // The counts are not reset here: the list's LVN_DELETEALLITEMS notification does that in
    // OnNotify and disables Execute.
    m_files.DeleteAllItems();
    m_convert.SetCheck(BST_UNCHECKED);
    m_join.SetCheck(BST_UNCHECKED);
}

BOOL CPDFtoolDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header || static_cast<int>(header->idFrom) != IDC_FILES)
        return CDialog::OnNotify(wParam, lParam, result);
    switch (header->code) {
    case LVN_COLUMNCLICK: OnColumnClick(reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem); break;
    case NM_CLICK: onListClick(); break;
    case LVN_INSERTITEM:
        if (m_convert.GetCheck() == BST_CHECKED || m_join.GetCheck() == BST_CHECKED)
            GetDlgItem(IDC_EXECUTE)->EnableWindow(TRUE);
        // A new row is not a selection, so both moves go off. OnMoveUp and OnMoveDown insert a row
        // too, which is why they call enableMoves as their last step.
        enableMoves(false, false);
        break;
    case LVN_DELETEITEM:
        // The notification comes before the row is gone, so a count of 2 means that one row will
        // stay and nothing is left to move.
        if (m_files.GetItemCount() == 2)
            enableMoves(false, false);
        break;
    case LVN_DELETEALLITEMS:
        GetDlgItem(IDC_EXECUTE)->EnableWindow(FALSE);
        SetDlgItemText(IDC_COUNT, "0");
        SetDlgItemText(IDC_SIZE, "0KB");
        break;
    default: return CDialog::OnNotify(wParam, lParam, result);
    }
    *result = 0;
    return TRUE;
}

void CPDFtoolDlg::onListClick()
{
    const int row = selectedRow();
    const int count = m_files.GetItemCount();
    if (row < 0 || count == 1)
        enableMoves(false, false);
    else
        enableMoves(row > 0, row + 1 < count);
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
    // "99/12/31" becomes 991231, while "05/03/12" becomes 050312 and with the leading 1 gives
    // 1050312, which sorts after it.
    if (!digits.empty() && digits[0] == '0')
        digits = "1" + digits;
    return std::atoll(digits.c_str());
}

bool outOfOrder(int column, const std::string& a, const std::string& b, bool ascending)
{
    // A pair with an empty cell is left as it stands, in both directions. The comparisons below
    // are strict, so rows with equal keys keep their order as well.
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
    // Swaps a row with the next one: the copy goes in behind the neighbour, then the original is
    // deleted. For row 0 the copy enters at 2 and ends at 1. The caller must make sure that row +
    // 1 exists.
    auto moveDown = [this](int row) {
        const CFileDropListCtrl::Row texts = m_files.rowAt(row);
        m_files.insertRow(row + 2, texts);
        m_files.DeleteItem(row);
    };
    if (count == 2) {
        moveDown(0);
    } else {
        // A bubble sort on the rows themselves: each pass carries one row to the end of its range,
        // so the next compares one pair fewer. Four rows take 3, 2 and 1 comparisons.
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

// Trims blanks, adds the extension and writes the result back into the field. The writing back
// matters: joinFiles and joinConvertedFiles read the field again instead of taking the returned
// path. "  /out/all " has its text at 2 to 9, 8 characters, and becomes "/out/all.pdf". A path
// ending in a slash gets no extension.
std::string CPDFtoolDlg::completedTarget()
{
    CString typed;
    GetDlgItemText(IDC_TARGET, typed);
    std::string path = typed.GetString();
    const std::size_t first = path.find_first_not_of(" \t");
    path = first == std::string::npos ? std::string() : path.substr(first, path.find_last_not_of(" \t") - first + 1);
    if (!path.empty() && path.back() != '/' && extensionOf(path).empty())
        path += ".pdf";
    if (path != typed.GetString())
        SetDlgItemText(IDC_TARGET, path.c_str());
    return path;
}

void CPDFtoolDlg::OnBrowseTarget()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "PDFファイル (*.pdf)|*.pdf|", this);
    const std::string title = loadString(IDS_TARGET_TITLE);
    dialog.m_ofn.lpstrTitle = title.c_str();
    if (dialog.DoModal() != IDOK)
        return;
    std::string path = dialog.GetPathName().GetString();
    if (extensionOf(path).empty())
        path += ".pdf";
    SetDlgItemText(IDC_TARGET, path.c_str());
}

// As this returns false, a run that converts ends in printRows with the message before a row is
// printed, unless a subclass overrides it.
bool CPDFtoolDlg::setDefaultPrinter(const std::string&, std::string& message)
{
    // No printer is installed on this machine: neither the PDF printer nor its other name can be opened.
    message = loadString(IDS_NO_PRINTER);
    return false;
}

bool CPDFtoolDlg::printFile(const std::string& path)
{
    if (!m_continue)
        return false;
    // ShellExecute reports failure by values up to 32. A higher one means that the print program
    // was started, not that the document is finished, so its output may appear later.
    if (reinterpret_cast<INT_PTR>(ShellExecute(m_hWnd, "print", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) <= 32) {
        m_progress.SetPos(0);
        return false;
    }
    return m_continue;
}

std::string CPDFtoolDlg::distillerFolder()
{
    return {};
}

std::string CPDFtoolDlg::convertedFolder()
{
    std::string folder = distillerFolder();
    if (folder.empty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString();
    // The caller appends the file name directly, so a folder that was found must end in a slash.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

void CPDFtoolDlg::readWaitTime()
{
    char path[4096] = {};
    GetModuleFileName(nullptr, path, sizeof path);
    const std::string ini = (std::filesystem::path(path).parent_path() / "VOZ.ini").string();
    char value[64] = {};
    GetPrivateProfileString("WAITTIME", "TIME", "", value, sizeof value, ini.c_str());
    char* end = nullptr;
    const long seconds = std::strtol(value, &end, 10);
    // Only a whole number from 0 to 3600 is taken; otherwise the default stays. "30" sets 30
    // seconds, while a missing entry, "30s" and "4000" keep 10.
    if (end != value && *end == '\0' && seconds >= 0 && seconds <= 3600)
        m_waitSeconds = static_cast<int>(seconds);
}

// Joins the rows as they are listed, into the path that completedTarget has put into the field. No
// retry is passed, so an input that cannot be read ends the join at once, unlike after a
// conversion.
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

void CPDFtoolDlg::joinConvertedFiles(int count)
{
    if (!m_continue)
        return;
    const std::string folder = convertedFolder();
    CString target;
    GetDlgItemText(IDC_TARGET, target);
    m_progress.SetPos(count);
    // A converted row stands for the file the printer wrote; the rows after a missing one
    // are not joined, the ones before are saved and the run is reported as failed.
    std::vector<std::string> inputs;
    for (int i = 0; i < count; ++i) {
        const std::string path = m_files.GetItemText(i, CFileDropListCtrl::PATH).GetString();
        if (extensionOf(path) == ".PDF") {
            inputs.push_back(path);
            continue;
        }
        // A row "/work/plan.doc" is looked for as "plan.pdf" in the conversion folder, not beside
        // its source.
        const std::string converted = folder + fileTitleOf(path) + ".pdf";
        std::error_code error;
        if (!std::filesystem::is_regular_file(converted, error)) {
            // The cleared flag makes OnExecute report the failure. It also makes the retry below
            // refuse at once, so the rows before the gap are read only once.
            m_continue = false;
            break;
        }
        inputs.push_back(converted);
    }
    if (inputs.empty())
        return;
    // The printer may still be writing a file: it is read again every half second for the
    // wait setting's time, while the run is not stopped.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(m_waitSeconds);
    // The deadline is set once, before the join, so all inputs share the waiting time; it does not
    // start again for each file. With a wait of 0 the first refusal is final.
    auto retry = [&](const std::string&) {
        if (!m_continue || std::chrono::steady_clock::now() >= giveUp)
            return false;
        ::Sleep(500);
        MSG message;
        // Handles waiting messages so that the window stays alive between two tries. Handlers may
        // run here, so the flag is read again afterwards. The join works on the paths collected
        // above, not on the rows.
        while (::PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessage(&message);
        }
        return m_continue;
    };
    const JoinResult result = joinPdfFiles(inputs, target.GetString(), retry);
    if (!result.joined) {
        if (!result.unreadable.empty())
            MessageBox(("PDFファイルを開くのに失敗しました。\n" + result.unreadable).c_str(), nullptr, MB_OK);
        m_continue = false;
        return;
    }
    m_progress.SetPos(count * 2);
}

void CPDFtoolDlg::OnExecute()
{
    const int count = m_files.GetItemCount();
    const bool convert = m_convert.GetCheck() == BST_CHECKED;
    const bool join = m_join.GetCheck() == BST_CHECKED;
    // The names are checked before a button or the cursor is changed, so this early return has
    // nothing to restore. Rows that are PDF files already are checked too.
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
    // From here on every path has to reach the end of the method, which restores the button, the
    // cursor, the progress and the flag. The button is off because the wait in joinConvertedFiles
    // handles messages, among them further clicks.
    GetDlgItem(IDC_EXECUTE)->EnableWindow(FALSE);
    BeginWaitCursor();
    {
        const std::string target = join ? completedTarget() : std::string();
        // Prints the rows that are no PDF files yet, with the progress over `range`.
        auto printRows = [&](int range) {
            std::string message;
            if (!setDefaultPrinter("Acrobat Distiller", message)) {
                MessageBox(message.c_str(), loadString(IDS_TITLE).c_str(), MB_OK | MB_ICONWARNING);
                return false;
            }
            m_progress.SetRange32(0, range);
            for (int i = 0; i < count && m_continue; ++i) {
                m_progress.SetPos(i);
                const std::string path = m_files.GetItemText(i, CFileDropListCtrl::PATH).GetString();
                if (extensionOf(path) != ".PDF" && !printFile(path))
                    return false;
            }
            return true;
        };
        // The order of the cases counts: the empty list comes first, conversion alone needs no
        // target, and the two target checks stand before both kinds of join, so neither starts
        // without a path from the root.
        if (count == 0) {
            showMessage(IDS_NO_FILES, MB_ICONWARNING);
        } else if (convert && !join) {
            if (printRows(count) && m_continue)
                showMessage(IDS_CONVERTED, MB_ICONINFORMATION);
        } else if (join && target.empty()) {
            showMessage(IDS_NO_TARGET, MB_ICONINFORMATION);
        } else if (join && target.front() != '/') {
            // A typed name without its folder would land wherever the program was started.
            showMessage(IDS_TARGET_NOT_ROOTED, MB_ICONWARNING);
        } else if (join && !convert) {
            if (joinFiles() && m_continue)
                showMessage(IDS_JOINED, MB_ICONINFORMATION);
        } else if (convert && join) {
            // The range is doubled so that printing fills the first half and joining the second.
            // With 3 rows it is 0 to 6: printing sets 0 to 2, joining sets 3 and, when done, 6.
            if (printRows(count * 2)) {
                joinConvertedFiles(count);
                showMessage(m_continue ? IDS_CONVERTED_JOINED : IDS_JOIN_FAILED,
                            m_continue ? MB_ICONINFORMATION : MB_ICONWARNING);
            }
        }
    }
    // A failed join leaves the flag cleared. Without this reset the next run would stop at its
    // first step and OnDeleteFiles would refuse to delete.
    m_continue = true;
    m_progress.SetPos(0);
    EndWaitCursor();
    GetDlgItem(IDC_EXECUTE)->EnableWindow(TRUE);
}

}  // namespace pdfmaker
