/*
 * Drives veltro::DlgBar, a control bar that hosts a dialog, inside a CFrameWnd and checks its
 * sizes, docking, dragging and hiding. The fixture builds two bars from the templates registered
 * at namespace scope, docks them at the left and the bottom, and lays the frame out before a test
 * body runs. A bar has a floating, a vertical and a horizontal size, and its window is compared
 * with the one that fits its current place. The DlgBarLayout tests make their own frame and dock
 * nothing.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "framework/kernel/dlgbar.h"
#include "framework/tests/settle.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"
#include "platform/win/window.h"

namespace {

constexpr UINT TREE_DIALOG = 9141;
constexpr UINT RESULT_DIALOG = 9140;

// Template sizes are in dialog units, which the font turns into pixels, so the tests compare with
// floatingSize() and not with fixed pixel sizes.
pelna::DialogResources dialogs(
    PELNA_THIS_MODULE(),
    {{TREE_DIALOG, pelna::DialogTemplate{WS_CHILD | WS_VISIBLE, 0, 0, 0, 90, 140, "", "ＭＳ Ｐゴシック", 9,
                                         {{WC_STATIC, "フォルダ", 1001, WS_VISIBLE | SS_LEFT, 0, 4, 4, 80, 10},
                                          {WC_EDIT, "", 1002, WS_VISIBLE | WS_BORDER, 0, 4, 18, 80, 110}}}},
     {RESULT_DIALOG, pelna::DialogTemplate{WS_CHILD | WS_VISIBLE, 0, 0, 0, 200, 60, "", "ＭＳ Ｐゴシック", 9,
                                           {{WC_STATIC, "チェック結果", 1003, WS_VISIBLE | SS_LEFT, 0, 4, 4, 100, 10},
                                            {WC_EDIT, "", 1004, WS_VISIBLE | WS_BORDER, 0, 4, 18, 190, 36}}}}});

CSize windowSize(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return CSize(rect.Width(), rect.Height());
}

// Each coordinate keeps its low 16 bits, so a point outside the bar travels as a signed word: y =
// 3 - 5000 = -4997 is packed as 0xEC7B, and the receiver has to sign-extend it.
LPARAM at(CPoint point)
{
    return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

// The frame of the main window with the folder tree at the left and the result bar at the bottom.
class DlgBarTest : public ::testing::Test {
protected:
    pelna::ResourceModuleScope resources{PELNA_THIS_MODULE()};
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "test", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, 700}));
        frame.EnableDocking(CBRS_ALIGN_ANY);
        tree = new veltro::DlgBar;
        ASSERT_TRUE(tree->Create(&frame, new CDialog, "tree", TREE_DIALOG, 0x50001400, FALSE));
        result = new veltro::DlgBar;
        ASSERT_TRUE(result->Create(&frame, new CDialog, "result", RESULT_DIALOG, 0x50008200, TRUE));
        for (veltro::DlgBar* bar : {tree, result}) {
            bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
            bar->EnableDocking(CBRS_ALIGN_ANY);
        }
        frame.DockControlBar(tree, AFX_IDW_DOCKBAR_LEFT);
        frame.DockControlBar(result, AFX_IDW_DOCKBAR_BOTTOM);
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        settle();
    }
    void TearDown() override
    {
        // The fixture owns the bars and deletes them before their parent window goes. googletest
        // runs TearDown even after a failed ASSERT in SetUp, so the pointers start as null and
        // delete does nothing for a bar not yet made.
        delete tree;
        delete result;
        frame.DestroyWindow();
        settle();
    }

    // Drags the sizing strip of `bar` by (dx, dy).
    void dragEdge(veltro::DlgBar* bar, int dx, int dy)
    {
        // Needs a docked bar: a floating one has an empty sizingEdge(), so the press would hit no
        // strip.
        CPoint start = bar->sizingEdge().CenterPoint();
        bar->SendMessage(WM_LBUTTONDOWN, 0x0001, at(start));
        ASSERT_TRUE(bar->isTracking());
        bar->SendMessage(WM_MOUSEMOVE, 0x0001, at(CPoint(start.x + dx, start.y + dy)));
        bar->SendMessage(WM_LBUTTONUP, 0, at(CPoint(start.x + dx, start.y + dy)));
        EXPECT_FALSE(bar->isTracking());
        settle();
    }

    CFrameWnd frame;
    veltro::DlgBar* tree = nullptr;
    veltro::DlgBar* result = nullptr;
};

TEST_F(DlgBarTest, sizesComeFromTheDialogWithTheStripOnTheInnerSide)
{
    // Every size starts as the dialog's; docked sizes add the strip and the inset.
    CSize tdlg = tree->floatingSize();
    ASSERT_GT(tdlg.cx, 100);
    // 9 is the 6-pixel strip plus the 3-pixel inset on the opposite side, which leaves the dialog
    // exactly its own width.
    EXPECT_EQ(tree->verticalSize().cx, tdlg.cx + 9);
    EXPECT_EQ(tree->horizontalSize().cy, tdlg.cy + 9);
    EXPECT_EQ(result->horizontalSize().cy, result->floatingSize().cy + 9);

    EXPECT_EQ(tree->dockSide(), static_cast<UINT>(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_EQ(result->dockSide(), static_cast<UINT>(AFX_IDW_DOCKBAR_BOTTOM));
    EXPECT_FALSE(tree->IsHorz());
    EXPECT_TRUE(result->IsHorz());
    // The tree bar is as wide as its vertical width, the result bar as high as its horizontal height.
    EXPECT_EQ(windowSize(*tree).cx, tree->verticalSize().cx);
    EXPECT_EQ(windowSize(*result).cy, result->horizontalSize().cy);

    // Left: 3 outside, 1 (no gripper) on top, the 6-pixel strip at the right.
    CSize tree_ = windowSize(*tree);
    EXPECT_EQ(tree->clientArea(), CRect(3, 1, tree_.cx - 6, tree_.cy - 3));
    EXPECT_EQ(tree->sizingEdge(), CRect(tree_.cx - 6, 0, tree_.cx, tree_.cy));
    // The border bits are left 0x100, top 0x200, right 0x400 and bottom 0x800. The side with the
    // strip has none: 0xB00 lacks right here, 0xD00 lacks top for the bottom bar, and a floating
    // bar has all four, 0xF00.
    EXPECT_EQ(tree->GetBarStyle() & CBRS_BORDER_ANY, 0xB00u);
    // Bottom with a gripper: 18 at the left, the strip at the top.
    CSize result_ = windowSize(*result);
    EXPECT_EQ(result->clientArea(), CRect(18, 6, result_.cx - 3, result_.cy - 3));
    EXPECT_EQ(result->sizingEdge(), CRect(0, 0, result_.cx, 6));
    EXPECT_EQ(result->GetBarStyle() & CBRS_BORDER_ANY, 0xD00u);
    CRect placed;
    result->getDlg()->GetWindowRect(&placed);
    result->ScreenToClient(&placed);
    EXPECT_EQ(placed, result->clientArea());

    // Docked, the fixed layout is the side's length + 4, or the whole side when stretched.
    CRect left;
    frame.dockBar(AFX_IDW_DOCKBAR_LEFT)->GetWindowRect(&left);
    EXPECT_EQ(tree->CalcFixedLayout(FALSE, FALSE), CSize(tree->verticalSize().cx, left.Height() + 4));
    EXPECT_EQ(tree->CalcFixedLayout(TRUE, FALSE).cy, 32767);
    EXPECT_EQ(result->CalcFixedLayout(TRUE, TRUE), CSize(32767, result->horizontalSize().cy));

    if (const char* dir = std::getenv("PELNA_SHOT_DIR")) {
        QImage shot = pelna::mfc::widgetOf(frame.m_hWnd)->grab().toImage();
        shot.save(QString::fromUtf8(dir) + "/docked.png");
    }
}

TEST_F(DlgBarTest, floatsWithItsFloatingSizeAndDocksAgain)
{
    CSize docked = windowSize(*tree);
    frame.FloatControlBar(tree, CPoint(300, 200));
    settle();
    EXPECT_TRUE(tree->IsFloating());
    EXPECT_EQ(tree->dockBar()->GetDlgCtrlID(), AFX_IDW_DOCKBAR_FLOAT);
    EXPECT_EQ(windowSize(*tree), tree->floatingSize());
    EXPECT_TRUE(tree->sizingEdge().IsRectEmpty());
    EXPECT_EQ(tree->GetBarStyle() & CBRS_BORDER_ANY, 0xF00u);
    EXPECT_EQ(tree->OnNcHitTest(CPoint(1, 1)), static_cast<UINT>(HTCLIENT));

    frame.DockControlBar(tree, AFX_IDW_DOCKBAR_LEFT);
    settle();
    EXPECT_FALSE(tree->IsFloating());
    EXPECT_EQ(tree->dockSide(), static_cast<UINT>(AFX_IDW_DOCKBAR_LEFT));
    // Floating does not touch the docked width, so the bar comes back as wide as it was.
    EXPECT_EQ(windowSize(*tree).cx, docked.cx);

    // Docked at the right the strip moves to the left side.
    frame.DockControlBar(tree, AFX_IDW_DOCKBAR_RIGHT);
    settle();
    CSize now = windowSize(*tree);
    EXPECT_EQ(tree->sizingEdge(), CRect(0, 0, 6, now.cy));
    EXPECT_EQ(tree->GetBarStyle() & CBRS_BORDER_ANY, 0xE00u);
}

TEST(DlgBarLayout, dynamicLayoutCommitsTheFloatingSizeAndKeepsTheMinimum)
{
    pelna::ResourceModuleScope resources(PELNA_THIS_MODULE());
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "test"));
    veltro::DlgBar bar;
    ASSERT_TRUE(bar.Create(&frame, new CDialog, "bar", TREE_DIALOG, WS_CHILD, FALSE));
    CSize start = bar.floatingSize();
    struct Case {
        int length;
        DWORD mode;
        CSize expected;
    };
    // The cases run in order on one bar and build on each other. LM_COMMIT stores 250 as the
    // floating width. With LM_LENGTHY the length is a height: 40 is raised to the minimum 100, and
    // 300 is stored even without LM_COMMIT, as the later results show. Plain LM_HORZ only tries a
    // width: 30 gives 100 and 180 gives 180, yet floatingSize() ends as 250 x 300.
    const Case cases[] = {
        {-1, LM_HORZ | LM_MRUWIDTH, start},
        {250, LM_HORZ | LM_COMMIT, CSize(250, start.cy)},
        {40, LM_HORZ | LM_LENGTHY, CSize(250, 100)},
        {300, LM_HORZ | LM_LENGTHY, CSize(250, 300)},
        {30, LM_HORZ, CSize(100, 300)},
        {180, LM_HORZ, CSize(180, 300)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bar.CalcDynamicLayout(c.length, c.mode), c.expected) << c.length << " " << c.mode;
    EXPECT_EQ(bar.floatingSize(), CSize(250, 300));
    frame.DestroyWindow();
    settle();
}

TEST(DlgBarLayout, aBarWhoseDialogCannotBeMadeIsNotCreated)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "test"));
    veltro::DlgBar bar;
    auto* dialog = new CDialog;
    // No template here has the id 4711, so Create fails. The dialog then still belongs to the
    // caller, which is why the test deletes it; after a successful Create the tests leave it
    // alone.
    EXPECT_FALSE(bar.Create(&frame, dialog, "bar", 4711, WS_CHILD, FALSE));
    EXPECT_EQ(bar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(bar.getDlg(), nullptr);
    delete dialog;
    frame.DestroyWindow();
    settle();
}

TEST_F(DlgBarTest, draggingTheStripOfTheBottomBarUpwardsGrowsItWithinItsLimits)
{
    int height = result->horizontalSize().cy;
    dragEdge(result, 0, -50);
    EXPECT_EQ(result->horizontalSize().cy, height + 50);
    EXPECT_EQ(windowSize(*result).cy, height + 50);

    dragEdge(result, 0, 2000);
    EXPECT_EQ(result->horizontalSize().cy, 100);

    CRect site;
    frame.GetWindowRect(&site);
    // The bar stands at 100 from the drag before, so the expected limit is that height plus the
    // frame's: 800 for a frame 700 high. The drag is far longer, so the limit decides and not the
    // distance.
    dragEdge(result, 0, -5000);
    EXPECT_EQ(result->horizontalSize().cy, 100 + site.Height());
}

TEST_F(DlgBarTest, draggingTheStripOfARightBarLeftwardsWidensIt)
{
    frame.DockControlBar(tree, AFX_IDW_DOCKBAR_RIGHT);
    settle();
    int width = tree->verticalSize().cx;
    // The strip of a right bar is its left edge, so dx = -40 adds 40. The width carries over to
    // the left side, where the same drag starts from width + 40 and ends at width.
    dragEdge(tree, -40, 0);
    EXPECT_EQ(tree->verticalSize().cx, width + 40);
    // At the left the same drag narrows it.
    frame.DockControlBar(tree, AFX_IDW_DOCKBAR_LEFT);
    settle();
    dragEdge(tree, -40, 0);
    EXPECT_EQ(tree->verticalSize().cx, width);
}

TEST_F(DlgBarTest, trackingEndedByAnotherWindowKeepsTheOldSize)
{
    int height = result->horizontalSize().cy;
    CPoint start = result->sizingEdge().CenterPoint();
    result->SendMessage(WM_LBUTTONDOWN, 0x0001, at(start));
    result->SendMessage(WM_MOUSEMOVE, 0x0001, at(CPoint(start.x, start.y - 60)));
    // No WM_LBUTTONUP is sent: FALSE ends the drag without taking over the 60 pixels already
    // moved.
    result->StopTracking(FALSE);
    EXPECT_FALSE(result->isTracking());
    EXPECT_EQ(result->horizontalSize().cy, height);
}

TEST_F(DlgBarTest, theCloseButtonOfTheGripperHidesTheBar)
{
    EXPECT_EQ(tree->closeButton(), CRect());
    CRect close = result->closeButton();
    // The button lies within the 18 pixels of the gripper, with its centre at (9, 16). The point
    // (5, 50) is in the gripper too but below the button, so it counts as caption.
    EXPECT_EQ(close, CRect(4, 10, 15, 22));
    EXPECT_EQ(result->OnNcHitTest(close.CenterPoint()), static_cast<UINT>(HTSYSMENU));
    EXPECT_EQ(result->OnNcHitTest(CPoint(5, 50)), static_cast<UINT>(HTCAPTION));
    // The press alone hides the bar, without a release. The window is kept, so ShowControlBar can
    // bring it back at its old height.
    result->SendMessage(WM_LBUTTONDOWN, 0x0001, at(close.CenterPoint()));
    settle();
    EXPECT_FALSE(result->IsWindowVisible());
    frame.ShowControlBar(result, TRUE, FALSE);
    settle();
    EXPECT_TRUE(result->IsWindowVisible());
    EXPECT_EQ(windowSize(*result).cy, result->horizontalSize().cy);
}

}  // namespace
