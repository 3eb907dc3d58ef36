/*
 * Shows a folder's files in a list control or as a grid of thumbnails the view paints itself.
 * OnInitialUpdate reads the document's folder into m_items; OnUpdate turns the folders and shown
 * types among them into sorted rows of m_list, which gives count and order in both modes. In
 * thumbnail mode a worker thread fills in the pictures under the m_bitmaps lock and reports to the
 * frame by messages. While it runs, both functions stop it and post REFRESH, which OnWndMsg turns
 * back into the same call. File operations end by listing the folder again.
 */
#include "cad/browser/orviklistview.h"

#include <strings.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMimeDatabase>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "cad/browser/fileoperation.h"
#include "cad/browser/gtcoreframe.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/orvikdoc.h"
#include "cad/browser/pathfunctions.h"
#include "cad/browser/postlater.h"
#include "cad/browser/sendto.h"
#include "platform/mfc/cmenu.h"
#include "platform/win/resource.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/coledroptarget.h"
#include "platform/win/error.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/shell.h"

namespace {

namespace fs = std::filesystem;

constexpr int DEFAULT_CX = 204;
constexpr int DEFAULT_CY = 143;
constexpr int DOTS_PER_INCH = 96;
// How far the pointer moves with the button down before a press on an item becomes a drag.
constexpr int DRAG_DISTANCE = 6;
constexpr UINT REFRESH = gtcore::WM_BROWSER_UPDATE;
constexpr UINT ASK_FRAME = gtcore::WM_QUERY_FRAME;
constexpr UINT PROGRESS = gtcore::WM_THUMBNAIL_PROGRESS;
constexpr int FOLDER_FLAG = 0x10;

// Compares without regard to case. An empty ending matches nothing, so a type without an extension
// lists no files.
bool endsWith(const std::string& path, const std::string& ending) {
  return !ending.empty() && path.size() >= ending.size() &&
         ::strcasecmp(path.c_str() + path.size() - ending.size(), ending.c_str()) == 0;
}

// A drawing type of the table that lists `path`; `shownOnly`: only those whose flag is set.
bool listed(const std::vector<std::unique_ptr<veltro::COrvikExtdItem>>& types, const std::string& path,
            bool shownOnly) {
  return std::any_of(types.begin(), types.end(), [&](const auto& type) {
    if (shownOnly && !type->enabled) return false;
    // The entry ".*" takes any path, but with `shownOnly` it must be enabled like the others.
    return type->extension == ".*" || endsWith(path, type->extension);
  });
}

// Asks the MIME database by name alone, without opening the file. When it knows no type, the
// extension is used: "plan.xyz" becomes "xyz ファイル", and a name without a dot is used whole.
std::string typeName(const std::string& path, const std::string& display, bool folder) {
  QMimeDatabase types;
  const QMimeType type = folder ? types.mimeTypeForName("inode/directory")
                                : types.mimeTypeForFile(QString::fromStdString(path), QMimeDatabase::MatchExtension);
  if (type.isValid() && !type.isDefault() && !type.comment().isEmpty()) return type.comment().toStdString();
  const std::string::size_type dot = display.find_last_of('.');
  return (dot == std::string::npos ? display : display.substr(dot + 1)) + " ファイル";
}

// Rounds up to whole kilobytes: 1 byte and 1024 bytes give "1 KB", 1025 bytes give "2 KB", and an
// empty file "0 KB".
std::string sizeText(long long size) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld KB", (size + 1023) / 1024);
  return text;
}

std::string timeText(std::time_t time) {
  std::tm local {};
  ::localtime_r(&time, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M", &local);
  return text;
}

}  // namespace

COrvikFileItem::COrvikFileItem(const char* path, HBITMAP bitmap, const char* shortcutName)
    : m_path(path ? path : ""), m_shortcut(shortcutName ? shortcutName : "") {
  if (bitmap) m_bitmap.Attach(bitmap);
}

IMPLEMENT_DYNCREATE(COrvikListView, CView)

COrvikListView::COrvikListView() : m_types(veltro::readConverterList()) {
  // The cache is trimmed once per view, before this view's worker adds pictures to it.
  CGtImageList().Compress();
  for (UINT id : {gtcore::ID_CUT, gtcore::ID_COPY, gtcore::ID_PASTE, gtcore::ID_CLEAR}) {
    // `id` is captured by value, because the handlers run long after the loop variable is gone.
    mapCommand(id, [this, id] { OnEditCommand(id); });
    mapUpdateCommandUI(id, [this, id](CCmdUI* ui) { ui->Enable(CanEdit(id)); });
  }
}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined here
// even if OnDestroy did not run.
COrvikListView::~COrvikListView() { JoinWorker(true); }

CGtCoreFrame* COrvikListView::frame() const { return dynamic_cast<CGtCoreFrame*>(GetParentFrame()); }

COrvikDoc* COrvikListView::GetDocument() const {
  CGtCoreFrame* owner = frame();
  return owner ? owner->GetDocument() : nullptr;
}

