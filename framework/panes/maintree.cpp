/*
 * Lays out a tree-list, its header and a horizontal scroll bar inside a child dialog and keeps the
 * three in step. OnInitDialog() creates them through Initialize() and then opens the way for
 * OnSize(), which does the full layout. OnHScroll() and the end of a column drag, by way of
 * ResetScrollBar(), change the sideways position afterwards. That position is held three times, as
 * the scroll bar's position, as the tree's negative offset and as the header's left edge, so code
 * that changes one has to bring the others along.
 */
#include "framework/panes/maintree.h"

#include <algorithm>

#include "framework/panes/treewndprocvisitor.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "platform/win/window.h"

namespace veltro {

namespace {

const pelna::DialogResources maintreeDialogs(PELNA_THIS_MODULE(), {
    {MainTree::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_CHILD | WS_VISIBLE | DS_SETFONT;
         dialog.cx = 213;
         dialog.cy = 29;
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         return dialog;
     }()},
});

// Pixels moved by one click on a scroll arrow; a dragged thumb's position also goes through
// StretchWidth with this step.
constexpr int LINE_STEP = 6;

}  // namespace

MainTree::MainTree(CWnd* parent) : CDialog(IDD, parent) {}

BOOL MainTree::OnInitDialog()
{
    CDialog::OnInitDialog();
    Initialize();
    // Set only once the child windows exist, because OnSize() would otherwise move windows that
    // are not there yet. It precedes the SetWindowPos below, so that resize can already be laid
    // out.
    m_layoutReady = true;
    m_tree.InsertColumn(0, "ファイル", 0, 200);
    m_tree.InsertColumn(1, "ファイルに関する情報", 0, 160);
    CRect window;
    GetWindowRect(&window);
    // 360 is the sum of the two column widths, 200 and 160; the edges and a vertical scroll bar
    // are added so that both columns fit without sideways scrolling.
    SetWindowPos(nullptr, 0, 0,
                 360 + 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL), window.Height(),
                 SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

void MainTree::Initialize()
{
    CRect window;
    GetWindowRect(&window);
    TreeListHeaderCtrl& header = m_tree.GetHeaderCtrl();
    // The header is a child of this dialog and not of the tree, so its notifications arrive in
    // OnNotify() here and its position is in dialog coordinates.
    header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS, CRect(-1, -1, window.Width(), 20), this, HEADER_ID);
    int height = 20;
    {
        // The header's own font has to be selected before measuring, or the height would follow
        // the device context's default font. A text 12 pixels high gives a header of 16.
        CClientDC dc(&header);
        if (CFont* font = header.GetFont())
            dc.SelectObject(font);
        height = dc.GetTextExtent("A", 1).cy + 4;
    }
    header.MoveWindow(-1, -1, window.Width() + 1, height);

    CRect client;
    GetClientRect(&client);
    // The tree starts below the header, and its bottom is at least height + 1, so it is one pixel
    // high even in a dialog too small for both.
    m_tree.CreateEx(WS_EX_CLIENTEDGE | WS_EX_ACCEPTFILES, WC_TREEVIEW, "",
                    WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                        TVS_EDITLABELS | TVS_SHOWSELALWAYS | TVS_RTLREADING,
                    CRect(0, height, client.Width(), std::max(client.bottom, height + 1)), this, TREE_ID);
    m_tree.setVisitor(new TreeWndProcVisitor);

    const int barHeight = ::GetSystemMetrics(SM_CYHSCROLL);
    m_scrollBar.Create(WS_CHILD | WS_VISIBLE | WS_DISABLED | SBS_HORZ | SBS_TOPALIGN,
                       CRect(0, client.bottom, client.Width(), client.bottom + barHeight), this, SCROLLBAR_ID);
    m_tree.setOutsideScrollBar(&m_scrollBar);
    m_initialised = true;
}

int MainTree::headerHeight() const
{
    CRect rect;
    m_tree.GetHeaderCtrl().GetWindowRect(&rect);
    return rect.Height();
}

// Switches painting of all three child windows together, so that a layout in several moves does
// not show its intermediate steps. A call with FALSE needs a later one with TRUE.
void MainTree::setRedraw(BOOL redraw)
{
    m_tree.GetHeaderCtrl().SendMessage(WM_SETREDRAW, redraw, 0);
    m_tree.SendMessage(WM_SETREDRAW, redraw, 0);
    m_scrollBar.SendMessage(WM_SETREDRAW, redraw, 0);
}

