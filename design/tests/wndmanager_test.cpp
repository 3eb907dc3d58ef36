/*
 * Drives the edition's window manager against a plain main frame and checks which windows it
 * makes, where it docks them, what it records and which observer it hands out. The fixture
 * registers the manager with CoreMain and attaches a result observer to a subject. Windows in the
 * manager's list are closed by destroyAllWnd, while pages and tab dialogs made outside it are
 * cleaned up by the tests. A test that shows the tree calls destroyAllWnd itself, because the
 * manager records the address of its local TreeBar.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "core/runtime/coremain.h"
#include "design/wndmanager.h"
#include "framework/commands/resultsubject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/dlgbar.h"
#include "framework/kernel/tabsheet.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/maintree.h"
#include "framework/panes/resultobserver.h"
#include "framework/tests/settle.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "testreset/testshared.h"

namespace {

using pelnatest::PRODUCT;
const char* const TAB_NAMES[] = {"ファイル検索結果", "データ検索結果", "チェック結果", "ログ出力"};


// Goes into the bag together with the page. The page has to outlive the bag, since the tab control
// still shows it afterwards, and the answer is true for that one key.
bool keepWindow(std::string key, void*)
{
    return key == "TabWindow";
}

// The folder tree's pair of observers as the new project makes them: a
// composite whose first child shows the tree dialog.
class TreePane : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 1; }
};

// Stands in for the observer that is given to the tree bar. The pane is a plain member whose
// address is appended, so it lives exactly as long as the composite.
class TreeBar : public veltro::ObserverComposite {
public:
    TreeBar() { append(&pane); }
    ~TreeBar() override { setTargetWindow(nullptr); }
    bool update(veltro::CommandParameter*) override { return false; }

    TreePane pane;
};

// The main frame and the edition's window manager as manager 105.
class WndManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "新規", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, 600}));
        // The manager enables docking on its bars but not on the frame, so the frame's side has to
        // be done before a bar is shown.
        frame->EnableDocking(CBRS_ALIGN_ANY);
        app.m_pMainWnd = frame;
        windows = new tarnel::WndManager({PRODUCT, tarnel::WndManager::MANAGER_ID});
        brisco::CoreMain::appendManager({PRODUCT, tarnel::WndManager::MANAGER_ID}, windows);
        subject = new veltro::ResultSubject(PRODUCT);
        observer = new veltro::ResultObserver;
        subject->attachObserver(observer);
        frame->ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        // The windows go first, while the frame they are docked in and the observers recorded with
        // them still exist.
        windows->destroyAllWnd();
        delete subject;
        brisco::CoreMain::appendManager({PRODUCT, tarnel::WndManager::MANAGER_ID}, nullptr);
        frame->DestroyWindow();
        delete frame;
        app.m_pMainWnd = nullptr;
        settle();
    }

    // The cast holds for the result bar, whose dialog is a TabDialog; the tree bar carries a
    // MainTree instead.
    veltro::CTabSheet& tabs(veltro::DlgBar* bar) { return static_cast<veltro::TabDialog*>(bar->getDlg())->getTabCtrl(); }

    CWinApp app;
    CFrameWnd* frame = nullptr;
    tarnel::WndManager* windows = nullptr;
    veltro::ResultSubject* subject = nullptr;
    veltro::ResultObserver* observer = nullptr;
};

TEST_F(WndManagerTest, theResultBarIsMadeOnceDockedAtTheBottomHiddenAndNamesItsObserver)
{
    EXPECT_EQ(windows->getResultBarObserver(), nullptr);
    auto* bar = dynamic_cast<veltro::DlgBar*>(windows->showWnd(tarnel::WndManager::RESULT_BAR, observer, 0));
    ASSERT_NE(bar, nullptr);
    settle();
    EXPECT_EQ(observer->getTargetWindow(), bar);
    EXPECT_NE(dynamic_cast<veltro::TabDialog*>(bar->getDlg()), nullptr);
    EXPECT_EQ(bar->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_BOTTOM));
    // The bar is created with WS_VISIBLE but hidden again once it is docked.
    EXPECT_FALSE(bar->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(windows->getResultBarObserver(), observer);
    // The same id 0 finds the recorded bar, so the second call shows that bar and adds nothing to
    // the list.
    EXPECT_EQ(windows->showWnd(tarnel::WndManager::RESULT_BAR, observer, 0), bar);
    EXPECT_TRUE(bar->GetStyle() & WS_VISIBLE);
    EXPECT_EQ(windows->getWndList().size(), 1u);
    EXPECT_EQ(windows->getMainTreeObserver(), nullptr);
}

TEST_F(WndManagerTest, theFolderTreeIsDockedLeftOnceAndItsPaneObserverIsTheMainTreeObserver)
{
    TreeBar tree;
    // For the tree, showWnd returns the dialog and not the bar; the bar is reached through the
    // observer's target window.
    auto* dialog = dynamic_cast<veltro::MainTree*>(windows->showWnd(tarnel::WndManager::TREE_BAR, &tree, 0));
    ASSERT_NE(dialog, nullptr);
    settle();
    auto* bar = dynamic_cast<veltro::DlgBar*>(tree.getTargetWindow());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getDlg(), dialog);
    EXPECT_EQ(tree.pane.getTargetWindow(), dialog);
    EXPECT_EQ(bar->GetParent()->GetDlgCtrlID(), static_cast<int>(AFX_IDW_DOCKBAR_LEFT));
    EXPECT_TRUE(bar->GetStyle() & WS_VISIBLE);
    // The manager answers with the composite's first child, not with the composite it was given.
    EXPECT_EQ(windows->getMainTreeObserver(), &tree.pane);
    EXPECT_EQ(windows->showWnd(tarnel::WndManager::TREE_BAR, &tree, 0), dialog);
    EXPECT_EQ(windows->getWndList().size(), 1u);
    windows->destroyAllWnd();
    EXPECT_EQ(windows->getMainTreeObserver(), nullptr);
    // TreeBar's destructor clears its own target alone, so the pane's pointer to the destroyed
    // dialog is cleared here.
    tree.pane.setTargetWindow(nullptr);
}

TEST_F(WndManagerTest, pagesAndTabDialogsAreMadeUnrecordedAndViewsNotYetBuiltGetNoWindow)
{
    auto* page = dynamic_cast<veltro::FindResultWnd*>(windows->showWnd(tarnel::WndManager::FIND_RESULT, observer, 0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetParent(), frame);
    // A result page is made without telling the observer; a tab dialog, below, becomes its target.
    EXPECT_NE(observer->getTargetWindow(), page);
    CWnd* dialog = windows->showWnd(tarnel::WndManager::TAB_DIALOG, observer, 0);
    EXPECT_NE(dynamic_cast<veltro::TabDialog*>(dialog), nullptr);
    EXPECT_EQ(observer->getTargetWindow(), dialog);
    // The frame is not an MDI frame, so a type that needs an MDI child gets null here as well as a
    // type with no view.
    for (unsigned type : {3u, 4u, 5u, 10u, 11u})
        EXPECT_EQ(windows->showWnd(type, observer, 0), nullptr) << type;
    EXPECT_TRUE(windows->getWndList().empty());
    page->DestroyWindow();  // a view deletes itself
    // The dialog came from new and is in no list, so the test has to delete it.
    delete dialog;
    observer->setTargetWindow(nullptr);
}

TEST_F(WndManagerTest, closingEveryWindowForgetsTheResultBar)
{
    ASSERT_NE(windows->showWnd(tarnel::WndManager::RESULT_BAR, observer, 0), nullptr);
    EXPECT_TRUE(windows->destroyAllWnd());
    EXPECT_EQ(windows->getResultBarObserver(), nullptr);
    EXPECT_TRUE(windows->getWndList().empty());
    // The bar is deleted by now, and the observer would otherwise keep its address until TearDown.
    observer->setTargetWindow(nullptr);
}

TEST_F(WndManagerTest, theMainWindowShowsTheFolderTreeAndTheResultBarWithItsFourTabs)
{
    TreeBar tree;
    ASSERT_NE(windows->showWnd(tarnel::WndManager::TREE_BAR, &tree, 0), nullptr);
    auto* bar = dynamic_cast<veltro::DlgBar*>(windows->showWnd(tarnel::WndManager::RESULT_BAR, observer, 0));
    ASSERT_NE(bar, nullptr);
    for (const char* name : TAB_NAMES) {
        auto* page = static_cast<veltro::FindResultWnd*>(windows->showWnd(tarnel::WndManager::FIND_RESULT, observer, 0));
        ASSERT_NE(page, nullptr);
        // The manager only creates the page, so the initial update is called by hand before the
        // list gets its columns.
        page->OnInitialUpdate();
        page->GetListCtrl().InsertColumn(0, "種類", LVCFMT_LEFT, 40);
        page->GetListCtrl().InsertColumn(1, "タイトル", LVCFMT_LEFT, 280);
        // One bag per tab carries the caption and the page, and the observer's update turns them
        // into a tab of the result bar.
        veltro::CommandParameter bag({PRODUCT, 32786, 0});
        bag.setParameter("TabName", new std::string(name), nullptr);
        bag.setParameter("TabWindow", page, &keepWindow);
        EXPECT_TRUE(observer->update(&bag));
    }
    ASSERT_EQ(tabs(bar).GetItemCount(), 4);
    // Four tabs have the indexes 0 to 3, so page 3 is the last name in TAB_NAMES.
    EXPECT_TRUE(observer->setActivePage(tabs(bar).GetPageWnd(3)));
    static_cast<veltro::FindResultWnd*>(tabs(bar).GetPageWnd(3))->GetListCtrl().InsertItem(0, "警告");
    EXPECT_TRUE(bar->GetStyle() & WS_VISIBLE);
    frame->RecalcLayout();
    settle();
    // The picture is taken only when PELNA_SHOT_DIR is set; a usual run skips this block.
    if (const char* folder = std::getenv("PELNA_SHOT_DIR")) {
        QWidget* window = pelna::mfc::widgetOf(frame->m_hWnd);
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->grab().save(QString::fromUtf8(folder) + "/mainwindow-resultbar.png"));
    }
    // The pages are taken out while the tab control that holds them still exists.
    tabs(bar).DeleteAllPage();
    windows->destroyAllWnd();
    tree.pane.setTargetWindow(nullptr);
}

}  // namespace
