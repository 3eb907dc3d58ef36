#pragma once
// The thumbnail extension dialog ("表示設定"): which drawing types the file list shows.

#include <memory>
#include <vector>

#include "framework/panes/thumbnailplugins.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"

class CExtensionDlg : public CDialog {
 public:
  static constexpr UINT LIST_ID = 1000;
  static constexpr UINT HELP_ID = 6001;

  CExtensionDlg(std::vector<std::unique_ptr<veltro::COrvikExtdItem>>& types, CWnd* parent);
  CListCtrl& List() { return m_list; }
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<std::unique_ptr<veltro::COrvikExtdItem>>& m_types;
  CListCtrl m_list;
};
