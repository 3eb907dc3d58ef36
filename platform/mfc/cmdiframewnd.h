#pragma once
// CMDIFrameWnd: a frame whose pane is the MDI client area ("MDICLIENT" over a QMdiArea). The
// child frames themselves come with the views that use them.

#include "platform/mfc/cframewnd.h"

#define ID_WINDOW_CASCADE 0xE132
#define ID_WINDOW_TILE_HORZ 0xE133

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIFrameWnd)
 public:
  HWND m_hWndMDIClient = nullptr;

  CMDIFrameWnd();
  void MDICascade();
  void MDITile();

 protected:
  int OnCreate(LPCREATESTRUCT create) override;
};