int COrvikListView::OnCreate(LPCREATESTRUCT create) {
  if (CView::OnCreate(create) == -1) return -1;
  CGtCoreFrame* owner = frame();
  // The list is created in both modes and merely stays hidden for thumbnails, since rows, order
  // and count are kept in it.
  DWORD style = WS_CHILD | LVS_REPORT | LVS_SHOWSELALWAYS;
  if (owner && owner->m_nInitView == 1) style |= WS_VISIBLE;
  if (owner && !owner->m_bMultiSelect) style |= LVS_SINGLESEL;
  CRect client;
  GetClientRect(&client);
  if (!m_list.Create(style, client, this, LIST_ID)) return -1;
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  m_list.InsertColumn(0, "名前", LVCFMT_LEFT, 100);
  m_list.InsertColumn(1, "サイズ", LVCFMT_RIGHT, 100);
  m_list.InsertColumn(2, "種類", LVCFMT_LEFT, 120);
  m_list.InsertColumn(3, "更新日時", LVCFMT_LEFT, 110);
  // A sixth of an inch at 96 dots per inch makes the caption strip 16 pixels high.
  m_caption = DOTS_PER_INCH / 6;
  // The list control covers the view in details mode, so both windows are drop targets and share
  // the same handlers.
  for (CBrowserDropTarget* target : {&m_viewTarget, &m_listTarget}) {
    target->over = [this](COleDataObject* data, DWORD keys, CPoint point) { return OnDragOver(data, keys, point); };
    target->drop = [this](COleDataObject* data, DROPEFFECT effect, CPoint point) {
      return OnDrop(data, effect, point);
    };
  }
  m_viewTarget.Register(this);
  m_listTarget.Register(&m_list);
  CWnd* main = AfxGetMainWnd();
  if (!m_checkStatus.Create(this, dynamic_cast<CGtCoreFrame*>(main) ? main : nullptr)) return -1;
  return 0;
}

void COrvikListView::OnDestroy() {
  // The worker uses the items and the type table, so it must have ended before either is deleted.
  StopWorker();
  JoinWorker(true);
  DeleteAllItems(ITEMS | TYPES);
  if (m_checkStatus.GetSafeHwnd()) m_checkStatus.DestroyWindow();
  if (COrvikDoc* document = GetDocument()) document->RemoveView(this);
  CView::OnDestroy();
}