void MainTree::placeHeader(int x, int width)
{
    m_tree.GetHeaderCtrl().MoveWindow(x, 0, width, headerHeight());
}

void MainTree::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_layoutReady)
        return;
    setRedraw(FALSE);
    CRect client;
    GetClientRect(&client);
    CRect inset = client;
    inset.DeflateRect(5, 5);
    m_tree.MoveWindow(&inset);
    if (m_initialised) {
        const int header = headerHeight();
        CRect bar;
        m_scrollBar.GetWindowRect(&bar);
        const int barHeight = bar.Height();
        // The tree gets its new size first, because the choice below compares the tree's client
        // width with the width of its columns.
        m_tree.GetHeaderCtrl().SetWindowPos(nullptr, 0, 0, client.Width(), header, SWP_NOMOVE | SWP_NOZORDER);
        m_tree.SetWindowPos(nullptr, 0, 0, client.Width(), client.Height() - barHeight, SWP_NOMOVE | SWP_NOZORDER);
        CRect treeClient;
        m_tree.GetClientRect(&treeClient);
        m_scrollBar.MoveWindow(0, treeClient.bottom, client.Width(), barHeight);

        // Stays 0 when the columns fit. With columns of 360 in a tree client 300 wide it becomes
        // 60, the part that is out of view.
        int maximum = 0;
        if (treeClient.Width() < m_tree.GetColumnsWidth()) {
            m_scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
            m_scrollBar.ShowScrollBar(TRUE);
            const int top = header - ::GetSystemMetrics(SM_CYEDGE);
            const int height = client.Height() - header - 2 * ::GetSystemMetrics(SM_CYEDGE) -
                               ::GetSystemMetrics(SM_CYHSCROLL);
            m_tree.MoveWindow(0, top, client.Width(), height);
            // The scroll bar ends where the tree's vertical scroll bar begins, if one is visible.
            const int width = client.Width() - ::GetSystemMetrics(SM_CXEDGE) -
                              (m_tree.VerticalScrollVisible() ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
            m_scrollBar.MoveWindow(0, top + height, width, barHeight);
            // Measured again, since the move above may have changed the client width from which
            // the range is taken.
            m_tree.GetClientRect(&treeClient);
            maximum = m_tree.GetColumnsWidth() - treeClient.Width();
        } else {
            m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
            m_scrollBar.ShowScrollBar(FALSE);
            const int top = header - ::GetSystemMetrics(SM_CXEDGE);
            m_tree.MoveWindow(0, top, client.Width(), client.Height() - header - 2 * ::GetSystemMetrics(SM_CXEDGE));
        }
        m_scrollBar.SetScrollRange(0, maximum);
        // Read after the range is set, so the tree follows the position that the bar holds under
        // its new range.
        m_tree.setOffset(-m_scrollBar.GetScrollPos());
        m_tree.Invalidate(FALSE);
        if (client.Width() != 0) {
            m_tree.GetClientRect(&treeClient);
            placeHeader(m_tree.getOffset() + 1,
                        std::max(client.Width(), StretchWidth(m_tree.GetColumnsWidth(), treeClient.Width())) - 1);
        }
    }
    setRedraw(TRUE);
}

void MainTree::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    if (bar != &m_scrollBar) {
        CDialog::OnHScroll(code, position, bar);
        return;
    }
    const int current = m_scrollBar.GetScrollPos();
    const int limit = m_scrollBar.GetScrollLimit();
    CRect client;
    GetClientRect(&client);
    const int width = client.Width();
    // Codes without a case of their own leave the position as it is.
    int next = current;
    switch (code) {
    case SB_LINELEFT:
        next = std::max(current - LINE_STEP, 0);
        break;
    case SB_LINERIGHT:
        // Moves to the right stop at limit - 1: from 50 with a limit of 53, one step gives 52 and
        // not 56. OnNotify() recognises the right end by the same rule.
        next = std::min(current + LINE_STEP, limit - 1);
        break;
    case SB_PAGELEFT:
        next = std::max(current - width, 0);
        break;
    case SB_PAGERIGHT:
        next = std::min(current + width, limit - 1);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        // Zero bypasses StretchWidth, so a thumb dragged to the left end gives exactly 0.
        if (position == 0)
            next = 0;
        else
            next = std::min(StretchWidth(static_cast<int>(position), LINE_STEP), limit - 1);
        break;
    case SB_LEFT:
        next = 0;
        break;
    case SB_RIGHT:
        next = limit - 1;
        break;
    default:
        break;
    }
    // With a limit of 0 the cases above can yield -1; the position never goes below 0.
    next = std::max(next, 0);
    m_scrollBar.SetScrollPos(next);
    // Scrolling right by next shifts the content left, hence the minus sign. The header takes the
    // same offset below, or the captions would no longer stand over their columns.
    m_tree.setOffset(-next);
    m_tree.Invalidate(FALSE);
    placeHeader(m_tree.getOffset(), std::max(StretchWidth(m_tree.GetColumnsWidth(), width), width));
    SendMessage(WM_SETREDRAW, TRUE, 0);
    CDialog::OnHScroll(code, position, bar);
}

