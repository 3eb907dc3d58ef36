#pragma once
// The thumbnail view: the files of a folder as a grid of pictures with their
// names below, one selectable, scrolled by rows; a double click previews a
// project file or opens another with its application. The pictures are made
// on a loader thread of the view, visible cells first: from the cache when
// it holds them, else by a converter plug-in or as the file's icon.

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "framework/panes/thumbnailplugins.h"
#include "platform/mfc/cview.h"

namespace veltro {

class CRZMReferView : public CView {
    DECLARE_DYNCREATE(CRZMReferView)
public:
    static constexpr int MARGIN = 10;

    CRZMReferView();
    ~CRZMReferView() override;

    COrvikFileItem* GetMatchItem(int index) const;
    void AppendFileItem(COrvikFileItem* item);
    int GetItemCount() const;
    void SetBitmapSize(CSize size);
    // 0x1 the file items, 0x2 the converters; the loader must not be running.
    void DeleteAllItems(unsigned long flags);
    int GetSelectedItem(CPoint point) const;
    BOOL GetItemRect(int index, CRect& rect, int type) const;
    const std::list<int>& GetSelection() const { return m_selection; }
    int GetSelectedCount() const { return static_cast<int>(m_selection.size()); }
    bool IsSelectedItem(int index) const;
    void SetSelectedItem(int index, bool toggle);
    void SetScrollBar();
    int GetTopIndex() const;
    int GetColumns() const { return m_columns; }
    int GetRows() const { return m_rows; }
    // Starts the loader when there are items.
    void update();
    // Stops the loader and returns once it has ended.
    void killThread();
    bool isLoading() const { return m_thread.joinable() && !m_finished.load(); }

    void OnDraw(CDC* dc) override;

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnShowWindow(BOOL show, UINT status) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void load();
    void layout();
    int scrollPosition() const { return m_scroll.load(); }
    void scrollTo(int position);

    ConverterList m_converters;
    std::vector<std::unique_ptr<COrvikFileItem>> m_items;
    // Guards the items' bitmaps, which the loader makes while the view draws.
    mutable std::mutex m_bitmaps;
    int m_cx = 204;
    int m_cy = 143;
    std::atomic<int> m_columns{0};
    std::atomic<int> m_rows{0};
    int m_caption = 16;
    std::atomic<int> m_scroll{0};
    std::list<int> m_selection;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{true};
};

}  // namespace veltro
