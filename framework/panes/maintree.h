#pragma once
// The folder tree of the main window: a child dialog holding the tree-list
// control with its header on top and a horizontal scroll bar below, which
// scrolls the columns sideways as one block.

#include "framework/panes/treelistctrl.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cscrollbar.h"

namespace veltro {

class MainTree : public CDialog {
public:
    static constexpr UINT IDD = 141;
    static constexpr UINT TREE_ID = 1002;
    static constexpr UINT HEADER_ID = 337;
    static constexpr UINT SCROLLBAR_ID = 377;

    explicit MainTree(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Creates the header, the tree with its message hook, and the scroll bar.
    void Initialize();
    TreeListCtrl* getTreeCtrl() { return &m_tree; }
    CScrollBar& getScrollBar() { return m_scrollBar; }
    void ResetScrollBar();
    BOOL VerticalScrollVisible() const { return m_tree.VerticalScrollVisible(); }
    static int StretchWidth(int width, int step) { return TreeListCtrl::StretchWidth(width, step); }
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT position, CScrollBar* bar) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    int headerHeight() const;
    void setRedraw(BOOL redraw);
    void placeHeader(int x, int width);

    TreeListCtrl m_tree;
    CScrollBar m_scrollBar;
    bool m_layoutReady = false;
    bool m_initialised = false;
};

}  // namespace veltro
