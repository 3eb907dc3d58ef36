/*
 * Shows files as a scrolling grid of pictures with names below, and fills the pictures in from a
 * background thread. Items are appended first, then update() starts the loader; it attaches one
 * bitmap at a time and posts a message that makes the view repaint. The mutex guards the bitmaps
 * shared by loader and painting, and the grid dimensions are read by both threads. Hiding or
 * destroying the view stops the loader, which must have ended before the items are deleted.
 */
#include "framework/panes/rzmreferview.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <chrono>

#include "core/runtime/coremain.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "framework/panes/gtimagelist.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/scrollinfo.h"
#include "platform/win/message.h"
#include "platform/win/path.h"
#include "platform/win/shell.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::PREVIEW;
using frameworkids::CLOSE_VIEW;
// Posted by the loader after each finished picture.
constexpr UINT PICTURE_MADE = WM_USER + 0x7F00;
// Picture size the loader falls back on while no bitmap size is set.
constexpr int DEFAULT_CX = 204;
constexpr int DEFAULT_CY = 143;
constexpr int DOTS_PER_INCH = 96;

}  // namespace

IMPLEMENT_DYNCREATE(CRZMReferView, CView)

CRZMReferView::CRZMReferView() : m_converters(readConverterList()) {}

CRZMReferView::~CRZMReferView()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    killThread();
}

