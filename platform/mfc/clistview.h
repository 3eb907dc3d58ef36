#pragma once
// CListView: a view that is a list view ("SysListView32"); GetListCtrl reaches its rows and columns.
// The list draws itself.

#include "platform/mfc/clistctrl.h"
#include "platform/mfc/cview.h"

class CListView : public CView {
  DECLARE_DYNAMIC(CListView)
 public:
  CListCtrl& GetListCtrl() const;
  BOOL PreCreateWindow(CREATESTRUCT& create) override;

 protected:
  void OnDraw(CDC* dc) override;
  void OnPaint() override;
};
