#pragma once
// "CAD製図基準検査状況": the progress of a running check, a modeless child of the file list that
// the check shows, moves on and hides.

#include <string>

#include "platform/mfc/cdialog.h"
#include "platform/mfc/cprogressctrl.h"

class CCadCheckProgressDlg : public CDialog {
 public:
  static constexpr UINT PROGRESS_ID = 6004;
  static constexpr UINT TEXT_ID = 2005;

  // Hidden, over `parent`, centred on `centreOn` when given.
  BOOL Create(CWnd* parent, CWnd* centreOn);
  void SetRange(int lower, int upper);
  void SetPos(int position);
  void SetText(const std::string& text);
  CProgressCtrl& Progress() { return m_progress; }
  std::string Text() const { return m_strText; }

 private:
  CProgressCtrl m_progress;
  std::string m_strText;
};