COrvikFileItem* CRZMReferView::GetMatchItem(int index) const
{
    // The -1 that GetSelectedItem() returns for a miss gives null here, which the double-click
    // handler relies on.
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

void CRZMReferView::AppendFileItem(COrvikFileItem* item)
{
    // The list takes ownership of the item; the caller must not delete it.
    m_items.emplace_back(item);
}

int CRZMReferView::GetItemCount() const
{
    return static_cast<int>(m_items.size());
}

// Counts only whole cells. A client width of 3 * (m_cx + MARGIN) + MARGIN gives 3 columns, one
// pixel less gives 2. A narrow window can give 0, so users of the column count raise it to at
// least 1 before dividing.
void CRZMReferView::layout()
{
    CRect client;
    GetClientRect(&client);
    m_columns = std::max(0, (client.Width() - MARGIN) / (m_cx + MARGIN));
    m_rows = std::max(0, (client.Height() - MARGIN) / (m_cy + m_caption + MARGIN));
}

void CRZMReferView::SetBitmapSize(CSize size)
{
    m_cx = size.cx;
    m_cy = size.cy;
    layout();
}

void CRZMReferView::DeleteAllItems(unsigned long flags)
{
    std::lock_guard<std::mutex> lock(m_bitmaps);
    // Bit 0x1 clears the items and bit 0x2 the converters. The loader walks both lists without
    // holding this lock, so it must be stopped first, as OnDestroy() does.
    if (flags & 0x1) {
        m_items.clear();
        // The selection holds indexes into the items and would point at nothing without them.
        m_selection.clear();
    }
    if (flags & 0x2)
        m_converters.clear();
}

int CRZMReferView::GetTopIndex() const
{
    // The scroll position counts rows: position 2 with 4 columns makes item 8 the first one shown.
    return scrollPosition() * std::max(1, m_columns.load());
}

// Computes a cell's rectangle in client coordinates. Type 1 leaves out the lowest 16 pixels, type
// 2 gives only those, and other values give the whole cell. With 4 columns and top index 4, item 9
// is relative 5, so row 1, column 1.
BOOL CRZMReferView::GetItemRect(int index, CRect& rect, int type) const
{
    const int columns = std::max(1, m_columns.load());
    const int relative = index - GetTopIndex();
    // Row m_rows itself is accepted because it may be partly visible below the whole rows. With
    // m_rows 2, rows 0 to 2 pass and row 3 fails.
    if (relative < 0 || relative / columns > m_rows)
        return FALSE;
    rect.left = (relative % columns) * (m_cx + MARGIN) + MARGIN;
    rect.top = (relative / columns) * (m_cy + m_caption + MARGIN) + MARGIN;
    rect.right = rect.left + m_cx;
    rect.bottom = rect.top + m_cy + m_caption;
    const int band = DOTS_PER_INCH / 6;
    if (type == 1)
        rect.bottom -= band;
    else if (type == 2)
        rect.top = rect.bottom - band;
    return TRUE;
}

int CRZMReferView::GetSelectedItem(CPoint point) const
{
    for (int index = GetTopIndex(); index < GetItemCount(); ++index) {
        CRect cell;
        // Cells come in row order, so the first one outside the view ends the search.
        if (!GetItemRect(index, cell, 0))
            break;
        if (cell.PtInRect(point))
            return index;
    }
    return -1;
}

bool CRZMReferView::IsSelectedItem(int index) const
{
    return std::find(m_selection.begin(), m_selection.end(), index) != m_selection.end();
}

// Adds the item to the selection. One already selected is taken out when `toggle` is set and
// otherwise left as it is; an index out of range is ignored.
void CRZMReferView::SetSelectedItem(int index, bool toggle)
{
    if (index < 0 || index >= GetItemCount())
        return;
    const int columns = std::max(1, m_columns.load());
    // A cell on the partly shown row below brings that row into view.
    if (index / columns - scrollPosition() == m_rows)
        scrollTo(scrollPosition() + 1);
    auto found = std::find(m_selection.begin(), m_selection.end(), index);
    if (found != m_selection.end()) {
        if (toggle)
            m_selection.erase(found);
        return;
    }
    m_selection.push_back(index);
}

void CRZMReferView::SetScrollBar()
{
    const int columns = std::max(1, m_columns.load());
    // Rounds up to whole rows: 10 items in 4 columns need (10 + 3) / 4 = 3.
    const int total = (GetItemCount() + columns - 1) / columns;
    const int rows = std::max(1, m_rows.load());
    if (rows < total) {
        // The range ends at the last row, not at the last full page, so the last row can be
        // scrolled to the top.
        SetScrollRange(SB_VERT, 0, total - 1, FALSE);
        // A wider window has fewer rows, and the old position could then lie past the end.
        m_scroll = std::min(scrollPosition(), total - 1);
        SetScrollPos(SB_VERT, scrollPosition());
    } else {
        // An empty range hides the bar.
        SetScrollRange(SB_VERT, 0, 0, FALSE);
        m_scroll = 0;
    }
}

void CRZMReferView::scrollTo(int position)
{
    const int columns = std::max(1, m_columns.load());
    const int last = std::max(0, (GetItemCount() + columns - 1) / columns - 1);
    // Callers may pass any position, even a negative one; it is brought into 0 to the last row
    // here.
    m_scroll = std::clamp(position, 0, last);
    if (GetSafeHwnd()) {
        SetScrollPos(SB_VERT, scrollPosition());
        Invalidate(FALSE);
    }
}

int CRZMReferView::OnCreate(LPCREATESTRUCT create)
{
    if (CView::OnCreate(create) == -1)
        return -1;
    // 96 * 3 / 6 = 48 pixels, three text lines of 16; OnDraw() writes the name in the first.
    m_caption = DOTS_PER_INCH * 3 / 6;
    return 0;
}

void CRZMReferView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    // The scroll bar is computed from the column and row counts, so these have to be renewed
    // first.
    layout();
    SetScrollBar();
}

