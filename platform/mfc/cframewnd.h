#pragma once
// CFrameWnd: a main window with a menu bar (its HMENU shown as a Qt menu bar), accelerators, and
// control bars stacked along its top and bottom around the pane window (AFX_IDW_PANE_FIRST).
// Commands route to the active view, then the frame, then the application.

#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/ccreatecontext.h"
#include "platform/win/accelerator.h"

#define FWS_ADDTOTITLE 0x00008000L
#define WM_SETMESSAGESTRING 0x0362
#define WM_IDLEUPDATECMDUI 0x0363
#define AFX_IDS_IDLEMESSAGE 0xE001

class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)
 public:
  HACCEL m_hAccelTable = nullptr;

  CFrameWnd();
  ~CFrameWnd() override;

  BOOL Create(LPCSTR className, LPCSTR title, DWORD style = WS_OVERLAPPEDWINDOW,
              const RECT& rect = RECT{0, 0, 800, 600}, CWnd* parent = nullptr, LPCSTR menuName = nullptr,
              DWORD exStyle = 0, CCreateContext* context = nullptr);
  // Menu, accelerators and title string `id` of the current resource module.
  virtual BOOL LoadFrame(UINT id, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* parent = nullptr, CCreateContext* context = nullptr);
  virtual void RecalcLayout(BOOL notify = TRUE);
  void SetMessageText(LPCSTR text);
  void SetMessageText(UINT id);
  CWnd* GetMessageBar();
  CView* GetActiveView() const { return activeView_; }
  // With `notify` the views that lose and gain the activation are told (OnActivateView).
  void SetActiveView(CView* view, BOOL notify = TRUE);
  // Makes a view of the context's class as the pane `id` of this frame; null when the context
  // names no view class or the view's window cannot be made (a view whose window was made and
  // refused its creation has deleted itself).
  CWnd* CreateView(CCreateContext* context, UINT id = AFX_IDW_PANE_FIRST);
  // Makes the dock bars of the sides in `style` (CBRS_ALIGN_).
  void EnableDocking(DWORD style);
  // Docks `bar` in the dock bar `dockBarId`; 0: the first side, of top, bottom, left and right,
  // that the bar's alignment and its EnableDocking allow.
  void DockControlBar(CControlBar* bar, UINT dockBarId = 0, LPCRECT rect = nullptr);
  // Moves `bar` into a floating dock bar at `point` (screen coordinates).
  void FloatControlBar(CControlBar* bar, CPoint point, DWORD style = CBRS_ALIGN_TOP);
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  // The frame's dock bar of that id; null when docking was not enabled for its side.
  class CDockBar* dockBar(UINT id) const;
  // Asks the command handlers for the state of every item of `menu` before it opens.
  virtual void updateMenu(HMENU menu);
  // Updates the items of every control bar of the frame (run while the frame is idle).
  virtual void OnIdleUpdateCmdUI();

  BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
  BOOL PreTranslateMessage(MSG* message) override;
  BOOL PreCreateWindow(CREATESTRUCT& create) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  // Makes the frame's first pane from the context (the view of m_pNewViewClass).
  virtual BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context);
  int OnCreate(LPCREATESTRUCT create) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnClose() override;
  void PostNcDestroy() override;
  BOOL m_bAutoDelete = FALSE;

 private:
  CView* activeView_ = nullptr;
};
