#include "cad/browser/extensiondlg.h"

#include "cad/browser/gtcoreids.h"
#include "platform/mfc/controlstyles.h"

namespace {

pelna::DialogTemplate extensionTemplate() {
  pelna::DialogTemplate dialog;
  dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  dialog.cx = 160;
  dialog.cy = 150;
  dialog.caption = "表示設定";
  dialog.fontName = "ＭＳ Ｐゴシック";
  dialog.pointSize = 9;
  dialog.items = {
      {WC_LISTVIEW, "", static_cast<int>(CExtensionDlg::LIST_ID),
       WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, 0, 7, 7, 146, 112},
      {WC_BUTTON, "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 7, 127, 45, 14},
      {WC_BUTTON, "キャンセル", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 57, 127, 45, 14},
      {WC_BUTTON, "ヘルプ", static_cast<int>(gtcore::ID_HELP), WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 108, 127, 45, 14},
  };
  return dialog;
}

}  // namespace

CExtensionDlg::CExtensionDlg(std::vector<std::unique_ptr<veltro::COrvikExtdItem>>& types, CWnd* parent)
    : m_types(types) {
  InitModalIndirect(extensionTemplate(), parent);
}

BOOL CExtensionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_list.SubclassDlgItem(LIST_ID, this);
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  LVCOLUMN column{};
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
  for (int row = 0; row < m_list.GetItemCount() && row < static_cast<int>(m_types.size()); ++row)
    m_types[static_cast<std::size_t>(row)]->enabled = m_list.GetCheck(row) ? 1 : 0;
  CDialog::OnOK();
}
