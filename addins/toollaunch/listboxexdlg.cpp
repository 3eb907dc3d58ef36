/*
 * Edits the caller's tool list directly through a list box and two text fields. The item data of
 * each list item is the key of its entry, and m_nCurIndex names the item whose values the fields
 * hold. When the selection changes, the fields are stored under the old index before the new entry
 * is loaded. Closing with either button puts the entries into the order of the list items.
 */
#include "addins/toollaunch/listboxexdlg.h"

#include <vector>

#include "addins/toollaunch/toollaunchids.h"
#include "platform/mfc/cfiledialog.h"

namespace Extern {

// The dialog keeps the pointer without owning it, so the list must outlive the dialog.
CListBoxExDlg::CListBoxExDlg(ExternalApp* tools, CWnd* parent)
    : CDialog(IDD_SETTINGS, parent), m_pExternalApp(tools), m_list(*this)
{
}

void CListBoxExDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_TOOL_LIST, m_list);
    DDX_Text(exchange, IDC_EXE_PATH, m_strExePath);
    DDX_Text(exchange, IDC_PARAMETER, m_strParameter);
}

BOOL CListBoxExDlg::OnInitDialog()
{
    // The base class runs the data exchange that binds m_list to its control; before that the list
    // has no window to add items to.
    CDialog::OnInitDialog();
    for (const auto& [number, data] : m_pExternalApp->entries()) {
        const int item = m_list.AddString(data.command.c_str());
        // Items are matched to entries by key alone. The keys run from 1 in list order, which is
        // how loadFile numbers the entries.
        m_list.SetItemData(item, static_cast<DWORD_PTR>(nextKey()));
    }
    m_strip.create(GetDlgItem(IDC_LIST_CAPTION), &m_list, this);
    if (!m_pExternalApp->entries().empty()) {
        m_nCurIndex = 0;
        m_list.SetCurSel(0);
        // SetCurSel sends no selection message, so the first tool's values are put into the fields
        // here.
        m_strExePath = m_pExternalApp->entries().front().second.exePath.c_str();
        m_strParameter = m_pExternalApp->entries().front().second.parameter.c_str();
    } else {
        disableFields();
    }
    UpdateData(FALSE);
    return TRUE;
}

// Reads the field strings, not the controls, so callers run UpdateData(TRUE) first. An item
// without an entry is left alone.
void CListBoxExDlg::takeItem(int item)
{
    ExternalAppData* data = nullptr;
    if (!m_pExternalApp->findEntry(static_cast<int>(m_list.GetItemData(item)), data))
        return;
    CString text;
    m_list.GetText(item, text);
    data->command = text.GetString();
    data->exePath = m_strExePath.GetString();
    data->parameter = m_strParameter.GetString();
}

bool CListBoxExDlg::storeEntry()
{
    UpdateData(TRUE);
    // An index outside the list has nothing to store and counts as success.
    if (m_nCurIndex < 0 || m_nCurIndex >= m_list.GetCount())
        return true;
    ExternalAppData* data = nullptr;
    if (!m_pExternalApp->findEntry(static_cast<int>(m_list.GetItemData(m_nCurIndex)), data))
        return false;
    takeItem(m_nCurIndex);
    return true;
}

bool CListBoxExDlg::loadEntry()
{
    // Goes by the list's selection, while storeEntry goes by m_nCurIndex; between the two calls
    // these may name different items.
    const int selected = m_list.GetCurSel();
    if (selected < 0)
        return true;
    ExternalAppData* data = nullptr;
    if (!m_pExternalApp->findEntry(static_cast<int>(m_list.GetItemData(selected)), data))
        return false;
    m_strExePath = data->exePath.c_str();
    m_strParameter = data->parameter.c_str();
    UpdateData(FALSE);
    return true;
}

bool CListBoxExDlg::addEntry(int item)
{
    if (item < 0 || item >= m_list.GetCount())
        return true;
    ExternalAppData data;
    CString text;
    m_list.GetText(item, text);
    data.command = text.GetString();
    const int key = nextKey();
    // Growing the vector may move it, so pointers obtained from findEntry before this call are no
    // longer valid.
    m_pExternalApp->entries().emplace_back(key, std::move(data));
    m_list.SetItemData(item, static_cast<DWORD_PTR>(key));
    return true;
}

