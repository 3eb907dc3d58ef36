/*
 * Checks the smaller parts that dialogs and frames are built from: the tab sheet, the button, the
 * status bar with progress, the icon list, the wait dialog and the toolbars of a rebar. The tests
 * that need a parent window use a fixture with a shown frame, and the others create their object
 * alone. The wait dialog comes from one factory shared by the whole process, so each test gives
 * back what it took before it ends.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "framework/kernel/csxbutton.h"
#include "framework/kernel/statusbarwithprogress.h"
#include "framework/kernel/tabsheet.h"
#include "framework/tests/settle.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cstatic.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

namespace {

class DialogPartsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "test"));
        frame.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        settle(3);
    }

    // The page is created without WS_VISIBLE, so it stays hidden until the sheet shows it. It is
    // allocated here and handed to the sheet, which the tests empty with DeleteAllPage.
    CWnd* page(const char* text)
    {
        auto* window = new CStatic;
        window->Create(text, WS_CHILD, CRect(0, 0, 50, 20), &frame, 0);
        return window;
    }

    CFrameWnd frame;
};

TEST_F(DialogPartsTest, addingPagesShowsNoneAndSettingOneHidesTheOneBefore)
{
    veltro::CTabSheet sheet;
    ASSERT_TRUE(sheet.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM, CRect(0, 0, 300, 200), &frame, 1001));
    EXPECT_EQ(sheet.GetActiveWnd(), nullptr);
    CWnd* pages[] = {page("a"), page("b"), page("c")};
    for (CWnd* p : pages)
        sheet.AddPage(p, "tab", 8);
    // The page added last counts as the active one although no page is visible yet.
    EXPECT_EQ(sheet.GetActiveWnd(), pages[2]);
    // Setting the page that is already active succeeds but shows nothing; only a change of page
    // makes one visible.
    EXPECT_EQ(sheet.SetPage(2), 1);
    for (CWnd* p : pages)
        EXPECT_FALSE(p->IsWindowVisible());
    EXPECT_EQ(sheet.SetPage(0), 1);
    EXPECT_TRUE(pages[0]->IsWindowVisible());
    EXPECT_FALSE(pages[2]->IsWindowVisible());
    // An index outside the pages answers 0 and leaves the active page as it was.
    EXPECT_EQ(sheet.SetPage(3), 0);
    EXPECT_EQ(sheet.SetPage(-1), 0);
    EXPECT_EQ(sheet.GetActiveWnd(), pages[0]);
    EXPECT_EQ(sheet.GetPageWnd(1), pages[1]);
    EXPECT_EQ(sheet.GetPageWnd(5), nullptr);
    sheet.DeleteAllPage();
}

// A page fills the sheet but for the strip of its tabs, whether it comes before the sheet gets
// its size or after, when no resize comes any more.
TEST_F(DialogPartsTest, aPageFillsTheSheetButForItsTabsWhetherAddedBeforeOrAfterTheSheetWasSized)
{
    struct Case {
        const char* name;
        DWORD style;
        CRect place;
    };
    // The sheet is 300 by 200 in the end. With the tabs below, the page keeps 4 pixels free at the
    // top and 31 at the bottom; with the tabs above, 25 at the top and 5 at the bottom. The sides
    // keep 5 each.
    const Case cases[] = {
        {"tabs below", TCS_BOTTOM, CRect(5, 4, 295, 169)},
        {"tabs above", 0, CRect(5, 25, 295, 195)},
    };
    for (const Case& c : cases) {
        veltro::CTabSheet sheet;
        ASSERT_TRUE(sheet.Create(WS_CHILD | WS_VISIBLE | c.style, CRect(0, 0, 100, 80), &frame, 1001));
        CWnd* before = page("before");
        sheet.AddPage(before, "before", 8);
        // Resizes the sheet from 100 by 80, so the first page has to follow while the second finds
        // the final size.
        sheet.MoveWindow(0, 0, 300, 200);
        CWnd* after = page("after");
        sheet.AddPage(after, "after", 8);
        for (CWnd* added : {before, after}) {
            CRect place;
            added->GetWindowRect(&place);
            // The window rectangle is in screen coordinates, but the expected places are relative
            // to the sheet.
            sheet.ScreenToClient(&place);
            EXPECT_EQ(place, c.place) << c.name << (added == before ? ": the page before" : ": the page after");
        }
        sheet.DeleteAllPage();
        sheet.DestroyWindow();
    }
}

TEST_F(DialogPartsTest, escapeAndReturnNeverCloseTheDialogOfTheSheet)
{
    veltro::CTabSheet sheet;
    ASSERT_TRUE(sheet.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &frame, 1001));
    MSG escape{};
    escape.hwnd = sheet.GetSafeHwnd();
    escape.message = WM_KEYDOWN;
    escape.wParam = 0x1B;
    // True means that the message is used up and goes no further. Escape and Return end here,
    // while an ordinary key passes.
    EXPECT_TRUE(sheet.PreTranslateMessage(&escape));
    escape.wParam = 0x0D;
    EXPECT_TRUE(sheet.PreTranslateMessage(&escape));
    escape.wParam = 'A';
    EXPECT_FALSE(sheet.PreTranslateMessage(&escape));
}

TEST(CSXButton, theFocusRectangleIsInsetByAQuarterOfTheSmallerSideAtMostThree)
{
    // A quarter of 30 is 7, which is limited to 3; a quarter of 10 is 2 after rounding down, and a
    // quarter of 2 is 0.
    EXPECT_EQ(CSXButton::focusInset(30, 34), 3);
    EXPECT_EQ(CSXButton::focusInset(10, 40), 2);
    EXPECT_EQ(CSXButton::focusInset(2, 2), 0);
}

TEST(CSXButton, aMissingBitmapIsRefused)
{
    CSXButton button;
    EXPECT_FALSE(button.SetBitmap(175, 32, 32));
}

TEST_F(DialogPartsTest, theProgressShowsOnceAndAnswersTheStateBefore)
{
    StatusBarWithProgress bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 59393));
    // The answer is the state before the call, so a caller can put it back later: false at first,
    // then true.
    EXPECT_FALSE(bar.ShowProgress(true));
    EXPECT_TRUE(bar.ShowProgress(true));
    EXPECT_TRUE(bar.progress().IsWindowVisible());
    bar.setProgressRange(0, 5);
    bar.setProgressStep(1);
    bar.stepProgress();
    EXPECT_EQ(bar.getProgressPos(), 1);
    EXPECT_TRUE(bar.ShowProgress(false));
    EXPECT_FALSE(bar.progress().IsWindowVisible());
}

}  // namespace

#include "framework/kernel/iconimagelist.h"

namespace {

TEST(IconImageList, theFirstUseMakesTheThirteenFrameworkIconsOnce)
{
    IconImageList icons;
    CImageList* list = icons.getImageList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetImageCount(), 13);
    // The second call must give the same list with the same count, not add the icons again.
    EXPECT_EQ(icons.getImageList(), list);
    EXPECT_EQ(list->GetImageCount(), 13);
    struct Case {
        const char* key;
        unsigned index;
    };
    // An empty key gets index 0, the same as the first icon.
    const Case cases[] = {{"DUMY", 0}, {"ROOT", 1}, {"FILE", 2}, {"SCHEMA", 6}, {"NETDRIVE", 12}, {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(icons.getIconIndex(c.key), c.index) << c.key;
}

TEST(IconImageList, aFileTypeWithoutIconHasNone)
{
    IconImageList icons;
    // 0 is also the answer for an unknown type, so a caller cannot tell it from the first icon by
    // the index. The count below shows that no icon was added.
    EXPECT_EQ(icons.getIconIndex("xyz"), 0u);
    EXPECT_EQ(icons.addIcon("/nonexistent/file.xyz", ""), 0u);
    EXPECT_EQ(icons.getImageList()->GetImageCount(), 13);
}

}  // namespace

#include "framework/kernel/waitdlgfactory.h"
#include "platform/mfc/cwinapp.h"

namespace {

// The wait dialogs on the screen: top-level windows with the dialog's caption.
int waitDialogsShown()
{
    int count = 0;
    for (HWND window : pelna::topLevelWindows()) {
        // Hidden windows do not count, so a dialog that exists but is not shown is left out.
        if (IsWindowVisible(window) && pelna::windowText(window) == "Pelnaアシスト")
            ++count;
    }
    return count;
}

TEST(WaitDlgFactory, onlyTheOutermostCommandShowsAndClosesTheWaitDialog)
{
    WaitDlgFactory* factory = WaitDlgFactory::getInstance();
    cWaitDialog* outer = factory->createWaitDlg();
    outer->Show();
    EXPECT_EQ(waitDialogsShown(), 1);
    // The nested dialog can be shown and released like the outer one but has no effect on the
    // screen; the window goes only with the outer release.
    cWaitDialog* nested = factory->createWaitDlg();
    nested->Show();
    EXPECT_EQ(waitDialogsShown(), 1);
    EXPECT_TRUE(factory->releaseWaitDlg(nested));
    EXPECT_EQ(waitDialogsShown(), 1);
    EXPECT_TRUE(factory->releaseWaitDlg(outer));
    EXPECT_EQ(waitDialogsShown(), 0);
    // Releasing null is allowed and answers true.
    EXPECT_TRUE(factory->releaseWaitDlg(nullptr));
    settle(3);
}

// The box stands over the middle of the main window, wherever that is on the screen.
TEST(WaitDlgFactory, theWaitDialogStandsCentredOverTheMainWindow)
{
    CWinApp app;
    CFrameWnd main;
    ASSERT_TRUE(main.Create(nullptr, "Pelna"));
    app.m_pMainWnd = &main;
    // Away from the screen's corner, with the middle near (900, 600), so that a box placed at a
    // default position would be noticed.
    main.SetWindowPos(nullptr, 500, 300, 800, 600, SWP_NOZORDER | SWP_NOACTIVATE);
    main.ShowWindow(SW_SHOW);
    WaitDlgFactory* factory = WaitDlgFactory::getInstance();
    cWaitDialog* wait = factory->createWaitDlg();
    wait->Show();
    HWND shown = nullptr;
    for (HWND window : pelna::topLevelWindows()) {
        if (IsWindowVisible(window) && pelna::windowText(window) == "Pelnaアシスト")
            shown = window;
    }
    ASSERT_NE(shown, nullptr);
    RECT box{};
    RECT frame{};
    ::GetWindowRect(shown, &box);
    main.GetWindowRect(&frame);
    // Halving whole numbers can lose a pixel on either side, so a difference of two is accepted.
    EXPECT_NEAR((box.left + box.right) / 2, (frame.left + frame.right) / 2, 2);
    EXPECT_NEAR((box.top + box.bottom) / 2, (frame.top + frame.bottom) / 2, 2);
    EXPECT_TRUE(factory->releaseWaitDlg(wait));
    // The application must not keep a pointer to the frame once its window is gone.
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
    settle(3);
}

}  // namespace

#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/resourcemanager.h"
#include "platform/mfc/crebar.h"
#include "platform/win/module.h"

namespace {

TEST_F(DialogPartsTest, aViewsRebarGetsTheBarsOfItsKindInPlaceOfThoseItHeld)
{
    // Opened as the core opens it, so that its exports can be looked up.
    HMODULE framework = LoadLibrary(pelna::moduleFileName(veltro::frameworkModule()).c_str());
    // Loading a module that is already in the process gives the same handle and raises its count,
    // which the FreeLibrary at the end takes back.
    ASSERT_EQ(framework, veltro::frameworkModule());
    CReBar rebar;
    ASSERT_TRUE(rebar.Create(&frame));
    veltro::ResourceManager resources({1009, 106});
    resources.setToolBar(4, 130, veltro::frameworkModule());
    EXPECT_TRUE(resources.getToolBar(4, &frame, &rebar, nullptr));
    // The second call replaces the band of the first, so the count stays at one.
    EXPECT_TRUE(resources.getToolBar(4, &frame, &rebar, nullptr));
    EXPECT_EQ(rebar.GetBandCount(), 1u);
    // A registration whose library builds no bar makes the answer false.
    resources.setToolBar(4, 999, veltro::frameworkModule());
    EXPECT_FALSE(resources.getToolBar(4, &frame, &rebar, nullptr));
    // The failed build leaves one band in the rebar, whereas a kind with nothing registered, as 5
    // below, also answers false but leaves the rebar empty.
    EXPECT_EQ(rebar.GetBandCount(), 1u);
    EXPECT_FALSE(resources.getToolBar(5, &frame, &rebar, nullptr));
    EXPECT_EQ(rebar.GetBandCount(), 0u);
    FreeLibrary(framework);
}

}  // namespace
