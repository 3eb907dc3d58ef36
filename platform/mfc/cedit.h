/*
 * Declares the edit control as a CWnd, with creation under a parent and id, a selection range, a
 * read-only switch and a text limit.
 */
#pragma once
// CEdit: a one-line or multi-line (ES_MULTILINE) edit control.

#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cwnd.h"

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  void LimitText(int limit = 0);
};
