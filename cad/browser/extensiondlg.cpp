/*
 * Shows the table of drawing types as a list of check boxes and writes the checks back on OK. The
 * dialog holds a reference to the caller's table, not a copy, so OK changes it directly and Cancel
 * leaves it as it was. The table has to outlive the dialog.
 */
#include "cad/browser/extensiondlg.h"

#include "cad/browser/browserdialogs.h"
#include "cad/browser/browserhelp.h"
#include "cad/browser/gtcoreids.h"
#include "platform/mfc/controlstyles.h"

namespace {

pelna::DialogTemplate extensionTemplate() {
  std::vector<pelna::DialogItemTemplate> items = {
      {WC_LISTVIEW, "", static_cast<int>(CExtensionDlg::LIST_ID),
       WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, 0, 7, 7, 160, 112}};
  for (pelna::DialogItemTemplate& button : gtcore::okCancelHelp(7, 127, "OK")) items.push_back(button);
  return gtcore::dialogTemplate("表示設定", 174, 150, DS_MODALFRAME, std::move(items));
}

}  // namespace

CExtensionDlg::CExtensionDlg(std::vector<std::unique_ptr<veltro::COrvikExtdItem>>& types, CWnd* parent)
    : m_types(types) {
  InitModalIndirect(extensionTemplate(), parent);
  mapCommand(gtcore::ID_HELP, [this] { gtcore::ShowHelp(GetSafeHwnd(), HELP_ID); });
}

BOOL CExtensionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.SubclassDlgItem(LIST_ID, this);
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  LVCOLUMN column{};
  // The column is added only when the list has none yet; 20 pixels of the client width stay free
  // beside it.
  if (!m_list.GetColumn(0, &column)) {
    CRect client;
    m_list.GetClientRect(&client);
    m_list.InsertColumn(0, "拡張子", LVCFMT_LEFT, client.Width() - 20);
  }
  for (const auto& type : m_types) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), type->extension.c_str());
    m_list.SetCheck(row, type->enabled ? TRUE : FALSE);
  }
  return TRUE;
}

void CExtensionDlg::OnOK() {
  // Row n stands for m_types[n], because OnInitDialog appends the rows in table order; sorting the
  // rows would break this.
  for (int row = 0; row < m_list.GetItemCount() && row < static_cast<int>(m_types.size()); ++row)
    m_types[static_cast<std::size_t>(row)]->enabled = m_list.GetCheck(row) ? 1 : 0;
  CDialog::OnOK();
}
