#include "addins/officeprops/officepropsdlg.h"

#include <vector>

#include "addins/officeprops/officepropsids.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/win/message.h"

namespace officeprops {

namespace {

// The nine text fields.
constexpr int TEXT_FIELDS[9] = {IDC_AUTHOR, IDC_COMPANY, IDC_LAST_AUTHOR, IDC_MANAGER, IDC_TITLE,
                                IDC_SUBJECT, IDC_COMMENTS, IDC_CATEGORY, IDC_KEYWORDS};

int daysIn(int month, int year)
{
    switch (month) {
    case 4: case 6: case 9: case 11: return 30;
    case 2: return year % 4 == 0 ? 29 : 28;
    default: return 31;
    }
}

}  // namespace

CofficepropsDlg::CofficepropsDlg(CWnd* parent) : CDialog(IDD_OFFICEPROPS, parent)
{
    mapCommand(IDC_RELOAD, [this] { loadSelectedFiles(); });
    mapCommand(IDC_CLEAR, [this] { clearFields(); });
    mapCommand(IDC_ADD_FILES, [this] { OnAddFiles(); });
    mapCommand(ID_DELETE_ROWS, [this] { OnDeleteRows(); });
    mapControlNotify(IDC_FILES, LVN_ITEMCHANGED, [this](NMHDR* header, LRESULT* result) {
        const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
        if (change->uOldState == 0 && (change->uNewState & LVIS_SELECTED))
            loadSelectedFiles();
        *result = 0;
    });
    mapControlNotify(IDC_FILES, LVN_COLUMNCLICK, [this](NMHDR* header, LRESULT* result) {
        m_files.sortBy(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
        *result = 0;
    });
}

void CofficepropsDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_FILES, m_files);
    DDX_Control(exchange, IDC_LOG, m_log);
    DDX_Control(exchange, IDC_PROGRESS, m_progress);
    for (int i = 0; i < 5; ++i) {
        DDX_Control(exchange, IDC_CREATE_LISTS[i], m_createLists[i]);
        DDX_Control(exchange, IDC_LAST_LISTS[i], m_lastLists[i]);
    }
}

BOOL CofficepropsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_files.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    m_files.InsertColumn(CListCtrlFiles::NAME, "ファイル名", LVCFMT_LEFT, 110);
    m_files.InsertColumn(CListCtrlFiles::DATE, "更新日", LVCFMT_LEFT, 100);
    m_files.InsertColumn(CListCtrlFiles::PATH, "フルパス", LVCFMT_LEFT, 350);
    m_files.DragAcceptFiles(TRUE);
    m_log.InsertColumn(0, "結果", LVCFMT_LEFT, 450);
    const int first[5] = {1, 1, 0, 0, 0};
    const int last[5] = {12, 31, 23, 59, 59};
    for (int i = 0; i < 5; ++i)
        for (int value = first[i]; value <= last[i]; ++value) {
            m_createLists[i].AddString(std::to_string(value).c_str());
            m_lastLists[i].AddString(std::to_string(value).c_str());
        }
    return TRUE;
}