// With `wait` false this only collects a worker that has finished and leaves a running one alone.
// With `wait` true it returns after the worker has ended, and handlers may run inside the call
// because messages are dispatched meanwhile.
void COrvikListView::JoinWorker(bool wait) {
  if (!m_worker.joinable()) return;
  if (!m_finished.load() && !wait) return;
  // The worker may be waiting for this thread to run a message it sent.
  while (!m_finished.load()) {
    pelna::pumpMessages();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  m_worker.join();
}

// The visible style of the list control is the mode itself; no separate flag has to be kept in
// step. Before the control exists the answer is false.
bool COrvikListView::IsDetailsMode() const { return m_list.GetSafeHwnd() && (m_list.GetStyle() & WS_VISIBLE); }

int COrvikListView::GetRowCount() const { return m_rowCount.load(); }

// The pointer kept as item data belongs to m_rowRecords and is valid until the rows are deleted.
// An index out of range, -1 included, gives null.
const COrvikListView::Row* COrvikListView::GetRow(int index) const {
  if (index < 0 || index >= m_list.GetItemCount()) return nullptr;
  return reinterpret_cast<const Row*>(m_list.GetItemData(index));
}

COrvikFileItem* COrvikListView::GetMatchItem(int index) const {
  const Row* row = GetRow(index);
  return row ? row->item : nullptr;
}

// ITEMS clears the rows too, because rows point at items. The mutex is not recursive, so a caller
// must not hold m_bitmaps.
void COrvikListView::DeleteAllItems(DWORD flags) {
  std::lock_guard<std::mutex> lock(m_bitmaps);
  if (flags & (ITEMS | ROWS)) {
    if (m_list.GetSafeHwnd()) m_list.DeleteAllItems();
    m_rowRecords.clear();
    m_rowCount = 0;
    m_selection.clear();
  }
  if (flags & ITEMS) m_items.clear();
  if (flags & TYPES) m_types.clear();
}

// Counts the whole cells that fit. With cells 204 wide and a margin of, say, 8, a client width of
// 660 gives 652 / 212 = 3 columns. A narrow window gives 0, which is why the users of m_columns
// raise it to 1.
void COrvikListView::layout() {
  CRect client;
  GetClientRect(&client);
  m_columns = std::max(0, (client.Width() - MARGIN) / (m_cx + MARGIN));
  m_rows = std::max(0, (client.Height() - MARGIN) / (m_caption + m_cy + MARGIN));
}

void COrvikListView::SetBitmapSize(CSize size) {
  m_cx = size.cx;
  m_cy = size.cy;
  layout();
}

int COrvikListView::GetTopIndex() const {
  if (IsDetailsMode()) return m_list.GetTopIndex();
  // m_scroll counts rows of cells, not items: scrolled by 2 with 3 columns, the top item is 6.
  return m_scroll.load() * std::max(1, m_columns.load());
}

// In the grid, code 0 means the whole cell, 1 the picture and 2 the caption; details mode ignores
// the code. FALSE means the cell lies above or below the visible rows, which callers use to end
// their loops.
BOOL COrvikListView::GetItemRect(int index, RECT* rect, UINT code) const {
  if (IsDetailsMode()) return m_list.GetItemRect(index, rect, LVIR_BOUNDS);
  const int columns = std::max(1, m_columns.load());
  // With 3 columns and a scroll of 2, item 10 is the fourth after the top item 6, so it stands in
  // column 1 of visible row 1, both counted from 0.
  const int relative = index - m_scroll.load() * columns;
  // A row number equal to m_rows is let through: it is the partly visible row under the whole
  // ones.
  if (relative < 0 || relative / columns > m_rows.load()) return FALSE;
  CRect cell;
  cell.left = MARGIN + (relative % columns) * (m_cx + MARGIN);
  cell.top = MARGIN + (relative / columns) * (m_cy + m_caption + MARGIN);
  cell.right = cell.left + m_cx;
  cell.bottom = cell.top + m_cy + m_caption;
  if (code == 1) cell.bottom -= m_caption;
  if (code == 2) cell.top = cell.bottom - m_caption;
  *rect = cell;
  return TRUE;
}

// Finds the item under the point, whether selected or not, and answers -1 for empty space.
int COrvikListView::GetSelectedItem(CPoint point) {
  const int columns = std::max(1, m_columns.load());
  for (int index = m_scroll.load() * columns; index < m_list.GetItemCount(); ++index) {
    CRect cell;
    if (!GetItemRect(index, &cell, 0)) break;
    if (cell.PtInRect(point)) {
      // A hit in the partly visible bottom row scrolls one row down to bring it into view, so the
      // item's rectangle may have moved when this returns.
      if ((index - m_scroll.load() * columns) / columns == m_rows.load()) ScrollTo(m_scroll.load() + 1);
      return index;
    }
  }
  return -1;
}

std::vector<int> COrvikListView::GetSelectedRows() const {
  std::vector<int> rows;
  if (IsDetailsMode()) {
    POSITION position = m_list.GetFirstSelectedItemPosition();
    while (position) rows.push_back(m_list.GetNextSelectedItem(position));
    return rows;
  }
  // Thumbnail rows come in the order they were picked, not in row order; the last one anchors a
  // shift selection.
  rows.assign(m_selection.begin(), m_selection.end());
  return rows;
}

bool COrvikListView::IsSelectedItem(int index) const {
  const std::vector<int> rows = GetSelectedRows();
  return std::find(rows.begin(), rows.end(), index) != rows.end();
}

// Changes the thumbnail selection alone. A nonzero `toggle` takes a selected item out again, while
// 0 leaves it selected. Indexes past the end are ignored, so callers may pass the empty cells of
// the last row.
void COrvikListView::SetSelectedItem(int index, int toggle) {
  if (index < 0 || index >= m_list.GetItemCount()) return;
  auto found = std::find(m_selection.begin(), m_selection.end(), index);
  if (found != m_selection.end()) {
    if (toggle) m_selection.erase(found);
    return;
  }
  m_selection.push_back(index);
}

// Carries the selection over to the mode now in force, so it has effect only after the list was
// shown or hidden to match `toDetails`.
void COrvikListView::SetSelectedNotAsync(int toDetails) {
  if (!toDetails && !IsDetailsMode()) {
    m_selection.clear();
    POSITION position = m_list.GetFirstSelectedItemPosition();
    while (position) m_selection.push_back(m_list.GetNextSelectedItem(position));
  } else if (toDetails && IsDetailsMode()) {
    // Works on a copy, since a state change can notify the frame in the middle of the loop.
    const std::list<int> chosen = m_selection;
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
      const bool selected = std::find(chosen.begin(), chosen.end(), row) != chosen.end();
      m_list.SetItemState(row, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
  }
}

void COrvikListView::SetScrollBar() {
  if (IsDetailsMode()) {
    SetScrollRange(SB_VERT, 0, 0, FALSE);
    return;
  }
  const int columns = std::max(1, m_columns.load());
  // Rounds up, so a part-filled row counts: 10 items in 4 columns make 13 / 4 = 3 rows.
  const int total = (m_list.GetItemCount() + columns - 1) / columns;
  if (m_rows.load() < total) {
    SetScrollRange(SB_VERT, 0, total - 1, FALSE);
    // After the list shrinks or the window widens, the old position may lie past the last row and
    // is pulled back.
    m_scroll = std::min(m_scroll.load(), total - 1);
    SetScrollPos(SB_VERT, m_scroll.load());
  } else {
    SetScrollRange(SB_VERT, 0, 0, FALSE);
    m_scroll = 0;
  }
}

// Accepts any position and clamps it, so the scroll handlers need no range checks. The worker
// reads m_scroll as well, so scrolling also changes which picture is made next.
void COrvikListView::ScrollTo(int position) {
  const int columns = std::max(1, m_columns.load());
  const int last = std::max(0, (m_list.GetItemCount() + columns - 1) / columns - 1);
  m_scroll = std::clamp(position, 0, last);
  if (GetSafeHwnd()) {
    SetScrollPos(SB_VERT, m_scroll.load());
    Invalidate(FALSE);
  }
}

// Answers -1 with the list unchanged when a worker had to be stopped; the caller has to ask again.
// Otherwise the result counts the accepted names, including those whose type is currently not
// shown.
int COrvikListView::SetFileNameList(const std::vector<std::string>& names) {
  if (IsWorkerRunning()) {
    StopWorker();
    return -1;
  }
  DeleteAllItems(ITEMS);
  for (const std::string& name : names)
    if (listed(m_types, name, false)) m_items.push_back(std::make_unique<COrvikFileItem>(name.c_str(), nullptr, nullptr));
  OnUpdate(nullptr, 0, nullptr);
  // OnUpdate starts the worker in thumbnail mode only; here the pictures are made in details mode
  // too.
  if (!IsWorkerRunning()) startWorker();
  return static_cast<int>(m_items.size());
}

void COrvikListView::OnInitialUpdate() {
  if (IsWorkerRunning()) {
    StopWorker();
    // wParam 0 brings the message back to this function, which tries again until the worker has
    // ended.
    PostMessageLater(GetSafeHwnd(), REFRESH, 0, 0);
    return;
  }
  JoinWorker(false);
  DeleteAllItems(ITEMS);
  COrvikDoc* document = GetDocument();
  const std::string folder = document ? document->GetPathName() : std::string();
  // A folder that is gone or cannot be read is told; its list stays empty.
  if (!folder.empty()) {
    std::error_code failed;
    fs::directory_iterator entry(folder, failed);
    if (failed) {
      const std::string text = "フォルダ「" + folder + "」を開けません: " + failed.message();
      ::MessageBox(GetSafeHwnd(), text.c_str(), nullptr, MB_OK | MB_ICONWARNING);
    }
    for (fs::directory_iterator end; !failed && entry != end; entry.increment(failed)) {
      const std::string path = entry->path().string();
      // A link to a folder is kept under its own path. A link to a file becomes an item for its
      // target that remembers the link, provided the target's type is listed. A link without a
      // target is skipped.
      if (IsShortcutPath(path.c_str())) {
        const std::string target = GetShortcutLinkFileName(path.c_str());
        if (target.empty()) continue;
        if (target.back() == '/') {
          m_items.push_back(std::make_unique<COrvikFileItem>(path.c_str(), nullptr, nullptr));
        } else if (listed(m_types, target, false)) {
          m_items.push_back(std::make_unique<COrvikFileItem>(target.c_str(), nullptr, path.c_str()));
        }
        continue;
      }
      // A separate error code, so that one unreadable entry does not end the walk.
      std::error_code kind;
      if (entry->is_directory(kind) || listed(m_types, path, false))
        m_items.push_back(std::make_unique<COrvikFileItem>(path.c_str(), nullptr, nullptr));
    }
  }
  OnUpdate(nullptr, 0, nullptr);
  Invalidate();
}

void COrvikListView::insertRow(COrvikFileItem* item) {
  auto row = std::make_unique<Row>();
  row->item = item;
  const std::string& path = item->GetFilePathName();
  std::string real = item->GetEntityPathName();
  if (IsShortcutPath(real.c_str())) real = GetShortcutLinkFileName(real.c_str());
  // Zeroed first: when stat fails, the row is treated as a file of size 0 with time 0 instead of
  // holding random values.
  struct stat status {};
  ::stat(real.c_str(), &status);
  row->folder = S_ISDIR(status.st_mode);
  row->name = GetPathLastName(path.c_str());
  row->type = typeName(real, row->name, row->folder);
  row->size = row->folder ? -1 : static_cast<long long>(status.st_size);
  row->time = status.st_mtime;
  const int index = m_list.InsertItem(m_list.GetItemCount(), row->name.c_str());
  m_list.SetItemText(index, 1, row->folder ? "" : sizeText(row->size).c_str());
  m_list.SetItemText(index, 2, row->type.c_str());
  m_list.SetItemText(index, 3, timeText(row->time).c_str());
  // The list holds a bare pointer and m_rowRecords owns the row; moving the unique_ptr does not
  // move the row itself.
  m_list.SetItemData(index, reinterpret_cast<DWORD_PTR>(row.get()));
  m_rowRecords.push_back(std::move(row));
}

// Rebuilds the rows from the items already read, so a change of the shown types needs no new walk
// of the folder.
void COrvikListView::OnUpdate(CView*, LPARAM, CObject*) {
  if (IsWorkerRunning()) {
    StopWorker();
    PostMessageLater(GetSafeHwnd(), REFRESH, 1, 0);
    return;
  }
  JoinWorker(false);
  DeleteAllItems(ROWS);
  for (const auto& item : m_items) {
    std::string path = item->GetFilePathName();
    if (IsShortcutPath(path.c_str())) path = GetShortcutLinkFileName(path.c_str());
    const bool folder = (GetPathAttributes(path.c_str()) & FOLDER_FLAG) != 0;
    if (folder || listed(m_types, path, true)) insertRow(item.get());
  }
  m_rowCount = m_list.GetItemCount();
  layout();
  SetScrollBar();
  Sort();
  // Comes after the sort, because startWorker copies the order of the rows.
  if (!IsDetailsMode() && m_list.GetItemCount() > 0) startWorker();
  Invalidate(FALSE);
}

int COrvikListView::CompareFunc(LPARAM a, LPARAM b, LPARAM viewPointer) {
  const auto* first = reinterpret_cast<const Row*>(a);
  const auto* second = reinterpret_cast<const Row*>(b);
  const auto* view = reinterpret_cast<const COrvikListView*>(viewPointer);
  const int sign = view->m_sortOrder == 0 ? 1 : -1;
  // Folders stand before files in ascending order, and `sign` puts them after the files in
  // descending order.
  if (first->folder != second->folder) return (first->folder ? -1 : 1) * sign;
  long long order = 0;
  switch (view->m_sortKey) {
    case 1: order = first->size - second->size; break;
    case 2: order = ::strcasecmp(first->type.c_str(), second->type.c_str()); break;
    case 3: order = static_cast<long long>(first->time) - static_cast<long long>(second->time); break;
    default: order = ::strcasecmp(first->name.c_str(), second->name.c_str()); break;
  }
  // Reduced to -1, 0 or 1, as a difference of sizes or times may not fit an int.
  return (order > 0 ? 1 : order < 0 ? -1 : 0) * sign;
}

void COrvikListView::Sort() {
  if (m_list.GetSafeHwnd()) m_list.SortItems(&COrvikListView::CompareFunc, reinterpret_cast<DWORD_PTR>(this));
}

void COrvikListView::startWorker() {
  if (m_list.GetItemCount() == 0) return;
  JoinWorker(false);
  // A worker that is still joinable here has not finished, and assigning a new thread over it
  // would end the program.
  if (m_worker.joinable()) return;
  // The rows as the worker walks them, in their shown order: they do not change while it runs.
  m_stop = false;
  m_finished = false;
  // The window handle is fetched here, so the worker needs only the handle and does not look up
  // the frame itself.
  CGtCoreFrame* owner = frame();
  const HWND frameWindow = owner ? owner->GetSafeHwnd() : nullptr;
  std::vector<COrvikFileItem*> order;
  for (int row = 0; row < m_list.GetItemCount(); ++row) order.push_back(GetMatchItem(row));
  m_order = std::move(order);
  m_worker = std::thread([this, frameWindow] { work(frameWindow); });
}

// Hands the failures over and leaves the list empty, so each one is reported once.
std::vector<COrvikListView::ThumbnailFailure> COrvikListView::TakeThumbnailFailures() {
  std::lock_guard<std::mutex> lock(m_bitmaps);
  std::vector<ThumbnailFailure> failures;
  failures.swap(m_failures);
  return failures;
}

// Runs on the worker thread. The frame gets PROGRESS with 0 and the total, then 1 and a running
// number after a picture, then 2 at the end. SendMessage waits for the frame's thread, which
// therefore has to keep dispatching messages while it waits for this one.
void COrvikListView::work(HWND frameWindow) {
  const int cx = m_cx ? m_cx : DEFAULT_CX;
  const int cy = m_cy ? m_cy : DEFAULT_CY;
  const int count = static_cast<int>(m_order.size());
  try {
    ::SendMessage(frameWindow, PROGRESS, 0, count);
    int handled = 0;
    for (int index = 0; index < count; ++index) {
      COrvikFileItem* candidate = m_order[static_cast<std::size_t>(index)];
      // The first row from the top of the view without a picture goes first.
      const int top = m_scroll.load() * std::max(1, m_columns.load());
      for (int step = 0; step < count; ++step) {
        // The search wraps round: with 10 rows and the top at 6, it looks at rows 6 to 9 and then
        // 0 to 5.
        COrvikFileItem* item = m_order[static_cast<std::size_t>((top + step) % count)];
        std::lock_guard<std::mutex> lock(m_bitmaps);
        if (!item->GetBitmap().GetSafeHandle()) {
          if (item != candidate) index = -1;
          candidate = item;
          break;
        }
      }
      bool missing = false;
      {
        // Locked just for the look; the slow loading and converting below runs without the lock,
        // so painting is not held up.
        std::lock_guard<std::mutex> lock(m_bitmaps);
        missing = !candidate->GetBitmap().GetSafeHandle();
      }
      if (missing) {
        const std::string& path = candidate->GetEntityPathName();
        CBitmap made;
        CGtImageList cache;
        // Folders get an icon that is not cached. For files the cache is asked first, and a
        // freshly converted picture is saved for the next time.
        if (GetPathAttributes(path.c_str()) & FOLDER_FLAG) {
          veltro::makeIconBitmap(path, made, cx, cy);
        } else if (HBITMAP cached = cache.LoadImageA(path.c_str())) {
          made.Attach(cached);
        } else if (veltro::convertFileToBitmap(m_types, path, made, cx, cy, nullptr)) {
          cache.SaveImage(path.c_str(), nullptr, static_cast<HBITMAP>(made.GetSafeHandle()));
        } else if (const bool unsupported = ::GetLastError() == ERROR_NOT_SUPPORTED;
                   std::any_of(m_types.begin(), m_types.end(), [&path](const auto& type) {
                     return type->module && endsWith(path, type->extension);
                   })) {
          // Only files claimed by a type with a module are recorded as failures. The block ends
          // the lock before it is taken again below.
          std::lock_guard<std::mutex> lock(m_bitmaps);
          m_failures.push_back({path, unsupported});
        }
        std::lock_guard<std::mutex> lock(m_bitmaps);
        // Detach gives up the handle, so `made` does not delete the bitmap the item now holds.
        candidate->GetBitmap().Attach(made.Detach());
      }
      // Checked between pictures: a stop request takes effect when the current one is done.
      if (m_stop.load()) break;
      ::SendMessage(frameWindow, PROGRESS, 1, handled++);
    }
  } catch (...) {
    // The files without pictures keep their captions.
  }
  ::SendMessage(frameWindow, PROGRESS, 2, 0);
  // Set last, after the final message and also after an exception, because JoinWorker dispatches
  // messages until it sees this flag.
  m_finished = true;
}

void COrvikListView::OnSize(UINT type, int cx, int cy) {
  CView::OnSize(type, cx, cy);
  // The list is resized even while hidden, so it fits when the mode changes.
  if (m_list.GetSafeHwnd()) m_list.MoveWindow(0, 0, cx, cy);
  layout();
  SetScrollBar();
}

void COrvikListView::OnDraw(CDC* dc) {
  QPainter* painter = dc ? dc->painter() : nullptr;
  if (!painter || IsDetailsMode()) return;
  layout();
  const QPalette colours = QApplication::palette();
  CRect client;
  GetClientRect(&client);
  painter->fillRect(QRect(0, 0, client.Width(), client.Height()), colours.color(QPalette::Base));
  QFont font("MS UI Gothic");
  font.setPointSize(9);
  painter->setFont(font);
  const bool focused = ::GetFocus() == GetSafeHwnd();
  // Held for the whole paint, so the worker cannot replace a bitmap while it is being drawn.
  std::lock_guard<std::mutex> lock(m_bitmaps);
  for (int index = m_scroll.load() * std::max(1, m_columns.load()); index < m_list.GetItemCount(); ++index) {
    CRect cell;
    if (!GetItemRect(index, &cell, 0)) break;
    const Row* row = GetRow(index);
    if (!row || !row->item) continue;
    if (auto* bitmap = static_cast<HBITMAP>(row->item->GetBitmap().GetSafeHandle())) {
      const QImage& image = bitmap->image;
      // Centres the picture: an image 100 wide in a cell 204 wide starts 52 pixels from its left
      // edge.
      painter->drawImage(cell.left + (m_cx - image.width()) / 2, cell.top + (m_cy - image.height()) / 2, image);
    }
    QColor text = colours.color(QPalette::Text);
    if (std::find(m_selection.begin(), m_selection.end(), index) != m_selection.end()) {
      const QColor band = focused ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid);
      painter->fillRect(QRect(cell.left, cell.top + m_cy, m_cx, m_caption), band);
      if (focused) text = colours.color(QPalette::HighlightedText);
      // Only the frame: the picture stays visible inside it.
      painter->setPen(QPen(band, 1, Qt::DotLine));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(QRect(cell.left, cell.top, m_cx, m_cy));
    }
    painter->setPen(text);
    painter->drawText(QRect(cell.left, cell.top + m_cy, m_cx, m_caption),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QString::fromStdString(" " + row->name));
  }
  if (m_banding) {
    // The band: a dotted rectangle inverting what lies under it.
    const CRect band = bandRect();
    painter->save();
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter->setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DotLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(band.left, band.top, band.Width(), band.Height()));
    painter->restore();
  }
}