BOOL MainTree::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->idFrom == HEADER_ID && header->code == HDN_ENDTRACK) {
        // The old total has to be read before RecalcColumnsWidth(), as only the comparison tells
        // whether the drag made the columns narrower.
        const int before = m_tree.GetColumnsWidth();
        m_tree.RecalcColumnsWidth();
        ResetScrollBar();
        const int after = m_tree.GetColumnsWidth();
        CRect client;
        GetClientRect(&client);
        // If the view stood at the right end and the columns shrank but still overflow, their
        // right edge is put at the client's right edge. With a client 300 wide and columns of 340
        // the offset becomes -40, so no empty strip opens there.
        if (after < before && m_scrollBar.GetScrollPos() + 1 == m_scrollBar.GetScrollLimit() &&
            client.Width() < after) {
            m_tree.setOffset(client.Width() - after);
            placeHeader(m_tree.getOffset(), std::max(client.Width(), StretchWidth(after, client.Width())));
        }
        Invalidate();
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

// Fits the scroll bar to the current total column width. While the columns overflow, the place
// where the header stands is taken as the truth for the offset and the scroll position; once they
// fit, everything returns to 0.
void MainTree::ResetScrollBar()
{
    CRect treeClient;
    CRect client;
    CRect bar;
    m_tree.GetClientRect(&treeClient);
    GetClientRect(&client);
    m_scrollBar.GetClientRect(&bar);
    const int header = headerHeight();
    const int total = m_tree.GetColumnsWidth();
    if (treeClient.Width() < total) {
        m_scrollBar.EnableScrollBar(ESB_ENABLE_BOTH);
        m_scrollBar.ShowScrollBar(TRUE);
        m_tree.SetWindowPos(nullptr, 0, 0, client.Width(), client.Height() - header - bar.Height(),
                            SWP_NOMOVE | SWP_NOZORDER);
        const int width = client.Width() - (m_tree.VerticalScrollVisible() ? ::GetSystemMetrics(SM_CXVSCROLL) : 0);
        m_scrollBar.SetWindowPos(nullptr, 0, 0, width, bar.Height(), SWP_NOMOVE | SWP_NOZORDER);
        m_scrollBar.SetScrollRange(0, total - treeClient.Width());
        CRect headerRect;
        m_tree.GetHeaderCtrl().GetWindowRect(&headerRect);
        // GetWindowRect gives screen coordinates. After conversion a header whose left edge is at
        // -40 means an offset of -40 and a scroll position of 40.
        ScreenToClient(&headerRect);
        m_tree.setOffset(headerRect.left);
        m_scrollBar.SetScrollPos(-headerRect.left);
    } else {
        m_scrollBar.EnableScrollBar(ESB_DISABLE_BOTH);
        m_scrollBar.ShowScrollBar(FALSE);
        m_tree.SetWindowPos(nullptr, 0, 0, client.Width(), client.Height() - header, SWP_NOMOVE | SWP_NOZORDER);
        m_scrollBar.SetScrollRange(0, 0);
        m_tree.setOffset(0);
        m_tree.Invalidate();
        placeHeader(0, std::max(client.Width(), StretchWidth(total, client.Width())));
    }
}

BOOL MainTree::PreTranslateMessage(MSG* message)
{
    // Escape is swallowed here because CDialog would take it as Cancel and close the tree's
    // dialog.
    if (message && message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
        return TRUE;
    return CDialog::PreTranslateMessage(message);
}

}  // namespace veltro
