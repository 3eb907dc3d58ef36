/*
 * Puts a toolbar with three commands and a separator into a frame with a status bar, and checks
 * how the strings of the commands come out as tool tips and as prompts. The strings sit in a table
 * under a module handle of its own, and the fixture gives that handle to the resource manager
 * before the bar is used. One test calls the hit test directly, one writes prompts through the
 * status bar, and one sends Qt help events to the button's widget. The last test runs without the
 * fixture and so without a resource manager.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QToolBar>
#include <QToolTip>

#include <string>

#include "framework/kernel/custumtoolbar.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/tests/settle.h"
#include "kernelfixture.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/text/cp932.h"
#include "platform/win/resource.h"

namespace {

// Only the address counts: cast to a module handle, it is a key that no other object in the
// process shares.
int textModule = 0;
const HINSTANCE texts = reinterpret_cast<HINSTANCE>(&textModule);

std::string repeated(const std::string& piece, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

// 200 characters take 600 bytes in UTF-8 and 400 in code page 932, well over the 255 that a tip
// may have.
const std::string longTip = repeated("あ", 200);
const pelna::StringTable strings(texts, {{24577, "新しいプロジェクトを作る\n新規作成"},
                                         {24578, "プロジェクトを開く"},
                                         {24579, "長い\n" + longTip + "\n三行目"}});

class CustumToolBarTest : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        install<veltro::ResourceManager>()->setResourceModule(texts);
        ASSERT_TRUE(frame.Create(nullptr, "test"));
        ASSERT_TRUE(status.Create(&frame));
        const UINT panes[] = {ID_SEPARATOR};
        status.SetIndicators(panes, 1);
        ASSERT_TRUE(bar.Create(&frame));
        // The separator takes an index of its own, so the commands stand at 0, 2 and 3.
        const UINT buttons[] = {24577, ID_SEPARATOR, 24578, 24579};
        bar.SetButtons(buttons, 4);
        bar.SetBarStyle(bar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
        frame.ShowWindow(SW_SHOW);
        frame.RecalcLayout();
        // The tests aim at item rectangles, so the layout has to be settled before they run.
        settle(3);
    }
    void TearDown() override
    {
        bar.DestroyWindow();
        status.DestroyWindow();
        frame.DestroyWindow();
        settle(3);
        KernelFixture::TearDown();
    }

    CPoint centre(int index) const
    {
        CRect rect;
        bar.GetItemRect(index, &rect);
        return rect.CenterPoint();
    }

    CFrameWnd frame;
    CStatusBar status;
    veltro::CustumToolBar bar;
};

TEST_F(CustumToolBarTest, theHitTestGivesTheCommandAndTheSecondLineAsToolTip)
{
    struct Case {
        int index;
        INT_PTR hit;
        std::string tip;
    };
    const Case cases[] = {
        {0, 24577, "新規作成"},
        {1, -1, ""},
        // No second line: no tool tip.
        {2, 24578, ""},
    };
    for (const Case& c : cases) {
        TOOLINFO info;
        EXPECT_EQ(bar.OnToolHitTest(centre(c.index), &info), c.hit) << c.index;
        // A miss must leave the text empty too, which is why this is checked before the loop goes
        // on.
        EXPECT_EQ(info.text, c.tip) << c.index;
        if (c.hit == -1)
            continue;
        EXPECT_EQ(info.cbSize, 44u);
        EXPECT_EQ(info.uId, static_cast<UINT_PTR>(c.hit));
        EXPECT_EQ(info.hwnd, bar.m_hWnd);
        CRect rect;
        bar.GetItemRect(c.index, &rect);
        // The hit area reaches one pixel past the item's rectangle on the right and at the bottom.
        EXPECT_EQ(CRect(info.rect), CRect(rect.left, rect.top, rect.right + 1, rect.bottom + 1));
    }
    // A long tip stays within 255 bytes and never ends in half a character.
    TOOLINFO info;
    EXPECT_EQ(bar.OnToolHitTest(centre(3), &info), 24579);
    EXPECT_FALSE(info.text.empty());
    EXPECT_LE(cp932::byteLength(info.text), 255u);
    // Each character is three bytes in UTF-8 but two in code page 932, so at most 127 fit in 255
    // bytes, and a cut between characters leaves a multiple of three.
    EXPECT_EQ(info.text.size() % 3, 0u);
    EXPECT_EQ(longTip.compare(0, info.text.size(), info.text), 0);
    EXPECT_EQ(bar.OnToolHitTest(CPoint(-50, -50), nullptr), -1);
}

TEST_F(CustumToolBarTest, thePromptIsTheFirstLineAndLeavesWithTheCursor)
{
    EXPECT_TRUE(bar.SetStatusText(24577));
    EXPECT_EQ(std::string(status.GetPaneText(0)), "新しいプロジェクトを作る");
    EXPECT_EQ(CControlBar::lastStatus().bar, &bar);
    EXPECT_TRUE(bar.SetStatusText(24578));
    EXPECT_EQ(std::string(status.GetPaneText(0)), "プロジェクトを開く");
    EXPECT_TRUE(bar.SetStatusText(-1));
    EXPECT_NE(std::string(status.GetPaneText(0)), "プロジェクトを開く");
}

TEST_F(CustumToolBarTest, aToolTipEventOnAButtonShowsItsTip)
{
    auto* toolbar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(bar.m_hWnd));
    ASSERT_NE(toolbar, nullptr);
    QWidget* button = toolbar->widgetForAction(toolbar->actions().at(0));
    ASSERT_NE(button, nullptr);
    QPoint inside = button->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, button->mapToGlobal(inside));
    QCoreApplication::sendEvent(button, &help);
    EXPECT_EQ(QToolTip::text().toStdString(), "新規作成");
    QToolTip::hideText();

    // A bar without CBRS_TOOLTIPS shows none.
    QElapsedTimer waited;
    // The tip may stay up for a while after hideText, and a leftover one would spoil the last
    // check, so the events run until it is gone, for two seconds at most.
    waited.start();
    while (QToolTip::isVisible() && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(QToolTip::isVisible());
    bar.SetBarStyle(bar.GetBarStyle() & ~CBRS_TOOLTIPS);
    QHelpEvent again(QEvent::ToolTip, inside, button->mapToGlobal(inside));
    QCoreApplication::sendEvent(button, &again);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST(CustumToolBarTexts, withoutAResourceManagerTheTextsAreEmpty)
{
    EXPECT_EQ(veltro::CustumToolBar::commandLine(24577, 0), "");
}

}  // namespace
