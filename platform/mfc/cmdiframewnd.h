#pragma once
// CMDIFrameWnd: a frame whose pane is the MDI client area ("MDICLIENT" over a QMdiArea). The
// client keeps which child is active: WM_MDIACTIVATE (wParam the child) activates one, and each
// child that gains or loses the activation gets WM_MDIACTIVATE (wParam the child losing it,
// lParam the one gaining it). Commands go to the active child before the frame. The window menu
// (the popup with 重ねて表示 or 並べて表示) lists the open children, the active one ticked; choosing
// one activates it.

#include "platform/mfc/cframewnd.h"

#include <vector>

#define ID_WINDOW_CASCADE 0xE132
#define ID_WINDOW_TILE_HORZ 0xE133
#define WM_MDIGETACTIVE 0x0229
// The window menu's items of the open children, the first child's id first.
#define AFX_IDM_FIRST_MDICHILD 0xFF00

class CMDIChildWnd;

class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIFrameWnd)
 public:
  HWND m_hWndMDIClient = nullptr;
  // The frame's own menu, shown while no child with a menu of its own is active.
  HMENU m_hMenuDefault = nullptr;

  CMDIFrameWnd();
  void MDICascade();
  void MDITile();
  void MDIActivate(CWnd* child);
  CMDIChildWnd* MDIGetActive() const;

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void updateMenu(HMENU menu) override;

  // The menu bar shows the child's menu (null child, or a child without one: the frame's own).
  void showChildMenu(CMDIChildWnd* child);
  // A child is going: the next one becomes active, or none.
  void childDestroyed(CMDIChildWnd* child);

 protected:
  int OnCreate(LPCREATESTRUCT create) override;
  void OnNcDestroy() override;

 private:
  bool isChildMenu(HMENU menu) const;
  // The shown children, in the order they were opened.
  std::vector<CMDIChildWnd*> shownChildren() const;
  void listChildren(HMENU windowMenu);
};