void COrvikListView::OnVScroll(UINT code, UINT position, CScrollBar* bar) {
  // A page is at least one row, so paging still moves when no whole row fits.
  const int page = std::max(1, m_rows.load());
  int next = m_scroll.load();
  switch (code) {
    case SB_LINEUP: next -= 1; break;
    case SB_LINEDOWN: next += 1; break;
    case SB_PAGEUP: next -= page; break;
    case SB_PAGEDOWN: next += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = static_cast<int>(position); break;
    case SB_TOP: next = 0; break;
    // The item count lies beyond the last row; ScrollTo brings it back into range.
    case SB_BOTTOM: next = m_list.GetItemCount(); break;
    default: break;
  }
  ScrollTo(next);
  CView::OnVScroll(code, position, bar);
}

BOOL COrvikListView::OnMouseWheel(UINT, short delta, CPoint) {
  // One row per wheel message, whatever the size of the turn.
  if (!IsDetailsMode()) ScrollTo(m_scroll.load() + (delta < 0 ? 1 : -1));
  return TRUE;
}

void COrvikListView::OnLButtonDown(UINT flags, CPoint point) {
  CView::OnLButtonDown(flags, point);
  if (IsDetailsMode()) return;
  SetFocus();
  // The hit test may scroll the view by one row.
  const int index = GetSelectedItem(point);
  const bool single = (m_list.GetStyle() & LVS_SINGLESEL) != 0;
  // A press on an item only arms a drag; OnMouseMove starts it after enough movement.
  m_dragArmed = index >= 0;
  m_dragFrom = point;
  m_pressedSelected = -1;
  if (index < 0) {
    // A band from here selects what it touches when the button comes up.
    m_selection.clear();
    m_banding = true;
    m_bandFrom = point;
    m_bandTo = point;
    Invalidate(FALSE);
    return;
  } else if (IsSelectedItem(index) && !(flags & (MK_CONTROL | MK_SHIFT))) {
    // A press on a selected item keeps the selection, which may be dragged; a plain click
    // selects the item alone when the button comes up.
    m_pressedSelected = index;
  } else if ((flags & MK_CONTROL) && !single) {
    SetSelectedItem(index, 1);
  } else if ((flags & MK_SHIFT) && !single && !m_selection.empty()) {
    // The rectangle of cells between the last selected item and this one.
    const int columns = std::max(1, m_columns.load());
    // With 4 columns, a last pick of 1 and a click on 10, columns 1 to 2 and rows 0 to 2 are
    // taken: items 1, 2, 5, 6, 9 and 10.
    const int last = m_selection.back();
    const int left = std::min(last % columns, index % columns);
    const int right = std::max(last % columns, index % columns);
    const int top = std::min(last / columns, index / columns);
    const int bottom = std::max(last / columns, index / columns);
    m_selection.clear();
    for (int row = top; row <= bottom; ++row)
      for (int column = left; column <= right; ++column) SetSelectedItem(row * columns + column, 0);
  } else {
    m_selection.clear();
    SetSelectedItem(index, 0);
  }
  // Goes to the frame, to announce the new selection. The same message sent to this view would
  // list the folder again.
  if (CGtCoreFrame* owner = frame()) owner->SendMessage(REFRESH, 0, 0);
  Invalidate(FALSE);
}