bool CListBoxExDlg::removeEntry()
{
    const int selected = m_list.GetCurSel();
    if (selected < 0)
        return false;
    const auto key = static_cast<int>(m_list.GetItemData(selected));
    // Key 0 marks an item that never got an entry, such as a new one given up before it had a
    // name.
    return key != 0 && m_pExternalApp->eraseEntry(key);
}

void CListBoxExDlg::disableFields()
{
    // Strings and controls are both emptied; otherwise the next UpdateData, in either direction,
    // would bring the old text back.
    m_strExePath.Empty();
    m_strParameter.Empty();
    SetDlgItemText(IDC_EXE_PATH, "");
    SetDlgItemText(IDC_PARAMETER, "");
    for (int id : {IDC_EXE_PATH, IDC_PARAMETER, IDC_BROWSE})
        GetDlgItem(id)->EnableWindow(FALSE);
}

void CListBoxExDlg::enableFields()
{
    for (int id : {IDC_EXE_PATH, IDC_PARAMETER, IDC_BROWSE})
        GetDlgItem(id)->EnableWindow(TRUE);
}

void CListBoxExDlg::OnSelchangeList()
{
    UpdateData(TRUE);
    enableFields();
    // A new item at index 3 beside three entries has no entry yet, so the store is skipped instead
    // of failing and blocking the change.
    if (m_nCurIndex < static_cast<int>(m_pExternalApp->entries().size()) && !storeEntry())
        return;
    if (!loadEntry())
        return;
    m_nCurIndex = m_list.GetCurSel();
    UpdateData(FALSE);
}

void CListBoxExDlg::OnBrowse()
{
    UpdateData(TRUE);
    const int selected = m_list.GetCurSel();
    if (selected >= 0) {
        ExternalAppData* data = nullptr;
        if (!m_pExternalApp->findEntry(static_cast<int>(m_list.GetItemData(selected)), data))
            return;
        // Stores what was typed so far, before the file dialog opens.
        takeItem(selected);
    }
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       "実行可能ファイル (*.exe)|*.exe|全てのファイル (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "参照";
    // The chosen path goes only to the field; the entry gets it with the next store or rebuild.
    if (dialog.DoModal() == IDOK)
        m_strExePath = dialog.GetPathName();
    UpdateData(FALSE);
}

void CListBoxExDlg::rebuild()
{
    UpdateData(TRUE);
    const int selected = m_list.GetCurSel();
    if (selected >= 0)
        takeItem(selected);
    // A real copy is needed, because rebuilt refers to the very vector that is cleared next.
    const std::vector<ExternalApp::Entry> old = m_pExternalApp->entries();
    std::vector<ExternalApp::Entry>& rebuilt = m_pExternalApp->entries();
    rebuilt.clear();
    // The list decides order and content: items with keys 2, 1, 3 put the entries in that order,
    // and an entry that no item names is dropped.
    for (int item = 0; item < m_list.GetCount(); ++item) {
        const auto key = static_cast<int>(m_list.GetItemData(item));
        for (const auto& entry : old) {
            if (key != 0 && entry.first == key) {
                rebuilt.emplace_back(static_cast<int>(rebuilt.size()), entry.second);
                break;
            }
        }
    }
}

void CListBoxExDlg::OnOK()
{
    // An open edit is finished first, so that a newly named item has its entry before rebuild
    // looks for it.
    if (m_list.editing())
        m_list.endEdit(false);
    rebuild();
    EndDialog(IDOK);
}

void CListBoxExDlg::OnCancel()
{
    rebuild();
    EndDialog(IDCANCEL);
}

BOOL CListBoxExDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TOOL_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
        OnSelchangeList();
        return TRUE;
    }
    if (LOWORD(wParam) == IDC_BROWSE && HIWORD(wParam) == BN_CLICKED) {
        OnBrowse();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

}  // namespace Extern