void CRZMReferView::OnDraw(CDC* dc)
{
    QPainter* painter = dc ? dc->painter() : nullptr;
    if (!painter)
        return;
    layout();
    const QPalette colours = QApplication::palette();
    CRect client;
    GetClientRect(&client);
    painter->fillRect(QRect(0, 0, client.Width(), client.Height()), colours.color(QPalette::Base));
    const bool focused = ::GetFocus() == GetSafeHwnd();
    // Held for the whole loop so that the loader cannot attach a bitmap while it is being drawn.
    std::lock_guard<std::mutex> lock(m_bitmaps);
    for (int index = GetTopIndex(); index < GetItemCount(); ++index) {
        CRect cell;
        if (!GetItemRect(index, cell, 0))
            break;
        COrvikFileItem& item = *m_items[static_cast<std::size_t>(index)];
        // A cell whose picture is not yet made shows only its name and, if selected, its frame.
        if (auto* bitmap = static_cast<HBITMAP>(item.GetBitmap().GetSafeHandle())) {
            const QImage& image = bitmap->image;
            // Centres the picture: one 100 wide in a cell of 204 starts 52 pixels from the cell's
            // left edge.
            painter->drawImage(cell.left + (m_cx - image.width()) / 2, cell.top + (m_cy - image.height()) / 2, image);
        }
        QColor text = colours.color(QPalette::Text);
        if (IsSelectedItem(index)) {
            // A selection stays visible without the keyboard focus, but in a duller colour and
            // with normal text.
            const QColor band = focused ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid);
            painter->fillRect(QRect(cell.left, cell.top + m_cy, m_cx, m_caption), band);
            if (focused)
                text = colours.color(QPalette::HighlightedText);
            painter->setPen(QPen(text, 1, Qt::DotLine));
            painter->drawRect(QRect(cell.left, cell.top, m_cx, m_cy));
        }
        painter->setPen(text);
        painter->drawText(QRect(cell.left, cell.top + m_cy, m_cx, m_caption / 3),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QString::fromStdString(" " + pelna::path::fileName(item.path)));
    }
}

void CRZMReferView::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    const int page = std::max(1, m_rows.load());
    int next = scrollPosition();
    switch (code) {
    case SB_LINEUP: next -= 1; break;
    case SB_LINEDOWN: next += 1; break;
    case SB_PAGEUP: next -= page; break;
    case SB_PAGEDOWN: next += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = static_cast<int>(position); break;
    case SB_TOP: next = 0; break;
    // The item count is never less than the last row's number; scrollTo() cuts it down to that
    // row.
    case SB_BOTTOM: next = GetItemCount(); break;
    default: break;
    }
    scrollTo(next);
    CView::OnVScroll(code, position, bar);
}

BOOL CRZMReferView::OnMouseWheel(UINT, short delta, CPoint)
{
    const int columns = std::max(1, m_columns.load());
    const int total = (GetItemCount() + columns - 1) / columns;
    // When all rows fit there is nothing to scroll. scrollTo() alone would still move, as its
    // limit is the last row.
    if (total <= std::max(1, m_rows.load()))
        return TRUE;
    // One row per wheel message, whatever the size of `delta`.
    scrollTo(scrollPosition() + (delta < 0 ? 1 : -1));
    return TRUE;
}

void CRZMReferView::OnLButtonDown(UINT flags, CPoint point)
{
    const int index = GetSelectedItem(point);
    if (index >= 0) {
        // Emptied first, so SetSelectedItem() always adds the clicked item and never toggles it
        // off. A click between cells keeps the selection.
        m_selection.clear();
        SetSelectedItem(index, true);
        Invalidate(FALSE);
    }
    CView::OnLButtonDown(flags, point);
}

void CRZMReferView::OnLButtonDblClk(UINT flags, CPoint point)
{
    const COrvikFileItem* item = GetMatchItem(GetSelectedItem(point));
    // An item with an object id is previewed through the main window, one without is opened by its
    // associated program, and a double-click outside the cells does neither.
    if (item && item->objectId) {
        auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), PREVIEW, 0});
        bag->setTarget(new unsigned(item->objectId));
        mainwindow::sendRequest(PREVIEW, bag);
    } else if (item) {
        ::ShellExecute(nullptr, "open", item->path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
    CView::OnLButtonDblClk(flags, point);
}

void CRZMReferView::OnShowWindow(BOOL show, UINT status)
{
    CView::OnShowWindow(show, status);
    // No pictures are made for a hidden view. A later update() goes on with the items that still
    // have none.
    if (!show)
        killThread();
}

void CRZMReferView::OnDestroy()
{
    // The window recorded for the view: its frame, or the splitter it is a pane of.
    const HWND parent = ::GetParent(GetSafeHwnd());
    CView::OnDestroy();
    // The loader uses raw pointers to the items, so it has to end before they are deleted.
    killThread();
    DeleteAllItems(0x3);
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, CLOSE_VIEW, reinterpret_cast<LPARAM>(parent));
}

