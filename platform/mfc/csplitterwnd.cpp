/*
 * Divides a window into a grid of panes with draggable bars between the columns. CreateStatic
 * fixes the grid and must come first; CreateView then puts a view in a cell. Row and column sizes
 * live in rows_ and cols_: ideal and minimum are the wishes, and RecalcLayout turns them into
 * current sizes and moves the panes. Dragging, resizing and adding a view all go through that one
 * layout step.
 */
#include "platform/mfc/csplitterwnd.h"

#include "platform/mfc/cdc.h"
#include "platform/mfc/cview.h"
#include "platform/mfc/widgetpeer.h"

#include <QWidget>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

namespace {

// The width of the bar between two panes.
constexpr int BAR = 6;

}  // namespace

CSplitterWnd::CSplitterWnd() = default;
CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* parent, int rows, int cols, DWORD style, UINT id) {
  // The limit of 16 columns keeps pane ids unique, as IdFromRowCol gives each row 16 ids.
  if (!parent || rows < 1 || cols < 1 || rows > 16 || cols > 16) return FALSE;
  rows_.assign(static_cast<size_t>(rows), Info{});
  cols_.assign(static_cast<size_t>(cols), Info{});
  CRect client;
  parent->GetClientRect(&client);
  if (!CreateEx(0, nullptr, "", style | WS_CHILD | WS_CLIPCHILDREN, client, parent, id)) return FALSE;
  // Set for several columns only, since barAt looks for bars between columns.
  if (QWidget* widget = pelna::mfc::widgetOf(m_hWnd); widget && cols > 1) widget->setCursor(Qt::SplitHCursor);
  return TRUE;
}

BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* viewClass, SIZE initialSize,
                              CCreateContext* context) {
  if (!m_hWnd || row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount() || !viewClass) return FALSE;
  // An occupied cell is refused; its pane is left as it is.
  if (GetPane(row, col)) return FALSE;
  cols_[static_cast<size_t>(col)].ideal = initialSize.cx;
  rows_[static_cast<size_t>(row)].ideal = initialSize.cy;
  CObject* object = viewClass->CreateObject();
  auto* view = dynamic_cast<CWnd*>(object);
  if (!view) {
    // Reached when the class is no CWnd, or with a null object, for which delete does nothing.
    delete object;
    return FALSE;
  }
  // A view whose window was made and refused its creation has deleted itself.
  if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this,
                    static_cast<UINT>(IdFromRowCol(row, col)), context)) {
    return FALSE;
  }
  // The pane keeps the ordinary cursor; only the bars show the splitting one.
  if (QWidget* pane = pelna::mfc::widgetOf(view->m_hWnd)) pane->setCursor(Qt::ArrowCursor);
  RecalcLayout();
  return TRUE;
}

// Row 1, column 2 gives AFX_IDW_PANE_FIRST + 18.
int CSplitterWnd::IdFromRowCol(int row, int col) const { return AFX_IDW_PANE_FIRST + row * 16 + col; }

// Panes are looked up by child id, so no pointer is kept here and an empty cell gives null.
CWnd* CSplitterWnd::GetPane(int row, int col) const { return GetDlgItem(IdFromRowCol(row, col)); }

// Negative sizes become 0. The new values show at the next RecalcLayout, which this does not call.
void CSplitterWnd::SetColumnInfo(int col, int ideal, int minimum) {
  if (col < 0 || col >= GetColumnCount()) return;
  cols_[static_cast<size_t>(col)].ideal = std::max(0, ideal);
  cols_[static_cast<size_t>(col)].minimum = std::max(0, minimum);
}

void CSplitterWnd::GetColumnInfo(int col, int& current, int& minimum) const {
  current = minimum = 0;
  if (col < 0 || col >= GetColumnCount()) return;
  current = cols_[static_cast<size_t>(col)].current;
  minimum = cols_[static_cast<size_t>(col)].minimum;
}

// Hands out the length from first to last after taking off the bars; the last entry gets the rest,
// whatever its ideal. With length 400 and three columns, 388 is left; ideals of 100 and 200 leave
// 88 for the third. The list must not be empty.
void CSplitterWnd::layOut(std::vector<Info>& infos, int length) {
  int left = length - BAR * static_cast<int>(infos.size() - 1);
  for (size_t i = 0; i < infos.size(); ++i) {
    Info& info = infos[i];
    if (i + 1 == infos.size()) {
      info.current = std::max(0, left);
    } else {
      // A pane narrower than its minimum is not shown at all.
      int size = info.ideal < info.minimum ? 0 : std::min(info.ideal, std::max(0, left));
      info.current = size;
      left -= size;
    }
  }
}

void CSplitterWnd::RecalcLayout() {
  if (!m_hWnd || cols_.empty() || rows_.empty()) return;
  CRect client;
  GetClientRect(&client);
  layOut(cols_, client.Width());
  layOut(rows_, client.Height());
  int y = 0;
  for (int row = 0; row < GetRowCount(); ++row) {
    int x = 0;
    int height = rows_[static_cast<size_t>(row)].current;
    for (int col = 0; col < GetColumnCount(); ++col) {
      int width = cols_[static_cast<size_t>(col)].current;
      // An empty cell is skipped but still keeps its space.
      if (CWnd* pane = GetPane(row, col)) pane->MoveWindow(x, y, width, height);
      x += width + BAR;
    }
    y += height + BAR;
  }
  Invalidate();
}

// Returns the column left of the bar, or -1. With a first column of 100, x from 100 to 105 gives 0
// and 106 is already the next pane.
int CSplitterWnd::barAt(int x) const {
  int right = 0;
  for (int col = 0; col + 1 < GetColumnCount(); ++col) {
    right += cols_[static_cast<size_t>(col)].current;
    if (x >= right && x < right + BAR) return col;
    right += BAR;
  }
  return -1;
}

BOOL CSplitterWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The signed cast keeps x negative when the cursor is left of the window.
  int x = static_cast<short>(LOWORD(lParam));
  switch (message) {
    case WM_LBUTTONDOWN:
      dragging_ = barAt(x);
      break;
    case WM_MOUSEMOVE:
      if (dragging_ >= 0 && (wParam & 0x0001)) {
        // The dragged bar's left column takes the width up to the cursor.
        int start = 0;
        for (int col = 0; col < dragging_; ++col) start += cols_[static_cast<size_t>(col)].current + BAR;
        // The drag changes the ideal width, and layOut decides the outcome: below the minimum the
        // column disappears. Dragging bar 1 to x = 180 after a first column of 100 gives 180 - 106
        // = 74.
        cols_[static_cast<size_t>(dragging_)].ideal = std::max(0, x - start);
        RecalcLayout();
      }
      break;
    case WM_LBUTTONUP:
      dragging_ = -1;
      break;
    default:
      return CWnd::OnWndMsg(message, wParam, lParam, result);
  }
  if (result) *result = 0;
  return TRUE;
}

void CSplitterWnd::OnSize(UINT, int, int) { RecalcLayout(); }

// Fills the client area with the button colour; WS_CLIPCHILDREN keeps that off the panes, so it
// shows in the bars and empty cells.
void CSplitterWnd::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
}
