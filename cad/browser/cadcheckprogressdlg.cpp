/*
 * Shows a line of text and a progress bar in a small dialog that Create builds and leaves hidden.
 * The setters may be called before Create: range and position are then dropped, while the text is
 * remembered in m_strText.
 */
#include "cad/browser/cadcheckprogressdlg.h"

#include "cad/browser/browserdialogs.h"
#include "platform/mfc/controlstyles.h"

namespace {

pelna::DialogTemplate progressTemplate() {
  return gtcore::dialogTemplate(
      "CAD製図基準検査状況", 187, 43, DS_MODALFRAME,
      {{WC_STATIC, "", static_cast<int>(CCadCheckProgressDlg::TEXT_ID), WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, 7, 173,
        10},
       {PROGRESS_CLASS, "", static_cast<int>(CCadCheckProgressDlg::PROGRESS_ID), WS_CHILD | WS_VISIBLE | WS_BORDER, 0,
        7, 22, 173, 12}});
}

}  // namespace

BOOL CCadCheckProgressDlg::Create(CWnd* parent, CWnd* centreOn) {
  pelna::DialogTemplate dialog = progressTemplate();
  if (!CreateIndirect(dialog, parent)) return FALSE;
  m_progress.SubclassDlgItem(PROGRESS_ID, this);
  // Window rectangles are in screen coordinates, so the corner is worked out there and then
  // converted for the parent. An owner centred at (500, 400) and a box of 200 × 100 give the
  // corner (400, 350). The zero right and bottom of `placed` are not used; the size comes from
  // `box`.
  if (centreOn && centreOn->GetSafeHwnd()) {
    CRect owner;
    CRect box;
    centreOn->GetWindowRect(&owner);
    GetWindowRect(&box);
    const CPoint centre = owner.CenterPoint();
    CRect placed(centre.x - box.Width() / 2, centre.y - box.Height() / 2, 0, 0);
    if (CWnd* holder = GetParent()) holder->ScreenToClient(&placed);
    MoveWindow(placed.left, placed.top, box.Width(), box.Height(), FALSE);
  }
  ShowWindow(SW_HIDE);
  return TRUE;
}

void CCadCheckProgressDlg::SetRange(int lower, int upper) {
  if (m_progress.GetSafeHwnd()) m_progress.SetRange32(lower, upper);
}

void CCadCheckProgressDlg::SetPos(int position) {
  if (m_progress.GetSafeHwnd()) m_progress.SetPos(position);
}

void CCadCheckProgressDlg::SetText(const std::string& text) {
  m_strText = text;
  if (GetSafeHwnd()) SetDlgItemText(TEXT_ID, text.c_str());
}