BOOL CofficepropsDlg::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN) {
        if (message->wParam == VK_ESCAPE)
            return TRUE;
        if (message->wParam == VK_RETURN && message->hwnd == GetSafeHwnd())
            return TRUE;
        if (message->wParam == VK_DELETE && message->hwnd == m_files.GetSafeHwnd()) {
            OnDeleteRows();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(message);
}

void CofficepropsDlg::OnOK()
{
    OnApply();
}

int CofficepropsDlg::message(const std::string& text, UINT type)
{
    return AfxMessageBox(text.c_str(), type);
}

std::string CofficepropsDlg::fieldText(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text.GetString();
}

int CofficepropsDlg::fieldNumber(int id) const
{
    return std::atoi(fieldText(id).c_str());
}

void CofficepropsDlg::setTextFieldsReadOnly(bool readOnly)
{
    for (int id : TEXT_FIELDS)
        GetDlgItem(id)->SendMessage(EM_SETREADONLY, readOnly);
}

void CofficepropsDlg::showProperties(const CSummaryInfo& summary)
{
    setTextFieldsReadOnly(false);
    const std::pair<int, std::string> values[9] = {
        {IDC_AUTHOR, summary.getAuthor()}, {IDC_COMPANY, summary.getCompany()},
        {IDC_LAST_AUTHOR, summary.getLastAuthor()}, {IDC_MANAGER, summary.getManager()},
        {IDC_TITLE, summary.getTitle()}, {IDC_SUBJECT, summary.getSubject()},
        {IDC_COMMENTS, summary.getComments()}, {IDC_CATEGORY, summary.getCategory()},
        {IDC_KEYWORDS, summary.getKeywords()}};
    for (const auto& [id, text] : values)
        SetDlgItemText(id, text.c_str());
}

void CofficepropsDlg::showUnavailable()
{
    setTextFieldsReadOnly(true);
    for (int id : TEXT_FIELDS)
        SetDlgItemText(id, kUnavailableText);
}

void CofficepropsDlg::showFileDates(const CUtilFileInfo& info)
{
    SetDlgItemText(IDC_CREATE_YEAR, info.created()[0].c_str());
    SetDlgItemText(IDC_LAST_YEAR, info.modified()[0].c_str());
    for (int i = 0; i < 5; ++i) {
        m_createLists[i].SetCurSel(m_createLists[i].FindStringExact(-1, info.created()[static_cast<std::size_t>(i + 1)].c_str()));
        m_lastLists[i].SetCurSel(m_lastLists[i].FindStringExact(-1, info.modified()[static_cast<std::size_t>(i + 1)].c_str()));
    }
}

void CofficepropsDlg::loadSelectedFiles()
{
    std::string error;
    for (int row = m_files.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_files.GetNextItem(row, LVNI_SELECTED)) {
        const std::string path = m_files.GetItemText(row, CListCtrlFiles::PATH).GetString();
        CSummaryInfo summary;
        CPropertyEditer editer;
        editer.setTarget(path, &summary);
        CUtilFileInfo info;
        const bool read = editer.readProperties(error);
        info.read(path);
        if (read) {
            info.useCreationTime(summary.getCreateTime());
            showProperties(summary);
        } else {
            showUnavailable();
        }
        showFileDates(info);
        m_files.SetItemText(row, CListCtrlFiles::DATE, info.getModifiedText().c_str());
        if (!error.empty()) {
            message(path + "\n" + error);
            return;
        }
    }
}

PropertyValues CofficepropsDlg::dateFieldsAsEntered() const
{
    PropertyValues values;
    auto listNumber = [](const CComboBox& list) {
        const int selection = list.GetCurSel();
        if (selection < 0)
            return 0;
        CString text;
        list.GetLBText(selection, text);
        return std::atoi(text.GetString());
    };
    values.createYear = fieldNumber(IDC_CREATE_YEAR);
    values.createMonth = listNumber(m_createLists[0]);
    values.createDay = listNumber(m_createLists[1]);
    values.createHour = listNumber(m_createLists[2]);
    values.createMinute = listNumber(m_createLists[3]);
    values.createSecond = listNumber(m_createLists[4]);
    values.lastYear = fieldNumber(IDC_LAST_YEAR);
    values.lastMonth = listNumber(m_lastLists[0]);
    values.lastDay = listNumber(m_lastLists[1]);
    values.lastHour = listNumber(m_lastLists[2]);
    values.lastMinute = listNumber(m_lastLists[3]);
    values.lastSecond = listNumber(m_lastLists[4]);
    return values;
}

PropertyValues CofficepropsDlg::readDateFields() const
{
    PropertyValues values = dateFieldsAsEntered();
    values.createDay = std::min(values.createDay, daysIn(values.createMonth, values.createYear));
    values.lastDay = std::min(values.lastDay, daysIn(values.lastMonth, values.lastYear));
    return values;
}

bool CofficepropsDlg::validateDates()
{
    const PropertyValues v = dateFieldsAsEntered();
    if (v.createYear < 1970 || v.createYear > 2038 || v.lastYear < 1970 || v.lastYear > 2038) {
        message("数値が適切ではありません。");
        return false;
    }
    const std::vector<int> created = {v.createYear, v.createMonth, v.createDay, v.createHour, v.createMinute, v.createSecond};
    const std::vector<int> last = {v.lastYear, v.lastMonth, v.lastDay, v.lastHour, v.lastMinute, v.lastSecond};
    if (created <= last)
        return true;
    return message("作成日が最終更新日より過去の設定となりますがよろしいですか？", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

bool CofficepropsDlg::applyToSelectedFiles()
{
    const int selected = static_cast<int>(m_files.GetSelectedCount());
    const int step = selected ? 100 / selected : 0;
    int position = 0;
    for (int row = m_files.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_files.GetNextItem(row, LVNI_SELECTED)) {
        const std::string path = m_files.GetItemText(row, CListCtrlFiles::PATH).GetString();
        CSummaryInfo summary;
        CPropertyEditer editer;
        editer.setTarget(path, &summary);
        PropertyValues values = readDateFields();
        const int ids[11] = {IDC_AUTHOR, IDC_COMPANY, IDC_LAST_AUTHOR, 0, 0, IDC_MANAGER, IDC_TITLE,
                             IDC_SUBJECT, IDC_COMMENTS, IDC_CATEGORY, IDC_KEYWORDS};
        for (std::size_t i = 0; i < 11; ++i)
            values.texts[i] = ids[i] ? fieldText(ids[i]) : std::string();
        values.path = path;
        std::string error;
        if (!editer.writeProperties(values, error)) {
            m_log.addFailure(path, error);
            message(path + "\n" + error);
            return false;
        }
        m_log.addSuccess(path);
        m_progress.SetPos(position);
        position = std::min(position + step, 99);
    }
    m_progress.SetPos(100);
    loadSelectedFiles();
    return true;
}

void CofficepropsDlg::OnApply()
{
    if (m_files.GetSelectedCount() == 0) {
        message("ファイルが選択されていません。");
        return;
    }
    if (!validateDates())
        return;
    if (message("プロパティを設定してもよろしいですか？", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    m_log.DeleteAllItems();
    BeginWaitCursor();
    m_progress.SetRange(0, 100);
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    const bool written = applyToSelectedFiles();
    message(written ? "プロパティを設定しました。" : "プロパティの設定に失敗しました。");
    m_progress.SetPos(0);
    EndWaitCursor();
    GetDlgItem(IDOK)->EnableWindow(TRUE);
}

void CofficepropsDlg::clearFields()
{
    for (int id : TEXT_FIELDS)
        SetDlgItemText(id, "");
    SetDlgItemText(IDC_CREATE_YEAR, "");
    SetDlgItemText(IDC_LAST_YEAR, "");
    for (int i = 0; i < 5; ++i) {
        m_createLists[i].SetCurSel(-1);
        m_lastLists[i].SetCurSel(-1);
    }
}

void CofficepropsDlg::OnAddFiles()
{
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY,
                       "Officeファイル|*.doc;*.xls;*.ppt|すべてのファイル|*.*||", this);
    dialog.m_ofn.lpstrTitle = "ファイルの追加";
    if (dialog.DoModal() != IDOK)
        return;
    for (POSITION position = dialog.GetStartPosition(); position;)
        m_files.addFile(dialog.GetNextPathName(position).GetString());
}

void CofficepropsDlg::OnDeleteRows()
{
    for (int row = m_files.GetItemCount() - 1; row >= 0; --row)
        if (m_files.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            m_files.DeleteItem(row);
    if (m_files.GetItemCount() == 0)
        clearFields();
}

}  // namespace officeprops