BOOL CRZMReferView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == PICTURE_MADE) {
        // Repaints without erasing, since OnDraw() fills the whole background itself.
        Invalidate(FALSE);
        if (result)
            *result = 0;
        return TRUE;
    }
    return CView::OnWndMsg(message, wParam, lParam, result);
}

void CRZMReferView::update()
{
    if (m_items.empty())
        return;
    // Assigning to a thread that is still joinable would terminate the program, so any earlier run
    // is ended first.
    killThread();
    // Both flags are still set from the earlier run. A leftover stop flag would end the new loader
    // at once, and a leftover finished flag would make killThread() go straight to a blocking
    // join.
    m_stop = false;
    m_finished = false;
    m_thread = std::thread([this] { load(); });
}

// Asks the loader to stop and waits for it. The stop flag is looked at only between pictures, so
// the wait can last as long as the conversion in progress. Without a running thread it does
// nothing.
void CRZMReferView::killThread()
{
    if (!m_thread.joinable())
        return;
    m_stop = true;
    // The loader may be waiting for the user-interface thread to draw an icon.
    while (!m_finished.load()) {
        // Handles pending events while waiting; a plain join would deadlock with a loader that
        // waits for this thread.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    m_thread.join();
}

// Runs on the loader thread. Each pass picks one item without a picture, takes its bitmap from the
// cache or converts the file, hands it over and posts a repaint.
void CRZMReferView::load()
{
    const HWND window = GetSafeHwnd();
    try {
        for (const auto& converter : m_converters)
            converter->enabled = 1;
        const int cx = m_cx ? m_cx : DEFAULT_CX;
        const int cy = m_cy ? m_cy : DEFAULT_CY;
        const int count = GetItemCount();
        int next = 0;
        // Each pass deals with at most one item, so `count` passes are enough and the loop is sure
        // to end.
        for (int done = 0; done < count && !m_stop.load(); ++done) {
            // The visible cells without a picture first, as the view stands now.
            COrvikFileItem* chosen = nullptr;
            // One row more than the whole ones, for the partly shown row: 2 rows of 4 columns give
            // 12 cells.
            const int visible = (m_rows.load() + 1) * std::max(1, m_columns.load());
            for (int j = 0; j < visible && !chosen; ++j) {
                // The remainder keeps the index in range when the view reaches past the last item:
                // with 10 items and top index 4, j = 6 wraps to item 0.
                COrvikFileItem* item = m_items[static_cast<std::size_t>((GetTopIndex() + j) % count)].get();
                std::lock_guard<std::mutex> lock(m_bitmaps);
                if (!item->GetBitmap().GetSafeHandle())
                    chosen = item;
            }
            // Reached when the visible cells all have pictures. `next` keeps its place between
            // passes, so the list is walked only once.
            while (!chosen && next < count) {
                COrvikFileItem* item = m_items[static_cast<std::size_t>(next++)].get();
                std::lock_guard<std::mutex> lock(m_bitmaps);
                if (!item->GetBitmap().GetSafeHandle())
                    chosen = item;
            }
            if (!chosen)
                break;
            CGtImageList cache;
            CBitmap made;
            // A cached picture spares the conversion altogether.
            if (HBITMAP cached = cache.LoadImageA(chosen->path.c_str())) {
                made.Attach(cached);
            } else {
                const bool drawn = convertFileToBitmap(m_converters, chosen->path, made, cx, cy, nullptr);
                // Icons are not kept.
                cache.SaveImage(chosen->path.c_str(), nullptr,
                                drawn ? static_cast<HBITMAP>(made.GetSafeHandle()) : nullptr);
            }
            {
                // Only the handover is locked; converting under the lock would block painting.
                // Detach() passes the bitmap on, so `made` does not delete it at the end of the
                // pass.
                std::lock_guard<std::mutex> lock(m_bitmaps);
                chosen->GetBitmap().Attach(made.Detach());
            }
            ::PostMessage(window, PICTURE_MADE, 0, 0);
        }
    } catch (...) {
        // The cells without pictures stay blank with their names.
    }
    // Comes after the catch so that it is set on every way out; killThread() would otherwise wait
    // forever.
    m_finished = true;
}

}  // namespace veltro
