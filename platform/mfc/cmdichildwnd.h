#pragma once
// CMDIChildWnd: a frame inside the MDI client of a CMDIFrameWnd (a QMdiArea subwindow). LoadFrame
// takes the child's menu, icon, accelerators and title from one resource id; while the child is
// active its menu is the frame's menu bar. Children delete themselves when their window is gone.

#include "platform/mfc/cframewnd.h"

class CMDIFrameWnd;

class CMDIChildWnd : public CFrameWnd {
  DECLARE_DYNAMIC(CMDIChildWnd)
 public:
  // Shown in the frame's menu bar while this child is active; owned by the child.
  HMENU m_hMenuShared = nullptr;

  CMDIChildWnd();
  ~CMDIChildWnd() override;

  // `parent` null: the application's main window. The new child becomes the active one.
  BOOL Create(LPCSTR className, LPCSTR title,
              DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
              const RECT& rect = RECT{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT},
              CMDIFrameWnd* parent = nullptr, CCreateContext* context = nullptr);
  // Menu, icon, accelerators and title (the string's first line) of resource `id` of the
  // current resource module.
  BOOL LoadFrame(UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                 CWnd* parent = nullptr, CCreateContext* context = nullptr) override;
  CMDIFrameWnd* GetMDIFrame() const;
  void MDIActivate();

  BOOL PreCreateWindow(CREATESTRUCT& create) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  // WM_MDIACTIVATE: `activate` when this child gains the activation. By default the frame's menu
  // bar follows and the active view is told.
  virtual void OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd* deactivateWnd);
  void OnDestroy() override;
};
