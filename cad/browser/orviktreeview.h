#pragma once
// The folder tree pane of the browser: its tree control opens the selected folder in the
// document, and cuts, copies, pastes and deletes the selected folder.

#include "cad/browser/browsertreectrl.h"
#include "cad/browser/filedrag.h"
#include "platform/mfc/cview.h"

class COrvikDoc;

class COrvikTreeView : public CView {
  DECLARE_DYNCREATE(COrvikTreeView)
 public:
  static constexpr UINT TREE_ID = 1001;

  COrvikTreeView();
  CBrowserTreeCtrl& GetTreeCtrl() { return m_tree; }
  COrvikDoc* GetDocument() const;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  // Re-reads the children of `item` and of every expanded child below it; 1.
  int OnUpdateItem(HTREEITEM item);
  void OnDraw(CDC*) override {}
  // Files dragged over a folder of the tree (its drop highlight) and dropped into it.
  DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
  void OnDragLeave();
  BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point);

 protected:
  int OnCreate(LPCREATESTRUCT create) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void editCommand(UINT id);
  // The visible item whose text holds the point, or null.
  HTREEITEM itemAt(CPoint point) const;
  // Lists again what a copy or move into a folder changed.
  void afterDrop();
  CBrowserTreeCtrl m_tree;
  CBrowserDropTarget m_target;
};
