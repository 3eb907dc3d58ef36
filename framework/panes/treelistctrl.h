#pragma once
// A tree control with columns: the native tree draws lines, buttons and icons,
// and the control paints every row's column texts over it, under its header.
// Each native item carries an empty text and points to its own record; the
// control owns the records, its drop target and its message hook.

#include <list>
#include <memory>

#include "framework/panes/tlitem.h"
#include "framework/panes/treelistheaderctrl.h"
#include "platform/mfc/ctreectrl.h"

class CDC;
class CScrollBar;

namespace veltro {

class TreeDropTarget;
class WndProcVisitor;

class TreeListCtrl : public CTreeCtrl {
public:
    TreeListCtrl();
    ~TreeListCtrl() override;

    int InsertColumn(int index, LPCSTR heading, int format = 0, int width = -1, int subItem = -1);
    int GetColumnWidth(int index) const;
    // 0 left, 1 right, 2 centred.
    int GetColumnAlign(int index) const;
    void RecalcColumnsWidth();
    int GetColumnsNum() const { return m_columns; }
    int GetColumnsWidth() const { return m_columnsWidth; }
    int GetItemCount() const { return m_itemCount; }
    static int StretchWidth(int width, int step);
    BOOL VerticalScrollVisible() const;
    BOOL HorizontalScrollVisible() const;

    HTREEITEM InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(LPCSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM InsertItem(UINT mask, LPCSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM lParam, HTREEITEM parent, HTREEITEM after);
    HTREEITEM InsertItem(LPTVINSERTSTRUCT insert);
    // Only for an item without children; null otherwise.
    HTREEITEM CopyItem(HTREEITEM item, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);
    HTREEITEM MoveItem(HTREEITEM item, HTREEITEM parent = TVI_ROOT, HTREEITEM after = TVI_LAST);

    BOOL SetItemText(HTREEITEM item, int column, LPCSTR text);
    CString GetItemText(HTREEITEM item, int column = 0) const;
    CString GetItemText(int index, int column) const;
    BOOL SetItemColor(HTREEITEM item, COLORREF color, BOOL redraw = TRUE);
    BOOL SetItemBold(HTREEITEM item, BOOL bold, BOOL redraw = TRUE);
    BOOL SetItemData(HTREEITEM item, DWORD_PTR value);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    HTREEITEM GetTreeItem(int index) const;
    int GetListItem(HTREEITEM item) const;

    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteItem(int index);
    // True when a delete failed.
    BOOL DeleteSubItems(HTREEITEM item);
    BOOL DeleteAllItems();
    BOOL SortItems(int column, BOOL ascending, HTREEITEM parent);
    static int CompareFunc(LPARAM first, LPARAM second, LPARAM sortInfo);
    // The first line of `text` up to its carriage return, taken off the front.
    static CString GetNextLine(CString& text);

    // Answers the hook installed before; the control owns the new one.
    virtual WndProcVisitor* setVisitor(WndProcVisitor* visitor);
    bool setDropTarget(TreeDropTarget* target);
    bool isDrag() const;

    TreeListHeaderCtrl& GetHeaderCtrl() { return m_header; }
    const TreeListHeaderCtrl& GetHeaderCtrl() const { return m_header; }
    void setOutsideScrollBar(CScrollBar* bar) { m_horizontalBar = bar; }
    CScrollBar* getOutsideScrollBar() const { return m_horizontalBar; }
    void setOffset(int offset) { m_offset = offset; }
    int getOffset() const { return m_offset; }
    HTREEITEM getLastClickedItem() const { return m_lastClicked; }

    BOOL PreTranslateMessage(MSG* message) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnDestroy() override;
    void OnPaint() override;
    void OnWindowPosChanged(WINDOWPOS* position) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void DrawItemText(CDC* dc, CString text, CRect rect, int width, int align);

private:
    TLItem* recordOf(HTREEITEM item) const;
    HTREEITEM insertNative(TVINSERTSTRUCT insert, TLItem* record);
    void collectRecords(HTREEITEM item);
    void freeAllRecords();
    int textStart(HTREEITEM item) const;
    void rememberClick(CPoint point, UINT selectMask);

    int m_columns = 0;
    int m_columnsWidth = 0;
    int m_itemCount = 0;
    HTREEITEM m_lastClicked = nullptr;
    std::list<TLItem*> m_deleting;
    TreeListHeaderCtrl m_header;
    CScrollBar* m_horizontalBar = nullptr;
    int m_offset = 0;
    bool m_notifyingSelf = false;
    std::unique_ptr<TreeDropTarget> m_dropTarget;
    std::unique_ptr<WndProcVisitor> m_visitor;
};

}  // namespace veltro
