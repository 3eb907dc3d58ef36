#pragma once
// CButton: push, check, radio and group buttons, and owner-drawn buttons that draw in DrawItem.

#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/gdi.h"

class CButton : public CWnd {
  DECLARE_DYNAMIC(CButton)
 public:
  BOOL Create(LPCSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const;
  void SetCheck(int check);
  UINT GetState() const;
  void SetState(BOOL highlight);
  UINT GetButtonStyle() const;
  void SetButtonStyle(UINT style, BOOL redraw = TRUE);
  // Drawn for an owner-drawn button; the base draws nothing.
  virtual void DrawItem(LPDRAWITEMSTRUCT draw);

 protected:
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
