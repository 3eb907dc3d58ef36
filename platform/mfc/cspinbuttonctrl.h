#pragma once
// CSpinButtonCtrl: the up-down control "msctls_updown32", two arrows beside a buddy window. An arrow
// first asks the parent with UDN_DELTAPOS (non-zero keeps the position), then moves the position
// within the range, writes it into the buddy (UDS_SETBUDDYINT) and tells the parent with WM_VSCROLL
// (WM_HSCROLL with UDS_HORZ) SB_THUMBPOSITION. UDS_AUTOBUDDY takes the window made just before it
// as buddy; UDS_ALIGNRIGHT and UDS_ALIGNLEFT put the arrows inside the buddy's edge. A new control
// runs from 100 down to 0, as on Windows.

#include "platform/mfc/cwnd.h"

#define UPDOWN_CLASS "msctls_updown32"
#define UDS_WRAP 0x0001
#define UDS_SETBUDDYINT 0x0002
#define UDS_ALIGNRIGHT 0x0004
#define UDS_ALIGNLEFT 0x0008
#define UDS_AUTOBUDDY 0x0010
#define UDS_ARROWKEYS 0x0020
#define UDS_HORZ 0x0040
#define UDS_NOTHOUSANDS 0x0080

#define UDM_SETRANGE (WM_USER + 101)
#define UDM_GETRANGE (WM_USER + 102)
#define UDM_SETPOS (WM_USER + 103)
#define UDM_GETPOS (WM_USER + 104)
#define UDM_SETBUDDY (WM_USER + 105)
#define UDM_GETBUDDY (WM_USER + 106)
#define UDM_SETRANGE32 (WM_USER + 111)
#define UDM_GETRANGE32 (WM_USER + 112)
#define UDM_SETPOS32 (WM_USER + 113)
#define UDM_GETPOS32 (WM_USER + 114)

#define UDN_FIRST (0U - 721U)
#define UDN_DELTAPOS (UDN_FIRST - 1)

struct NMUPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
};
using LPNMUPDOWN = NMUPDOWN*;

class CSpinButtonCtrl : public CWnd {
  DECLARE_DYNAMIC(CSpinButtonCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  void SetRange(short lower, short upper);
  void SetRange32(int lower, int upper);
  void GetRange(int& lower, int& upper) const;
  int SetPos(int position);
  // The position; with a buddy that shows it, read from the buddy's text.
  int GetPos() const;
  int SetPos32(int position);
  int GetPos32(BOOL* error = nullptr) const;
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
};
