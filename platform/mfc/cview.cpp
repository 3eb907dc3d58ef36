/*
 * Draws a view through OnDraw and takes it out of its frame before it goes. Updates only
 * invalidate, so drawing waits for the next WM_PAINT. The object deletes itself in PostNcDestroy
 * and must therefore live on the heap.
 */
#include "platform/mfc/cview.h"

#include "platform/mfc/cdc.h"
#include "platform/mfc/cframewnd.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::CView() = default;
CView::~CView() { leaveFrame(); }

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView*, LPARAM, CObject*) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL activate, CView* activateView, CView*) {
  if (activate && activateView == this) SetFocus();
}

void CView::OnPaint() {
  CPaintDC dc(this);
  OnDraw(&dc);
}

// Called by OnDestroy and again by the destructor; after a normal WM_NCDESTROY the handle is
// already null, so the second call does nothing.
void CView::leaveFrame() {
  // A frame never keeps a view that is gone as its active one.
  if (!m_hWnd) return;
  if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetActiveView() == this) {
    frame->SetActiveView(nullptr, FALSE);
  }
}

void CView::OnDestroy() {
  leaveFrame();
  CWnd::OnDestroy();
}

void CView::PostNcDestroy() { delete this; }
