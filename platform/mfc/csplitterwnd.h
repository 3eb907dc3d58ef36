#pragma once
// CSplitterWnd: a static splitter, a grid of panes (views made by their run-time class) separated
// by bars that the user drags. Pane (row, col) is the child with id IdFromRowCol(row, col). Each
// column and row but the last gets its ideal size; the last takes what is left.

#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/ccreatecontext.h"

#include <vector>

class CSplitterWnd : public CWnd {
  DECLARE_DYNAMIC(CSplitterWnd)
 public:
  CSplitterWnd();
  ~CSplitterWnd() override;

  BOOL CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                    UINT id = AFX_IDW_PANE_FIRST);
  // The pane's view; its initial size is the ideal width of its column and height of its row.
  virtual BOOL CreateView(int row, int col, CRuntimeClass* viewClass, SIZE initialSize,
                          CCreateContext* context);
  int GetRowCount() const { return static_cast<int>(rows_.size()); }
  int GetColumnCount() const { return static_cast<int>(cols_.size()); }
  CWnd* GetPane(int row, int col) const;
  int IdFromRowCol(int row, int col) const;
  void SetColumnInfo(int col, int ideal, int minimum);
  // The column's width as last laid out, and its minimum.
  void GetColumnInfo(int col, int& current, int& minimum) const;
  virtual void RecalcLayout();

  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint() override;

 private:
  struct Info {
    int ideal = 0;
    int minimum = 0;
    int current = 0;
  };
  static void layOut(std::vector<Info>& infos, int length);
  // The column whose right-hand bar holds x; -1: none.
  int barAt(int x) const;
  std::vector<Info> rows_;
  std::vector<Info> cols_;
  int dragging_ = -1;
};