CRect COrvikListView::bandRect() const {
  CRect band(std::min(m_bandFrom.x, m_bandTo.x), std::min(m_bandFrom.y, m_bandTo.y),
             std::max(m_bandFrom.x, m_bandTo.x), std::max(m_bandFrom.y, m_bandTo.y));
  return band;
}

void COrvikListView::OnLButtonUp(UINT flags, CPoint point) {
  if (m_banding) {
    m_banding = false;
    m_bandTo = clampToClient(point);
    const CRect band = bandRect();
    m_selection.clear();
    const bool single = (m_list.GetStyle() & LVS_SINGLESEL) != 0;
    // GetItemRect refuses cells that are scrolled out of view, so a band takes visible items only.
    for (int index = 0; index < m_list.GetItemCount(); ++index) {
      CRect cell;
      if (!GetItemRect(index, &cell, 0)) continue;
      // Touching counts: a band of no width still takes the cells it crosses.
      if (cell.left <= band.right && band.left <= cell.right && cell.top <= band.bottom && band.top <= cell.bottom) {
        SetSelectedItem(index, 0);
        if (single) break;
      }
    }
    if (CGtCoreFrame* owner = frame()) owner->SendMessage(REFRESH, 0, 0);
    Invalidate(FALSE);
    CView::OnLButtonUp(flags, point);
    return;
  }
  // Still armed means that no drag began since the press, so this was a plain click on a selected
  // item.
  if (m_dragArmed && m_pressedSelected >= 0 && !IsDetailsMode()) {
    m_selection.clear();
    SetSelectedItem(m_pressedSelected, 0);
    if (CGtCoreFrame* owner = frame()) owner->SendMessage(REFRESH, 0, 0);
    Invalidate(FALSE);
  }
  m_dragArmed = false;
  m_pressedSelected = -1;
  CView::OnLButtonUp(flags, point);
}

