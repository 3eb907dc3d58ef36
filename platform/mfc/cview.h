#pragma once
// CView: a child window of a frame (or a splitter pane) that draws itself in OnDraw. Views are
// made on the heap, mostly by their run-time class, and delete themselves once their window is
// gone. A frame tells its views when they become active or inactive.

#include "platform/mfc/ccreatecontext.h"
#include "platform/mfc/cwnd.h"

class CDC;

// The style of a view made as a frame's pane.
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)
 public:
  CView();
  ~CView() override;

  virtual void OnDraw(CDC* dc) = 0;
  // Called once after the view is made and placed; by default the same as an update.
  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject);
  // `activate`: this view gains (TRUE) or loses the frame's activation.
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);

 protected:
  void OnPaint() override;
  void OnDestroy() override;
  void PostNcDestroy() override;

 private:
  void leaveFrame();
};
