/*
 * Drives the docked result bar with its four tab pages through the same notifications and commands
 * the program sends, and checks rows, tab selection, bar visibility and enabled commands. The
 * fixture builds the main window, the bar, a tree of subjects and observers and then the pages;
 * the order in which observers are appended must match the order of the pages. Data goes in
 * through notify or sendLog, passes the subjects to their observers and ends as list rows.
 * Requests the pages send to the main window are recorded by the frame and passed on to the
 * controllers.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "framework/commands/datacheckresultsubject.h"
#include "framework/commands/logoutputsubject.h"
#include "framework/commands/resultsubject.h"
#include "framework/controllers/logoutputcontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/dlgbar.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/tabsheet.h"
#include "framework/panes/datacheckresultobserver.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/logoutputobserver.h"
#include "framework/panes/resultobserver.h"
#include "framework/tests/cutcells.h"
#include "framework/tests/settle.h"
#include "framework/tests/testids.h"
#include "kernelfixture.h"
#include "registrationfixture.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"

namespace {

constexpr unsigned ADD_RESULT_TAB = 32786;
using frameworktest::CODE_COMMAND;  // WM_COMMAND
using frameworktest::TAB_NAMES;

// The main window: records every request and hands it to the command target;
// a request nobody takes is released by its sender.
class RecordingFrame : public CFrameWnd {
public:
    // The frame deletes itself when its window is destroyed, so TearDown calls DestroyWindow on it
    // and no delete.
    RecordingFrame() { m_bAutoDelete = TRUE; }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        // Requests travel as WM_USER with the command id in wParam and an optional parameter bag
        // in lParam; other messages take the normal window path.
        if (message != WM_USER)
            return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
        const auto id = static_cast<unsigned>(wParam);
        requests.push_back(id);
        auto* bag = reinterpret_cast<veltro::CommandParameter*>(lParam);
        // The tab number is copied out at once, because the bag belongs to the sender and may be
        // gone when the test looks.
        if (id == 28676 && bag)
            menuTabs.push_back(*veltro::getFirstParameter<unsigned>(bag, "TabType"));
        auto* target = dynamic_cast<veltro::ControllerManager*>(
            brisco::CoreMain::getManager({fwtest::PRODUCT, veltro::ControllerManager::MANAGER_ID}));
        // The request is passed on as a command, and the controllers' answer becomes the result of
        // the message. Without a controller manager the answer is 0, which tells the sender that
        // nobody took the request.
        const LRESULT answer = target ? target->OnCmdMsg(id, CODE_COMMAND, bag, nullptr) : 0;
        if (result)
            *result = answer;
        return TRUE;
    }

    std::vector<unsigned> requests;
    // Holds the TabType values of the context menu requests (28676), in the order they came.
    std::vector<unsigned> menuTabs;
};

// The search tabs' places among the bar's children.
class QuietResultObserver : public veltro::Observer {
public:
    // Accepts the initial update but handles no notification, so it only fills a position in the
    // list of tabs.
    bool initUpdate() override { return true; }
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 11; }
};

// Creates no filter; it is the partner the placeholder observer needs to be attached to.
class QuietResultSubject : public veltro::Subject {
public:
    QuietResultSubject() : Subject(fwtest::PRODUCT) {}
    veltro::SubjectFilter* createFilter() override { return nullptr; }
};

// The main frame with the result bar docked at the bottom, hidden, and its four
// pages; of the tab observers the check tab's and the log's are real ones here.
class ResultBarTest : public fwtest::KernelFixture {
protected:
    // Builds everything in dependency order: managers, frame, docked bar, result subject with its
    // observer, the tab subjects, and last the pages, which are handed over by notification once
    // the observers can receive them.
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
        controllers = install<veltro::ControllerManager>();
        windows = install<regtest::FixtureWindowManager>();
        // Not deleted by the fixture, in contrast to the bar created below, which TearDown deletes
        // itself.
        frame = new RecordingFrame;
        ASSERT_TRUE(frame->Create(nullptr, "Pelna", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, 600}));
        app.m_pMainWnd = frame;
        frame->EnableDocking(CBRS_ALIGN_ANY);
        bar = new veltro::DlgBar;
        ASSERT_TRUE(bar->Create(frame, new veltro::TabDialog, "結果表示", veltro::TabDialog::TEMPLATE, 0x40008200, TRUE));
        bar->EnableDocking(CBRS_ALIGN_ANY);
        // Docking works only after EnableDocking has been called on both the frame and the bar.
        frame->DockControlBar(bar, AFX_IDW_DOCKBAR_BOTTOM);
        // The bar starts hidden so that a test can tell whether a notification made it appear.
        frame->ShowControlBar(bar, FALSE, FALSE);
        frame->ShowWindow(SW_SHOW);

        observer = new veltro::ResultObserver;
        observer->setTargetWindow(bar);
        subject = new veltro::ResultSubject(fwtest::PRODUCT);
        subject->attachObserver(observer);
        changes->appendSubject(subject);
        windows->bar = observer;

        // Two placeholders take positions 0 and 1. The check tab's observer then lands at 2 and
        // the log's at 3, the same indexes as their pages below.
        for (int tab = 0; tab < 2; ++tab) {
            auto* quiet = new QuietResultSubject;
            auto* placeholder = new QuietResultObserver;
            quiet->attachObserver(placeholder);
            observer->append(placeholder);
            subject->append(quiet);
        }
        checks = new veltro::DataCheckResultSubject(fwtest::PRODUCT);
        check = new veltro::DataCheckResultObserver;
        checks->attachObserver(check);
        observer->append(check);
        subject->append(checks);
        // The subject is initialised after its observer is attached and both are in the tree, so
        // the observer is already in place when the initial update runs.
        ASSERT_TRUE(checks->initUpdate());
        logs = new veltro::LogOutputSubject(fwtest::PRODUCT);
        log = new veltro::LogOutputObserver;
        logs->attachObserver(log);
        observer->append(log);
        subject->append(logs);
        ASSERT_TRUE(logs->initUpdate());
        // The pages are created as children of the frame; adding them as tabs makes the tab
        // control their parent, as the first test checks.
        for (int tab = 0; tab < 4; ++tab) {
            pages[tab] = new veltro::FindResultWnd;
            ASSERT_TRUE(pages[tab]->Create(nullptr, "", veltro::FindResultWnd::CREATE_STYLE, CRect(0, 0, 400, 100),
                                           frame, static_cast<UINT>(100 + tab)));
        }
        // These two observers fill and read the lists of their target pages, so the targets must
        // be set before the first notification that concerns them.
        check->setTargetWindow(pages[2]);
        log->setTargetWindow(pages[3]);
        for (int tab = 0; tab < 4; ++tab)
            notify(ADD_RESULT_TAB, [&](veltro::CommandParameter& bag) {
                bag.setParameter("TabName", new std::string(TAB_NAMES[tab]), nullptr);
                // The page is passed with keepWindow as its delete function, because it has to
                // outlive the bag, while the name is a fresh string made for this bag.
                bag.setParameter("TabWindow", pages[tab], &keepWindow);
            });
        frame->RecalcLayout();
        settle();
    }

    // Undoes the setup from the outside in: the subject goes first so that nothing more is
    // notified, then the pages while their tab control still exists, then the frame and the bar.
    // The main window pointer is cleared before the last events run, since the frame is gone by
    // then.
    void TearDown() override
    {
        changes->removeSubject(subject);
        if (bar->getDlg())
            tabs().DeleteAllPage();
        frame->DestroyWindow();
        delete bar;
        app.m_pMainWnd = nullptr;
        settle();
        KernelFixture::TearDown();
    }

    // Claims the TabWindow entry without freeing it, so the bag's end leaves the page alive.
    static bool keepWindow(std::string key, void*) { return key == "TabWindow"; }

    // Fills a bag and sends it through the change manager. The bag lives on the stack, so what it
    // carries must be used or taken over before change returns.
    template <typename Fill>
    void notify(unsigned id, Fill fill)
    {
        veltro::CommandParameter bag({fwtest::PRODUCT, id, 0});
        fill(bag);
        changes->change(&bag);
    }
    void notify(unsigned id)
    {
        notify(id, [](veltro::CommandParameter&) {});
    }

    // The cast holds because SetUp creates the bar with a TabDialog as its dialog.
    veltro::CTabSheet& tabs() { return static_cast<veltro::TabDialog*>(bar->getDlg())->getTabCtrl(); }
    // Reads the bar's own style bit, so the answer does not depend on whether the parent windows
    // are visible.
    bool barShown() const { return (bar->GetStyle() & WS_VISIBLE) != 0; }
    // Asks as the framework does before it shows a menu: the code -1 marks an update request, and
    // the CCmdUI passed with it receives the answer.
    bool enabled(unsigned id)
    {
        CCmdUI state;
        state.m_nID = id;
        controllers->OnCmdMsg(id, -1, &state, nullptr);
        return state.enabled();
    }
    // The fourth and fifth texts are fixed so that the CSV tests would show them if they were
    // written out. settle runs before the test looks at the rows.
    void sendLog(unsigned kind, const std::string& title, const std::string& content, const std::string& remarks)
    {
        veltro::sendLogOutputItem(LogOutputItem{kind, title, content, remarks, "四", "五"});
        settle();
    }
    // Joins the first cells of a log row with "|", so an empty cell still shows as two separators
    // in a row.
    std::string row(int index, int columns)
    {
        std::string text;
        for (int column = 0; column < columns; ++column)
            text += std::string(column ? "|" : "") + pages[3]->GetListCtrl().GetItemText(index, column).GetString();
        return text;
    }

    // As a member it is set up before SetUp creates the first window and outlives TearDown, so the
    // framework's resources are available for the whole life of the windows.
    pelna::ResourceModuleScope resources{veltro::frameworkModule()};
    CWinApp app;
    RecordingFrame* frame = nullptr;
    veltro::DlgBar* bar = nullptr;
    veltro::ControllerManager* controllers = nullptr;
    regtest::FixtureWindowManager* windows = nullptr;
    veltro::ResultObserver* observer = nullptr;
    veltro::ResultSubject* subject = nullptr;
    veltro::LogOutputSubject* logs = nullptr;
    veltro::LogOutputObserver* log = nullptr;
    veltro::DataCheckResultSubject* checks = nullptr;
    veltro::DataCheckResultObserver* check = nullptr;
    veltro::FindResultWnd* pages[4] = {};
};

TEST_F(ResultBarTest, theFourPagesAreTabsInOrderWithTheFirstSelectedAndTheCheckAndLogSetUp)
{
    ASSERT_EQ(tabs().GetItemCount(), 4);
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(tabs().GetPageWnd(tab), pages[tab]);
        EXPECT_EQ(pages[tab]->GetParent(), &tabs());
    }
    // The first page stays selected although three more were added after it.
    EXPECT_EQ(tabs().GetCurSel(), 0);
    EXPECT_EQ(observer->getActiveWnd(), pages[0]);
    EXPECT_EQ(pages[3]->getSelectedTab(), 0);
    // GetColumn serves as a test for existence. The log page has a column 3 and the check page a
    // column 6, set up by their observers; page 0 has none, because its observer is a placeholder.
    LVCOLUMN column{};
    EXPECT_TRUE(pages[3]->GetListCtrl().GetColumn(3, &column));
    EXPECT_EQ(pages[3]->GetListCtrl().GetColumnWidth(1), 280);
    EXPECT_FALSE(pages[0]->GetListCtrl().GetColumn(0, &column));
    EXPECT_TRUE(pages[2]->GetListCtrl().GetColumn(6, &column));
    EXPECT_FALSE(barShown());
}

TEST_F(ResultBarTest, theCheckTabServesSaveCopyAndClearOnlyWhileItIsSelected)
{
    notify(32793, [](veltro::CommandParameter& bag) {
        auto* heading = new brisco::CheckResult;
        heading->kind = "データチェックの終了";
        bag.setParameter("CheckResult", heading, veltro::CommandParameter::defaultDeleteFunc);
    });
    ASSERT_EQ(pages[2]->GetListCtrl().GetItemCount(), 1);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(observer->getActiveWnd(), pages[2]) << "a finding brings the check tab to the front";
    // The update request must be both taken (return value) and answered with enabled, for save,
    // copy and clear alike.
    for (unsigned id : {32849u, 32850u, 32851u}) {
        CCmdUI state;
        state.m_nID = id;
        EXPECT_TRUE(controllers->OnCmdMsg(id, -1, &state, nullptr)) << id;
        EXPECT_TRUE(state.enabled()) << id;
    }
    // With the log page in front, the check tab's controller no longer takes the update request,
    // so the call returns FALSE.
    observer->setActivePage(pages[3]);
    CCmdUI state;
    state.m_nID = 32849;
    EXPECT_FALSE(controllers->OnCmdMsg(32849, -1, &state, nullptr)) << "the log tab's controller decides then";
    controllers->OnCmdMsg(32851, CODE_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pages[2]->GetListCtrl().GetItemCount(), 1) << "clear without keys leaves a tab that is not selected";
    observer->setActivePage(pages[2]);
    controllers->OnCmdMsg(32851, CODE_COMMAND, nullptr, nullptr);
    // Clearing empties the list on the page and the objects kept by the subject together.
    EXPECT_EQ(pages[2]->GetListCtrl().GetItemCount(), 0);
    EXPECT_TRUE(checks->getObjects().empty());
}

// A notification that carries no finding or log entry adds no row: the
// subject's last one belongs to a row already shown.
TEST_F(ResultBarTest, aNotificationWithoutItsEntryAddsNoRow)
{
    notify(32793, [](veltro::CommandParameter& bag) {
        auto* heading = new brisco::CheckResult;
        heading->kind = "見出し";
        bag.setParameter("CheckResult", heading, veltro::CommandParameter::defaultDeleteFunc);
    });
    sendLog(2, "登録", "一件目", "");
    struct Case {
        unsigned id;
        int page;
        const char* firstCell;
    };
    // The first two notifications concern the check page and the third the log page. The first
    // cell tells that the row is still the old one: empty for the heading, "情報" for the log entry
    // of kind 2.
    const Case cases[] = {{32793, 2, ""}, {32848, 2, ""}, {32837, 3, "情報"}};
    for (const Case& c : cases) {
        notify(c.id);
        CListCtrl& rows = pages[c.page]->GetListCtrl();
        ASSERT_EQ(rows.GetItemCount(), 1) << c.id;
        EXPECT_STREQ(rows.GetItemText(0, 0).GetString(), c.firstCell) << c.id;
    }
    // The subjects must not have stored an entry either, otherwise rows and objects would no
    // longer match one to one.
    EXPECT_EQ(checks->getObjects().size(), 1u);
    EXPECT_EQ(logs->getObjects().size(), 1u);
    EXPECT_EQ(log->makeCSVData(","), "登録,一件目,\n");
}

TEST_F(ResultBarTest, theViewMenusToggleShowsAndHidesTheBar)
{
    notify(24783);
    EXPECT_TRUE(barShown());
    notify(24783);
    EXPECT_FALSE(barShown());
}

TEST_F(ResultBarTest, aLogEntryAddsARowShowsTheBarAndBringsTheLogToTheFront)
{
    // With no row in the log there is nothing to save, so the command is disabled until the first
    // entry arrives.
    EXPECT_FALSE(enabled(32838));
    sendLog(1, "登録", "重複しています", "REPORT01.PDF");
    ASSERT_EQ(pages[3]->GetListCtrl().GetItemCount(), 1);
    // Kind 1 shows as "警告", and kind 0, checked further down, as "エラー".
    EXPECT_EQ(row(0, 4), "警告|登録|重複しています|REPORT01.PDF");
    EXPECT_EQ(pages[3]->GetListCtrl().GetItemData(0), 0u);
    EXPECT_TRUE(barShown());
    EXPECT_EQ(tabs().GetCurSel(), 3);
    EXPECT_EQ(observer->getActiveWnd(), pages[3]);
    sendLog(0, "二件目", "", "");
    // The second entry stands at index 1, so the log grows downwards, while addResult puts new
    // rows on top.
    EXPECT_EQ(row(1, 1), "エラー");
    for (unsigned id : {32838u, 32839u, 32840u})
        EXPECT_TRUE(enabled(id)) << id;
}

// A log entry's texts show whole: a column widens where its text does not fit, and keeps its
// width where the texts fit.
TEST_F(ResultBarTest, aLogEntrysTextsShowWhole)
{
    CListCtrl& list = pages[3]->GetListCtrl();
    // The widths before any entry are kept for comparison with those after two entries.
    std::vector<int> given;
    for (int column = 0; column < 4; ++column)
        given.push_back(list.GetColumnWidth(column));
    sendLog(1, "報告書ファイルの登録", "同じ名前のファイルが既に登録されています。別の名前を付けてください。",
            "/home/user/納品/REPORT/REPORT01.PDF");
    // A short entry after the long one must not shrink the widened column again.
    sendLog(1, "短", "", "");
    EXPECT_EQ(regtest::cutCells(list), std::vector<std::string>{});
    EXPECT_EQ(list.GetColumnWidth(0), given[0]) << "the kind \"警告\" fits its column";
    EXPECT_GT(list.GetColumnWidth(2), given[2]) << "the long content does not";
}

TEST_F(ResultBarTest, theCsvKeepsEverySeparatorAndLeavesOutKindAndTheLastTwoTexts)
{
    sendLog(1, "題", "", "備考");
    sendLog(2, "a,b", "改\n行", "");
    // A record is title, content and remarks with a separator between them, even when a text is
    // empty: "題", "" and "備考" give "題,,備考". Texts are written as they are, so the comma in "a,b"
    // and the line break in "改\n行" appear without quotes.
    EXPECT_EQ(log->makeCSVData(","), "題,,備考\na,b,改\n行,\n");
    EXPECT_EQ(log->makeCSVData("\t"), "題\t\t備考\na,b\t改\n行\t\n");
}

TEST_F(ResultBarTest, savingWritesShiftJisWithCrLfAndAClearedLogSavesNothing)
{
    const std::filesystem::path path = masterPath() / "ログ.csv";
    // The driver acts on the file dialog the save command opens: it selects the path and closes
    // the dialog with the given answer. It must exist before the command runs, because the command
    // returns only after the dialog is closed.
    auto saveTo = [&](const std::string& chosen, int answer) {
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            static_cast<CFileDialog&>(shown).selectPath(chosen.c_str());
            shown.EndDialog(answer);
        });
        return veltro::inProcessCommandWithParameter(32838, new veltro::CommandParameter({fwtest::PRODUCT, 32838, 0}));
    };
    // Reads in binary mode, so that the encoded bytes and the CR LF line end are compared
    // unchanged.
    auto contents = [&] {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    sendLog(0, "登録", "失敗", "");
    // A cancelled dialog must not create the file, even though a path was selected in it.
    saveTo(path.string(), IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(path));
    saveTo(path.string(), IDOK);
    // "登録" and "失敗" take two Shift-JIS bytes per character. The comma after them stands before the
    // empty remarks, and the record's "\n" has become "\r\n".
    EXPECT_EQ(contents(), "\x93\x6f\x98\x5e,\x8e\xb8\x94\x73,\r\n");
    controllers->OnCmdMsg(32840, CODE_COMMAND, nullptr, nullptr);
    EXPECT_EQ(pages[3]->GetListCtrl().GetItemCount(), 0);
    EXPECT_FALSE(enabled(32838));
    // The command is run directly although it is now disabled. The row saved before must be gone
    // from the path; contents also gives an empty text when the file does not exist.
    saveTo(path.string(), IDOK);
    EXPECT_EQ(contents(), "");
}

TEST_F(ResultBarTest, rowsGoOnTopAndARowKeepsItsFirstRepeatInformation)
{
    veltro::FindResultWnd& list = *pages[1];
    list.addResult("一", "a", 1);
    list.addResult("二", "b", 2);
    // Each result is inserted at row 0, so the second one is on top and the first, with its data
    // 1, has moved to row 1.
    EXPECT_STREQ(list.GetListCtrl().GetItemText(0, 0), "二");
    EXPECT_EQ(list.GetListCtrl().GetItemData(1), 1u);
    list.setRepeatInfo(0, 2, "親", 5);
    // Row 0 already has its information, so this call changes nothing and the values 2 and "親"
    // remain.
    list.setRepeatInfo(0, 9, "別", 9);
    EXPECT_EQ(list.getRepeatInfo(0).repeatCount, 2u);
    EXPECT_EQ(list.getRepeatInfo(0).repeatParent, "親");
    EXPECT_EQ(list.getRepeatInfo(1).repeatParent, "");
    EXPECT_TRUE(list.isData());
    list.clearResult();
    EXPECT_FALSE(list.isData());
    // Clearing also drops the repeat information: asking for row 0 of the empty list gives the
    // default values.
    EXPECT_EQ(list.getRepeatInfo(0).repeatCount, 0u);
}

TEST_F(ResultBarTest, aDoubleClickShowsTheFileOnlyWhenTheRowNamesAnObjectAndBothColumnsAreSet)
{
    struct Case {
        DWORD_PTR data;
        int elementCol;
        int dataCol;
        std::vector<unsigned> sent;
    };
    // The first case has everything and sends three requests in a fixed order. The others each
    // lack one condition: row data 0 names no object, and -1 means that a column is not set.
    const Case cases[] = {
        {7, 3, 0, {32864, 24780, 32865}},
        {0, 3, 0, {}},
        {7, -1, 0, {}},
        {7, 3, -1, {}},
    };
    veltro::FindResultWnd& list = *pages[0];
    for (const Case& c : cases) {
        list.clearResult();
        list.setElementCol(c.elementCol);
        list.setDataCol(c.dataCol);
        list.addResult("REPORT01.PDF", "/tmp/a.pdf", c.data);
        // Clearing here leaves just the requests caused by the click below, not those from filling
        // the list.
        frame->requests.clear();
        NMITEMACTIVATE click{};
        click.hdr.hwndFrom = list.m_hWnd;
        click.hdr.code = static_cast<UINT>(NM_DBLCLK);
        click.iItem = 0;
        LRESULT result = 0;
        // The notification is handed straight to the list, as its parent would reflect it. It
        // counts as handled in all four cases, also when no request is sent.
        EXPECT_TRUE(list.OnChildNotify(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&click), &result));
        EXPECT_EQ(frame->requests, c.sent) << c.data << " " << c.elementCol << " " << c.dataCol;
    }
}

TEST_F(ResultBarTest, theContextMenuAsksForTheMenuOfTheSelectedTab)
{
    for (int tab : {0, 3}) {
        // OnInitialUpdate is called by hand, since the pages were created here without a view
        // framework that would do it.
        pages[tab]->OnInitialUpdate();
        observer->setActivePage(pages[tab]);
        frame->menuTabs.clear();
        // The page answers with a request for menu 28676, whose TabType the frame records; it has
        // to equal the index of the selected tab.
        pages[tab]->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pages[tab]->m_hWnd), 0);
        EXPECT_EQ(frame->menuTabs, std::vector<unsigned>{static_cast<unsigned>(tab)});
    }
}

}  // namespace
