/*
 * Lets the cells of NAME_COLUMN be edited through one drop-down, a child of the list that stays
 * hidden until a double click lays it over a cell. Nothing records the row being edited: the
 * drop-down's position tells it, so a choice goes into the cell beneath. Selection and column
 * changes move or hide the drop-down to keep that position true. Initialize has to run first, as
 * the other methods leave the drop-down alone until its window exists.
 */
#include "cad/browser/combolistctrl.h"

#include "platform/mfc/cheaderctrl.h"
#include "platform/win/message.h"

BOOL CComboListCtrl::Initialize() {
  if (!GetSafeHwnd()) return FALSE;
  // Its list opens 250 pixels high.
  if (!m_combo.Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(0, 0, 0, 250), this, COMBO_ID)) return FALSE;
  // The font in use is kept for DestroyWindow to put back; it stays null when the list reported
  // none, and then nothing is restored.
  if (CFont* current = GetFont()) m_previousFont = static_cast<HFONT>(current->GetSafeHandle());
  if (m_font.CreatePointFont(90, "MS UI Gothic")) SetFont(&m_font);
  SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  return TRUE;
}

BOOL CComboListCtrl::DestroyWindow() {
  if (GetSafeHwnd() && m_previousFont) SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_previousFont), FALSE);
  return CListCtrl::DestroyWindow();
}

void CComboListCtrl::openAt(int row) {
  CRect cell;
  if (!m_combo.GetSafeHwnd() || !GetSubItemRect(row, NAME_COLUMN, LVIR_BOUNDS, cell)) return;
  const CString text = GetItemText(row, NAME_COLUMN);
  // FindStringExact gives -1 for a text that is not among the names, and SetCurSel(-1) then opens
  // the drop-down with nothing chosen.
  m_combo.SetCurSel(m_combo.FindStringExact(-1, text.GetString()));
  m_combo.MoveWindow(cell.left, cell.top, cell.Width(), cell.Height());
  m_combo.ShowWindow(SW_SHOW);
}

void CComboListCtrl::followSelection() {
  if (!m_combo.GetSafeHwnd() || !m_combo.IsWindowVisible()) return;
  const int row = GetNextItem(-1, LVNI_SELECTED);
  if (row < 0) {
    m_combo.ShowWindow(SW_HIDE);
    return;
  }
  CRect cell;
  if (GetSubItemRect(row, NAME_COLUMN, LVIR_BOUNDS, cell)) m_combo.MoveWindow(cell.left, cell.top, cell.Width(), cell.Height());
}

BOOL CComboListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message != WM_NOTIFY || !lParam) return CListCtrl::OnChildNotify(message, wParam, lParam, result);
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  switch (header->code) {
    case NM_DBLCLK: {
      // The cell where the double click was.
      const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(lParam);
      LVHITTESTINFO hit{};
      hit.pt = click->ptAction;
      if (SubItemHitTest(&hit) >= 0 && hit.iItem >= 0 && hit.iSubItem == NAME_COLUMN) openAt(hit.iItem);
      break;
    }
    case LVN_ITEMCHANGED:
      if (GetSelectedCount() == 0 && m_combo.GetSafeHwnd() && m_combo.IsWindowVisible()) m_combo.ShowWindow(SW_HIDE);
      break;
    case HDN_TRACK: followSelection(); break;
    default: break;
  }
  // The dialog sees the notifications as well.
  return FALSE;
}

// The header is a child of the list, so its notifications arrive here; the drop-down takes the
// cell's new place and width.
BOOL CComboListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header && (header->code == HDN_ITEMCHANGED || header->code == HDN_TRACK)) followSelection();
  return CListCtrl::OnNotify(wParam, lParam, result);
}

BOOL CComboListCtrl::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == COMBO_ID && HIWORD(wParam) == CBN_SELCHANGE) {
    const int chosen = m_combo.GetCurSel();
    CRect box;
    m_combo.GetWindowRect(&box);
    // The middle of the drop-down, turned from screen to list coordinates, is hit-tested to find
    // the row and column that get the text.
    ScreenToClient(&box);
    LVHITTESTINFO hit{};
    hit.pt = box.CenterPoint();
    if (chosen >= 0 && SubItemHitTest(&hit) >= 0 && hit.iItem >= 0) {
      CString text;
      m_combo.GetLBText(chosen, text);
      SetItemText(hit.iItem, hit.iSubItem, text.GetString());
    }
    return TRUE;
  }
  return CListCtrl::OnCommand(wParam, lParam);
}

void CComboListCtrl::OnSetFocus(CWnd* previous) {
  if (m_combo.GetSafeHwnd() && m_combo.IsWindowVisible()) m_combo.ShowWindow(SW_HIDE);
  CListCtrl::OnSetFocus(previous);
}
