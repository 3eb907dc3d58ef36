#pragma once
// "CAD製図基準検査結果": the result file the CAD editor writes, as a tree of groups and result
// lines with the mark of their kind; "結果リスト" hands its outline to a text editor.

#include <istream>
#include <string>

#include "platform/mfc/cdialog.h"
#include "platform/mfc/cimagelist.h"
#include "platform/mfc/ctreectrl.h"

class CCadCheckResultDlg : public CDialog {
 public:
  static constexpr UINT TREE_ID = 1001;
  static constexpr UINT LIST_ID = 2000;
  static constexpr UINT HELP_ID = 6008;

  explicit CCadCheckResultDlg(CWnd* parent);
  BOOL OnInitDialog() override;
  CTreeCtrl& Tree() { return m_tree; }

  // Reads result lines into the tree below `parent`: true when an "END" line ended them.
  BOOL ReadResultItems(std::istream& file, HTREEITEM parent);
  // The outline of the tree below `parent` (TVI_ROOT: the whole tree), a line per item.
  void BuildResultText(HTREEITEM parent, std::string& text) const;

  std::string m_strResultFile;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnGetMinMaxInfo(MINMAXINFO* info) override;

 private:
  void loadTree();
  void onResultList();

  CTreeCtrl m_tree;
  CImageList m_images;
  CSize m_initial{0, 0};
  CRect m_treeRect;
  CRect m_okRect;
  CRect m_cancelRect;
  CRect m_helpRect;
  CRect m_listRect;
  CSize m_client{0, 0};
};
