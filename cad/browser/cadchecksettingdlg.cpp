/*
 * Lets the user give a drawing name to the files to be checked and writes the pairs to an
 * information file. The caller fills m_drawings and m_strInfoFile before DoModal; OnInitDialog
 * then makes one row per drawing. A name is put into the second column through the list's
 * drop-down or, for several rows at once, through the selection dialog. OnOK collects the rows and
 * closes the dialog only after the file is written.
 */
#include "cad/browser/cadchecksettingdlg.h"

#include "cad/browser/browserdialogs.h"
#include "cad/browser/browserhelp.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/pathfunctions.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/messagebox.h"

namespace {

pelna::DialogTemplate settingTemplate() {
  std::vector<pelna::DialogItemTemplate> items = {
      {WC_LISTVIEW, "", static_cast<int>(CCadCheckSettingDlg::LIST_ID),
       WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 7, 7, 256, 145},
      {WC_BUTTON, "複数図面選択", static_cast<int>(CCadCheckSettingDlg::SELECT_ID), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
       0, 7, 160, 60, 14}};
  for (pelna::DialogItemTemplate& button : gtcore::okCancelHelp(110, 160)) items.push_back(button);
  return gtcore::dialogTemplate("CAD製図基準検査設定", 270, 181, WS_THICKFRAME, std::move(items));
}

pelna::DialogTemplate selectTemplate() {
  std::vector<pelna::DialogItemTemplate> items = {
      {WC_COMBOBOX, "", static_cast<int>(CDrawingSelectDlg::LIST_ID),
       WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 0, 7, 7, 155, 100}};
  for (pelna::DialogItemTemplate& button : gtcore::okCancelHelp(7, 26)) items.push_back(button);
  return gtcore::dialogTemplate("図面選択", 169, 47, DS_MODALFRAME, std::move(items));
}

}  // namespace

CDrawingSelectDlg::CDrawingSelectDlg(CWnd* parent) {
  InitModalIndirect(selectTemplate(), parent);
  mapCommand(gtcore::ID_HELP, [this] { gtcore::ShowHelp(GetSafeHwnd(), HELP_ID); });
}

BOOL CDrawingSelectDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.SubclassDlgItem(LIST_ID, this);
  for (const std::string& name : m_names) m_list.AddString(name.c_str());
  // The first name is preselected, so OK without a further step chooses it.
  if (!m_names.empty()) m_list.SetCurSel(0);
  return TRUE;
}

void CDrawingSelectDlg::OnOK() {
  // Read before the base OnOK, which ends the dialog. Without a selection the index is -1 and
  // m_strChosen is left alone; with the names A and B, picking B gives index 1 and "B".
  m_nChoice = m_list.GetCurSel();
  if (m_nChoice >= 0 && m_nChoice < static_cast<int>(m_names.size()))
    m_strChosen = m_names[static_cast<std::size_t>(m_nChoice)];
  CDialog::OnOK();
}

CCadCheckSettingDlg::CCadCheckSettingDlg(CWnd* parent, std::string programFolder)
    : m_programFolder(std::move(programFolder)) {
  InitModalIndirect(settingTemplate(), parent);
  mapCommand(SELECT_ID, [this] { selectForRows(); });
  mapCommand(gtcore::ID_HELP, [this] { gtcore::ShowHelp(GetSafeHwnd(), HELP_ID); });
}

BOOL CCadCheckSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.SubclassDlgItem(LIST_ID, this);
  m_list.Initialize();
  const std::string folder = LayerTemplateFolder(m_programFolder);
  if (GetPathAttributes(folder.c_str()) & 0x10) ScanLayerTemplates(folder.c_str(), m_templates);
  // The drop-down and the selection dialog both take their names from m_templates, so they offer
  // the same choice.
  for (const LayerTemplateEntry& entry : m_templates) m_list.DropDown().AddString(entry.name.c_str());
  LVCOLUMN column{};
  // Columns are inserted only when the list has no first column yet, so they are not doubled.
  if (!m_list.GetColumn(0, &column)) {
    m_list.InsertColumn(0, "ファイル名", LVCFMT_LEFT, 200);
    m_list.InsertColumn(1, "分類－図面名", LVCFMT_LEFT, 200);
  }
  // Rows are appended in the order of m_drawings and show just the file name. OnOK finds the full
  // path again by row number, so the rows must keep this order.
  for (const std::string& drawing : m_drawings)
    m_list.InsertItem(m_list.GetItemCount(), GetPathFileName(drawing.c_str()).c_str());
  return TRUE;
}

void CCadCheckSettingDlg::selectForRows() {
  // Without a selected row there is nothing to fill in, and the dialog is not opened.
  if (m_list.GetSelectedCount() == 0) return;
  CDrawingSelectDlg select(this);
  for (const LayerTemplateEntry& entry : m_templates) select.m_names.push_back(entry.name);
  // Cancel leaves the names of the rows as they were; OK overwrites the name in the selected rows,
  // including one set before.
  if (select.DoModal() != IDOK) return;
  POSITION position = m_list.GetFirstSelectedItemPosition();
  while (position) m_list.SetItemText(m_list.GetNextSelectedItem(position), 1, select.m_strChosen.c_str());
}

void CCadCheckSettingDlg::OnOK() {
  std::vector<DrawingChoice> choices;
  // Names are gathered for the whole list before anything is written. The first row without a name
  // stops here with a message, and returning without the base OnOK keeps the dialog open for the
  // user to complete it.
  for (int row = 0; row < m_list.GetItemCount() && row < static_cast<int>(m_drawings.size()); ++row) {
    const std::string name = m_list.GetItemText(row, 1).GetString();
    if (name.empty()) {
      ::MessageBox(GetSafeHwnd(), "図面名が選択されていません。", nullptr, MB_OK | MB_ICONINFORMATION);
      return;
    }
    choices.push_back({m_drawings[static_cast<std::size_t>(row)], name});
  }
  // A failed write keeps the dialog open as well, so IDOK tells the caller that the information
  // file was written.
  if (!WriteDrawingInformation(m_strInfoFile, choices, m_templates)) {
    ::MessageBox(GetSafeHwnd(), "図面情報ファイルを作成できませんでした。", nullptr, MB_OK | MB_ICONINFORMATION);
    return;
  }
  CDialog::OnOK();
}
