#pragma once
// The file list pane of the browser: the folders and drawings of the current folder, as a grid
// of thumbnails with captions painted by the view or as a four-column details list. The
// thumbnails are made by a worker, visible files first, from the cache or a drawing's plug-in.

#include <atomic>
#include <ctime>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cad/browser/cadcheckprogressdlg.h"
#include "cad/browser/filedrag.h"
#include "cad/browser/gtimagelist.h"
#include "framework/panes/thumbnailplugins.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/cview.h"

class COrvikDoc;
class CGtCoreFrame;

// One listed file: the real file and, when it was listed through a shortcut, the shortcut.
class COrvikFileItem {
 public:
  COrvikFileItem(const char* path, HBITMAP bitmap, const char* shortcutName);
  const std::string& GetEntityPathName() const { return m_path; }
  CBitmap& GetBitmap() { return m_bitmap; }
  const std::string& GetShortcutName() const { return m_shortcut; }
  // The name under which the file lies in the folder.
  const std::string& GetFilePathName() const { return m_shortcut.empty() ? m_path : m_shortcut; }

 private:
  std::string m_path;
  CBitmap m_bitmap;
  std::string m_shortcut;
};

class COrvikListView : public CView {
  DECLARE_DYNCREATE(COrvikListView)
 public:
  static constexpr UINT LIST_ID = 1000;
  static constexpr DWORD ITEMS = 1;
  static constexpr DWORD TYPES = 2;
  static constexpr DWORD ROWS = 4;
  static constexpr int MARGIN = 10;

  struct Row {
    COrvikFileItem* item = nullptr;
    std::string name;
    long long size = -1;
    std::string type;
    std::time_t time = 0;
    bool folder = false;
  };

  COrvikListView();
  ~COrvikListView() override;

  // Lists `names` that end in a drawing type; -1 while the worker runs (asked to stop).
  int SetFileNameList(const std::vector<std::string>& names);
  COrvikFileItem* GetMatchItem(int index) const;
  void DeleteAllItems(DWORD flags);
  int GetSelectedItem(CPoint point);
  BOOL GetItemRect(int index, RECT* rect, UINT code) const;
  // The selected rows in selection order (details mode: the list control's order).
  std::vector<int> GetSelectedRows() const;
  int GetSelectedCount() const { return static_cast<int>(GetSelectedRows().size()); }
  bool IsSelectedItem(int index) const;
  // Whether a band is being drawn from an empty spot.
  bool IsBanding() const { return m_banding; }
  void SetSelectedItem(int index, int toggle);
  void SetSelectedNotAsync(int toDetails);
  void SetScrollBar();
  int GetTopIndex() const;
  int GetSortKey() const { return m_sortKey; }
  void SetSortKey(int key) { m_sortKey = key; }
  int GetSortOrder() const { return m_sortOrder; }
  void SetSortOrder(int order) { m_sortOrder = order; }
  void SetBitmapSize(CSize size);
  void Sort();
  static int CompareFunc(LPARAM a, LPARAM b, LPARAM view);

  CListCtrl& GetListCtrl() { return m_list; }
  // Details mode: the list control is shown (whether or not the frame is on screen yet).
  bool IsDetailsMode() const;
  std::vector<std::unique_ptr<veltro::COrvikExtdItem>>& GetExtensionTable() { return m_types; }
  int GetRowCount() const;
  const Row* GetRow(int index) const;
  int GetColumns() const { return m_columns.load(); }
  int GetRows() const { return m_rows.load(); }
  int GetScrollPosition() const { return m_scroll.load(); }
  void ScrollTo(int position);

  // A drawing of the last worker run that got its icon because its plug-in gave nothing;
  // `unsupported` when the plug-in said it does not read the file's form (a DWG drawing).
  struct ThumbnailFailure {
    std::string path;
    bool unsupported = false;
  };
  std::vector<ThumbnailFailure> TakeThumbnailFailures();
  bool IsWorkerRunning() const { return m_worker.joinable() && !m_finished.load(); }
  void StopWorker() { m_stop = true; }
  // Ends a finished worker's thread; waits (pumping) for a running one when `wait`.
  void JoinWorker(bool wait);

  // The selection's file-path names (shortcut files for items listed through one).
  std::vector<std::string> SelectedPaths() const;
  // The edit commands on the selection: cut, copy, paste into the folder shown, delete.
  void OnEditCommand(UINT id);
  BOOL CanEdit(UINT id) const;
  // Copies or moves dropped files into the folder shown.
  BOOL DropFiles(const std::vector<std::string>& paths, bool move);
  // Starts the program of send-to entry `id` (32774 ...) with the selected files.
  void OnSendTo(UINT id);
  // The shortcuts the send-to popup listed when the context menu last opened.
  const std::vector<std::string>& GetSendToLinks() const { return m_sendTo; }
  // Drags the selection out of the view; the effect of its drop.
  DROPEFFECT DoDragDrop(DWORD effects);
  // What the view answers to files dragged over it and dropped on it (either mode).
  DROPEFFECT OnDragOver(COleDataObject* data, DWORD keyState, CPoint point);
  BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point);

  // The status of a running CAD standard check, hidden until a check shows it.
  CCadCheckProgressDlg& GetCheckStatusDlg() { return m_checkStatus; }

  COrvikDoc* GetDocument() const;
  void OnInitialUpdate() override;
  void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
  void OnDraw(CDC* dc) override;

 protected:
  int OnCreate(LPCREATESTRUCT create) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnContextMenu(CWnd* window, CPoint point) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  CGtCoreFrame* frame() const;
  void layout();
  void startWorker();
  void work(HWND frameWindow);
  void openItem(int row);
  void insertRow(COrvikFileItem* item);
  CRect bandRect() const;
  CPoint clampToClient(CPoint point) const;

  std::vector<std::unique_ptr<veltro::COrvikExtdItem>> m_types;
  std::vector<std::unique_ptr<COrvikFileItem>> m_items;
  std::vector<std::unique_ptr<Row>> m_rowRecords;
  std::list<int> m_selection;
  CListCtrl m_list;
  int m_cx = 204;
  int m_cy = 143;
  int m_caption = 16;
  std::atomic<int> m_columns{0};
  std::atomic<int> m_rows{0};
  std::atomic<int> m_scroll{0};
  std::atomic<int> m_rowCount{0};
  int m_sortKey = 0;
  int m_sortOrder = 0;
  // Guards the items' bitmaps, which the worker attaches while the view paints.
  mutable std::mutex m_bitmaps;
  // The rows' items in shown order, as the worker walks them; fixed while it runs.
  std::vector<COrvikFileItem*> m_order;
  // The drawings whose plug-in gave no picture in the last run, for the frame to tell.
  std::vector<ThumbnailFailure> m_failures;
  std::thread m_worker;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_finished{true};
  // The thumbnail grid and the details list each take drags over their own window.
  CBrowserDropTarget m_viewTarget;
  CBrowserDropTarget m_listTarget;
  // Where the left button went down on an item; a move far enough from it starts a drag.
  bool m_dragArmed = false;
  CPoint m_dragFrom;
  int m_pressedSelected = -1;
  // The band being drawn from an empty spot with the button down.
  bool m_banding = false;
  std::vector<std::string> m_sendTo;
  CCadCheckProgressDlg m_checkStatus;
  CPoint m_bandFrom;
  CPoint m_bandTo;
};
