#pragma once
// CProgressCtrl: a progress bar with range, position and step.

#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cwnd.h"

class CProgressCtrl : public CWnd {
  DECLARE_DYNAMIC(CProgressCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange32(int lower, int upper);
  void SetRange(short lower, short upper);
  int SetPos(int position);
  int GetPos() const;
  int OffsetPos(int delta);
  int SetStep(int step);
  int StepIt();
  // The bar's and the background's colours; the previous colour, CLR_DEFAULT at first.
  COLORREF SetBarColor(COLORREF colour);
  COLORREF SetBkColor(COLORREF colour);
};
