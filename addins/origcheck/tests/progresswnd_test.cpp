// The progress window of the check: its percentage and what it does to its owner.

#include <gtest/gtest.h>

#include "addins/origcheck/progresswnd.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/window.h"

namespace {

using OrgCheck::CProgressWnd;

// Reads the label back from the child control, so the tests check what the user sees. Returning a
// std::string makes EXPECT_EQ compare text, not pointers.
std::string percentOf(CProgressWnd& progress)
{
    char text[32] = {};
    ::GetWindowText(::GetDlgItem(progress.GetSafeHwnd(), CProgressWnd::IDC_PERCENT), text, sizeof text);
    return text;
}

// Created without WS_VISIBLE, so it stays hidden. Each test declares it before the progress
// window, which is therefore destroyed first.
struct Owner : CWnd {
    Owner() { CreateEx(0, AFX_WND_CLASS, "owner", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr); }
    ~Owner() override { DestroyWindow(); }
};

TEST(OrgCheckProgress, PercentageFollowsThePositionInTheRange)
{
    Owner owner;
    struct Case {
        int lower, upper, position;
        const char* shown;
    };
    // 3 in 0-9 is 33.3 percent, shown without its fraction; 5-5 has no span to divide by and must
    // show 0%.
    const Case cases[] = {{0, 9, 3, "33%"}, {0, 4, 4, "100%"}, {5, 5, 3, "0%"}, {0, 100, 0, "0%"}};
    for (const Case& c : cases) {
        CProgressWnd progress(&owner, nullptr, false);
        ASSERT_TRUE(progress.isCreated());
        progress.setRange(c.lower, c.upper, 1);
        progress.setPos(c.position);
        EXPECT_EQ(percentOf(progress), c.shown) << c.lower << "-" << c.upper << " at " << c.position;
    }
    CProgressWnd progress(&owner, "", false);
    progress.setRange(0, 4, 1);
    // Two steps of 1 in 0-4 reach position 2, hence 50%.
    progress.stepIt();
    progress.stepIt();
    EXPECT_EQ(percentOf(progress), "50%");
    char title[128] = {};
    ::GetWindowText(progress.GetSafeHwnd(), title, sizeof title);
    EXPECT_STREQ(title, "オリジナルファイル禁則文字チェック");
    progress.hide();
    // Hiding must also reset the position, and the label must still exist to be read.
    EXPECT_EQ(percentOf(progress), "0%");
    EXPECT_FALSE(progress.IsWindowVisible());
}

TEST(OrgCheckProgress, ShowHideAndCancel)
{
    Owner owner;
    CProgressWnd progress(&owner, nullptr, true);
    progress.show();
    EXPECT_TRUE(progress.IsWindowVisible());
    progress.show();
    EXPECT_TRUE(progress.IsWindowVisible());
    EXPECT_FALSE(progress.isCancelled());
    HWND cancel = ::GetDlgItem(progress.GetSafeHwnd(), CProgressWnd::IDC_CANCEL);
    ASSERT_NE(cancel, nullptr);
    // SendMessage returns after the click has been handled, so the flag can be tested at once.
    progress.SendMessage(WM_COMMAND, MAKEWPARAM(CProgressWnd::IDC_CANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
    EXPECT_TRUE(progress.isCancelled());
    progress.clear();
    EXPECT_FALSE(progress.isCancelled());
    progress.hide();
    progress.hide();
    EXPECT_FALSE(progress.IsWindowVisible());
}

TEST(OrgCheckProgress, TheOwnerIsDisabledWhileItExistsAndOnlyEnabledAgainIfItWasEnabled)
{
    Owner owner;
    {
        // The inner scope ends the progress window's life before the owner is checked again.
        CProgressWnd progress(&owner, nullptr, false);
        EXPECT_FALSE(owner.IsWindowEnabled());
    }
    EXPECT_TRUE(owner.IsWindowEnabled());
    owner.EnableWindow(FALSE);
    {
        CProgressWnd progress(&owner, nullptr, false);
        // Destroyed explicitly and then by the destructor: neither may enable an owner that was
        // disabled beforehand.
        progress.DestroyWindow();
    }
    EXPECT_FALSE(owner.IsWindowEnabled());
}

}  // namespace