CPoint COrvikListView::clampToClient(CPoint point) const {
  // The band stays inside the view, as the pointer does while it is drawn.
  CRect client;
  GetClientRect(&client);
  // The upper bound is kept at 0 or more, because std::clamp needs its low bound not above its
  // high one.
  return CPoint(std::clamp<int>(point.x, 0, std::max<int>(0, client.Width() - 1)),
                std::clamp<int>(point.y, 0, std::max<int>(0, client.Height() - 1)));
}

void COrvikListView::OnMouseMove(UINT flags, CPoint point) {
  CView::OnMouseMove(flags, point);
  if (m_banding) {
    // The button came up where this view did not see it: the band is dropped and selects nothing.
    if (!(flags & MK_LBUTTON)) {
      m_banding = false;
    } else {
      m_bandTo = clampToClient(point);
    }
    Invalidate(FALSE);
    return;
  }
  if (!m_dragArmed || !(flags & MK_LBUTTON) || IsDetailsMode()) {
    m_dragArmed = m_dragArmed && (flags & MK_LBUTTON);
    return;
  }
  // Adds both directions: 3 across and 3 down reach the 6 that start a drag, 2 and 3 do not.
  if (std::abs(point.x - m_dragFrom.x) + std::abs(point.y - m_dragFrom.y) < DRAG_DISTANCE) return;
  // Disarmed before the drag, so that later mouse messages neither start another one nor reduce
  // the selection.
  m_dragArmed = false;
  DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
}

