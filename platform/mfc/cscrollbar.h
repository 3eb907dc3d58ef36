#pragma once
// CScrollBar: the scroll-bar control "ScrollBar". As on Windows the bar does not move itself: a
// click or drag becomes WM_HSCROLL or WM_VSCROLL (SB_ code, thumb position, the bar's handle) to
// its parent, which sets the new position.

#include "platform/mfc/cwnd.h"

#define WC_SCROLLBAR "ScrollBar"
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L
#define SBS_TOPALIGN 0x0002L
#define SBS_LEFTALIGN 0x0002L
#define SBS_BOTTOMALIGN 0x0004L
#define SBS_RIGHTALIGN 0x0004L
#define ESB_ENABLE_BOTH 0x0000
#define ESB_DISABLE_BOTH 0x0003

class CScrollBar : public CWnd {
  DECLARE_DYNAMIC(CScrollBar)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetScrollPos() const;
  int SetScrollPos(int position, BOOL redraw = TRUE);
  void GetScrollRange(LPINT minimum, LPINT maximum) const;
  void SetScrollRange(int minimum, int maximum, BOOL redraw = TRUE);
  BOOL GetScrollInfo(LPSCROLLINFO info, UINT mask = SIF_ALL);
  BOOL SetScrollInfo(LPSCROLLINFO info, BOOL redraw = TRUE);
  int GetScrollLimit();
  void ShowScrollBar(BOOL show = TRUE);
  BOOL EnableScrollBar(UINT arrows = ESB_ENABLE_BOTH);
};
