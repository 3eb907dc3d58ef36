#pragma once
// CToolTipCtrl: the tool-tip control "tooltips_class32", a small pop-up window that shows the
// text of a tool (a window) while the pointer rests on it. The pop-up is the control's own
// window, so a click on it reaches the control as WM_LBUTTONDOWN; TTM_POP hides it.

#include "platform/mfc/cwnd.h"

#define TOOLTIPS_CLASS "tooltips_class32"
#define TTS_ALWAYSTIP 0x01
#define TTS_NOPREFIX 0x02
#define TTM_ACTIVATE (WM_USER + 1)
#define TTM_POP (WM_USER + 28)

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)
 public:
  BOOL Create(CWnd* parent, DWORD style = 0);
  // The tip of `window` (the whole window; `rect` and `id` only tell tools of one window apart).
  BOOL AddTool(CWnd* window, LPCSTR text, LPCRECT rect = nullptr, UINT_PTR id = 0);
  void DelTool(CWnd* window, UINT_PTR id = 0);
  void UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR id = 0);
  void Activate(BOOL activate);
  void Pop();
};
