/*
 * Turns a view into a list view by swapping its window class and leaving painting to that class.
 */
#include "platform/mfc/clistview.h"

IMPLEMENT_DYNAMIC(CListView, CView)

CListCtrl& CListView::GetListCtrl() const { return *FromHandleAs<CListCtrl>(m_hWnd); }

BOOL CListView::PreCreateWindow(CREATESTRUCT& create) {
  create.lpszClass = WC_LISTVIEW;
  return CView::PreCreateWindow(create);
}

void CListView::OnDraw(CDC*) {}

void CListView::OnPaint() { Default(); }