DROPEFFECT COrvikListView::DoDragDrop(DWORD effects) {
  const std::vector<std::string> paths = SelectedPaths();
  if (paths.empty()) return DROPEFFECT_NONE;
  // Messages are handled while the drag runs and the window may be gone afterwards, hence the
  // IsWindow test.
  const DROPEFFECT effect = DragFiles(this, paths, effects);
  // Moved away by another pane or program: the folder is listed again.
  if (effect == DROPEFFECT_MOVE && IsWindow(GetSafeHwnd())) {
    OnInitialUpdate();
    if (COrvikDoc* document = GetDocument()) document->UpdateAllViews(this);
  }
  return effect;
}

DROPEFFECT COrvikListView::OnDragOver(COleDataObject* data, DWORD keyState, CPoint) {
  COrvikDoc* document = GetDocument();
  if (!document || !data || !data->IsDataAvailable(CF_HDROP)) return DROPEFFECT_NONE;
  return FileDropEffect(data->GetFiles(), document->GetPathName(), keyState);
}

BOOL COrvikListView::OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint) {
  if (CWnd* main = AfxGetMainWnd()) ::SetForegroundWindow(main->GetSafeHwnd());
  // A link effect can be offered by a drag, but a drop here carries out just copy and move.
  if (!data || !data->IsDataAvailable(CF_HDROP) || !(effect & (DROPEFFECT_COPY | DROPEFFECT_MOVE))) return FALSE;
  DropFiles(data->GetFiles(), (effect & DROPEFFECT_MOVE) != 0);
  return TRUE;
}

void COrvikListView::openItem(int row) {
  // Row -1, from a double click on empty space, gives no item and ends here.
  COrvikFileItem* item = GetMatchItem(row);
  CGtCoreFrame* owner = frame();
  if (!item || !owner) return;
  if (owner->SendMessage(ASK_FRAME, 0, 0) == 0) {
    // The file dialog: the selection is the answer.
    owner->PostMessage(REFRESH, 1, 0);
    return;
  }
  std::string path = item->GetFilePathName();
  if (IsShortcutPath(path.c_str())) path = GetShortcutLinkFileName(path.c_str());
  if (GetPathAttributes(path.c_str()) & FOLDER_FLAG) {
    // The slash at the end is removed so that the document compares and stores one form of the
    // path; the root "/" stays.
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    if (COrvikDoc* document = GetDocument()) document->OnOpenDocument(path.c_str());
    return;
  }
  ::ShellExecute(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void COrvikListView::OnLButtonDblClk(UINT flags, CPoint point) {
  CView::OnLButtonDblClk(flags, point);
  if (!IsDetailsMode()) openItem(GetSelectedItem(point));
}

BOOL COrvikListView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header && header->idFrom == LIST_ID) {
    switch (header->code) {
      case NM_DBLCLK: {
        const std::vector<int> rows = GetSelectedRows();
        if (!rows.empty()) openItem(rows.front());
        return TRUE;
      }
      case LVN_BEGINDRAG:
        DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
        return TRUE;
      // Comes for single rows, so selecting many rows in the list tells the frame many times.
      case LVN_ITEMCHANGED:
        if (CGtCoreFrame* owner = frame()) owner->SendMessage(REFRESH, 0, 0);
        return TRUE;
      case LVN_COLUMNCLICK: {
        const int column = reinterpret_cast<const NMLISTVIEW*>(lParam)->iSubItem;
        // A second click on the same column reverses the order; a click on another column keeps
        // the current direction.
        if (column == m_sortKey) {
          m_sortOrder = m_sortOrder ? 0 : 1;
        } else {
          m_sortKey = column;
        }
        Sort();
        return TRUE;
      }
      default: break;
    }
  }
  return CView::OnNotify(wParam, lParam, result);
}

