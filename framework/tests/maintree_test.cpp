// The main tree pane's layout: the columns scroll sideways as one block when
// they are wider than the tree.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>

#include "framework/kernel/frameworkmodule.h"
#include "framework/panes/maintree.h"
#include "framework/tests/settle.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"
#include "platform/win/window.h"

namespace {

// Puts the pane into a popup window of its own, so that its width can be set freely and its scroll
// bar driven by messages.
class MainTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr));
        // The pane's dialog template is a resource of the framework module, so that module is in
        // force while Create() runs.
        pelna::ResourceModuleScope scope(veltro::frameworkModule());
        ASSERT_TRUE(pane.Create(veltro::MainTree::IDD, &host));
        settle(3);
    }
    void TearDown() override
    {
        // The child goes before its parent, while both window objects are still alive.
        pane.DestroyWindow();
        host.DestroyWindow();
    }

    // Sends what the bar would send to its parent: the code in the low word, the position in the
    // high word and the bar's handle. The position matters for thumb tracking; the other codes
    // move from the current position.
    void scroll(UINT code, int position = 0)
    {
        pane.SendMessage(WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(pane.getScrollBar().m_hWnd));
    }

    CWnd host;
    veltro::MainTree pane;
};

TEST_F(MainTreeTest, theTwoColumnsFitAPaneOfTheirWidthWithoutAScrollBar)
{
    veltro::TreeListCtrl& tree = *pane.getTreeCtrl();
    EXPECT_EQ(tree.GetColumnsNum(), 2);
    EXPECT_EQ(tree.GetColumnsWidth(), 360);
    EXPECT_EQ(tree.GetHeaderCtrl().GetDlgCtrlID(), 337);
    // 500 is wider than the 360 of both columns together, so nothing is left to scroll.
    pane.MoveWindow(0, 0, 500, 300);
    settle(3);
    EXPECT_FALSE(pane.getScrollBar().IsWindowVisible());
    EXPECT_EQ(tree.getOffset(), 0);
}

TEST_F(MainTreeTest, narrowerColumnsScrollInStepsOfSixAndStopBeforeTheLimit)
{
    // At 200 the columns, 360 wide, no longer fit.
    pane.MoveWindow(0, 0, 200, 300);
    settle(3);
    CScrollBar& bar = pane.getScrollBar();
    ASSERT_TRUE(bar.IsWindowVisible());
    const int limit = bar.GetScrollLimit();
    // The first scroll below goes to 12, which must lie under the limit for the expected numbers
    // to hold.
    ASSERT_GT(limit, 12);

    pane.getTreeCtrl()->InsertItem("REPORT");
    // 7 is no multiple of six and goes up to the next one, 12.
    scroll(SB_THUMBTRACK, 7);
    EXPECT_EQ(bar.GetScrollPos(), 12);
    settle(3);
    // A picture is saved on request; without the variable the test runs the same.
    if (const char* dir = std::getenv("PELNA_SHOT_DIR"))
        pelna::mfc::widgetOf(pane.m_hWnd)->grab().toImage().save(QString::fromUtf8(dir) + "/scrolled.png");
    // The columns move left as the bar moves right, so the offset is the negative position.
    EXPECT_EQ(pane.getTreeCtrl()->getOffset(), -12);
    scroll(SB_LINELEFT);
    EXPECT_EQ(bar.GetScrollPos(), 6);
    scroll(SB_PAGELEFT);
    EXPECT_EQ(bar.GetScrollPos(), 0);
    scroll(SB_RIGHT);
    // The highest position is one below the limit. Stepping right from there, or dragging 50 past
    // the limit, must leave it unchanged.
    EXPECT_EQ(bar.GetScrollPos(), limit - 1);
    scroll(SB_LINERIGHT);
    EXPECT_EQ(bar.GetScrollPos(), limit - 1);
    scroll(SB_THUMBTRACK, limit + 50);
    EXPECT_EQ(bar.GetScrollPos(), limit - 1);
    scroll(SB_THUMBTRACK, 0);
    EXPECT_EQ(bar.GetScrollPos(), 0);
}

TEST_F(MainTreeTest, escapeIsSwallowedByThePane)
{
    MSG escape{};
    escape.hwnd = pane.m_hWnd;
    escape.message = WM_KEYDOWN;
    escape.wParam = VK_ESCAPE;
    // True means the message counts as handled and is not dispatched, so Escape does not reach the
    // dialog's default handling, which would close it.
    EXPECT_TRUE(pane.PreTranslateMessage(&escape));
}

}  // namespace
