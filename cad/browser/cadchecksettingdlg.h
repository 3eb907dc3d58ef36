#pragma once
// The settings of the CAD standard check ("CAD製図基準検査設定"): each drawing gets a
// classification and drawing name from the layer templates; OK writes the drawing-information
// file for the CAD editor. "図面選択" offers the names for the selected rows at once.

#include <string>
#include <vector>

#include "cad/browser/combolistctrl.h"
#include "cad/browser/layertemplates.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"

class CDrawingSelectDlg : public CDialog {
 public:
  static constexpr UINT LIST_ID = 2002;
  static constexpr UINT HELP_ID = 6011;

  explicit CDrawingSelectDlg(CWnd* parent);
  BOOL OnInitDialog() override;
  void OnOK() override;

  std::vector<std::string> m_names;
  int m_nChoice = -1;
  std::string m_strChosen;

 private:
  CComboBox m_list;
};

class CCadCheckSettingDlg : public CDialog {
 public:
  static constexpr UINT LIST_ID = 1000;
  static constexpr UINT SELECT_ID = 2000;
  static constexpr UINT HELP_ID = 6007;

  CCadCheckSettingDlg(CWnd* parent, std::string programFolder);
  BOOL OnInitDialog() override;
  void OnOK() override;
  CComboListCtrl& List() { return m_list; }
  const std::vector<LayerTemplateEntry>& Templates() const { return m_templates; }

  std::vector<std::string> m_drawings;
  std::string m_strInfoFile;

 private:
  void selectForRows();

  std::string m_programFolder;
  std::vector<LayerTemplateEntry> m_templates;
  CComboListCtrl m_list;
};