// REFRESH with wParam 0 reads the folder again and with 1 rebuilds only the rows. Other values
// answer 0 but still count as handled.
BOOL COrvikListView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == REFRESH) {
    LRESULT answer = 1;
    if (wParam == 0) {
      OnInitialUpdate();
    } else if (wParam == 1) {
      OnUpdate(nullptr, 0, nullptr);
    } else {
      answer = 0;
    }
    if (result) *result = answer;
    return TRUE;
  }
  // OnDraw fills the whole background itself, so erasing first would only make the view flicker.
  if (message == WM_ERASEBKGND) {
    if (result) *result = 1;
    return TRUE;
  }
  return CView::OnWndMsg(message, wParam, lParam, result);
}

void COrvikListView::OnContextMenu(CWnd*, CPoint point) {
  CMenu menu;
  {
    // The scope ends right after the load, so the module's resources are selected for this menu
    // alone.
    pelna::ResourceModuleScope resources(gtcore::Module());
    if (!menu.LoadMenu(gtcore::IDR_LIST_MENU)) return;
  }
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  CFrameWnd* owner = GetParentFrame();
  if (CGtCoreFrame* browser = frame()) {
    if (browser->m_bModeless) {
      // The send-to popup sits after the view popup and its separator.
      constexpr UINT SEND_TO = 2;
      if (GetSelectedCount() == 0) {
        popup->EnableMenuItem(gtcore::ID_CAD_CHECK, MF_BYCOMMAND | MF_GRAYED);
        popup->EnableMenuItem(SEND_TO, MF_BYPOSITION | MF_GRAYED);
      }
      // Kept in a member, because OnSendTo later turns the command id back into an index of this
      // list.
      m_sendTo = gtcore::FindSendToLinks(browser->m_szModuleDir);
      if (CMenu* sendTo = popup->GetSubMenu(SEND_TO)) gtcore::FillSendToMenu(*sendTo, m_sendTo);
      if (m_sendTo.empty()) popup->EnableMenuItem(SEND_TO, MF_BYPOSITION | MF_GRAYED);
    } else {
      // A file dialog chooses files: nothing is sent or checked from it.
      popup->DeleteMenu(gtcore::ID_CAD_CHECK, MF_BYCOMMAND);
      // Position 2 goes before position 1, since deleting the lower one first would shift the
      // other.
      popup->DeleteMenu(2, MF_BYPOSITION);
      popup->DeleteMenu(1, MF_BYPOSITION);
    }
  }
  if (point.x == -1 && point.y == -1) {
    // From the keyboard: at the view's top left corner.
    CRect window;
    GetWindowRect(&window);
    point = window.TopLeft();
  }
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, owner);
}

void COrvikListView::OnSendTo(UINT id) {
  // The subtraction is unsigned and wraps for a smaller id, which the next line rejects. The first
  // id plus 2 names the third link.
  const std::size_t index = id - gtcore::ID_SEND_TO_FIRST;
  if (id < gtcore::ID_SEND_TO_FIRST || index >= m_sendTo.size()) return;
  std::vector<std::string> paths;
  for (int row : GetSelectedRows())
    if (COrvikFileItem* item = GetMatchItem(row)) paths.push_back(item->GetEntityPathName());
  gtcore::SendTo(m_sendTo[index], paths);
}

std::vector<std::string> COrvikListView::SelectedPaths() const {
  std::vector<std::string> paths;
  for (int row : GetSelectedRows())
    if (COrvikFileItem* item = GetMatchItem(row)) paths.push_back(item->GetFilePathName());
  return paths;
}

// Paste depends on files being on the clipboard; the other commands need a selection.
BOOL COrvikListView::CanEdit(UINT id) const {
  if (id == gtcore::ID_PASTE) {
    std::vector<std::string> paths;
    bool cut = false;
    return FilesOnClipboard(paths, cut) ? TRUE : FALSE;
  }
  return GetSelectedRows().empty() ? FALSE : TRUE;
}

// Shared by drop and paste. TRUE means that the whole operation succeeded.
BOOL COrvikListView::DropFiles(const std::vector<std::string>& paths, bool move) {
  COrvikDoc* document = GetDocument();
  if (!document || paths.empty()) return FALSE;
  const bool done = RunFileOperation(GetSafeHwnd(), move ? FileOperationKind::Move : FileOperationKind::Copy, paths,
                                     document->GetPathName());
  // A part of the files may have gone over even when one failed: the folder is listed again.
  OnInitialUpdate();
  document->UpdateAllViews(this);
  return done ? TRUE : FALSE;
}

void COrvikListView::OnEditCommand(UINT id) {
  if (id == gtcore::ID_PASTE) {
    std::vector<std::string> paths;
    bool cut = false;
    if (!FilesOnClipboard(paths, cut)) return;
    // After a successful move the cut files are no longer at their old paths, so the clipboard is
    // emptied; after a failure it keeps them for another try.
    if (DropFiles(paths, cut) && cut) PutFilesOnClipboard({}, false);
    return;
  }
  const std::vector<std::string> paths = SelectedPaths();
  if (paths.empty()) return;
  if (id == gtcore::ID_CUT || id == gtcore::ID_COPY) {
    PutFilesOnClipboard(paths, id == gtcore::ID_CUT);
  } else if (id == gtcore::ID_CLEAR) {
    RunFileOperation(GetSafeHwnd(), FileOperationKind::Delete, paths);
    // Listed again whatever the deletion answered, as some of the files may be gone.
    OnInitialUpdate();
    if (COrvikDoc* document = GetDocument()) document->UpdateAllViews(this);
  }
}
