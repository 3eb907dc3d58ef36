#pragma once
// The folder tree pane of the browser: its tree control opens the selected folder in the
// document, and cuts, copies, pastes and deletes the selected folder.

#include "cad/browser/browsertreectrl.h"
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

 protected:
  int OnCreate(LPCREATESTRUCT create) override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void editCommand(UINT id);
  CBrowserTreeCtrl m_tree;
};
