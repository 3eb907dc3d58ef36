// The check-result tab and its controller over the registration fixture: the
// data check from the menu, the findings as rows, the CSV text and file, and
// the clear rule.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QObject>
#include <QTreeWidget>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "framework/commands/datacheckresultsubject.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/panes/datacheckresultobserver.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/progressdlg.h"
#include "framework/tests/progresswait.h"
#include "framework/tests/testids.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/resource.h"
#include "registrationfixture.h"

using namespace regtest;

namespace {

using frameworktest::CODE_COMMAND;  // WM_COMMAND

// Stands for a shown project in the update rules: the check takes the root.
class ShownTree : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 1; }
};

// The parts of a check result that differ between the tests; send() adds the repeat information
// itself. A target of 0 means a finding about no object, such as a heading. The row shows the
// members in another order: kind, item, message, mark.
struct Finding {
    unsigned target;
    const char* kind;
    const char* message;
    const char* item;
    const char* mark;
};

// Adds the check-result tab to the registration fixture. A finding sent to the main window travels
// as a notification to the subject, which keeps it, and to the observer, which writes it as a row
// of the page's list. The tests compare these two ends: getObjects() for what is kept and row()
// for what is shown.
class DataCheckResultTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A fatal failure in the base only leaves the base's own SetUp, so without this check the
        // code below would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        page = new veltro::FindResultWnd;
        ASSERT_TRUE(page->Create(nullptr, "", veltro::FindResultWnd::CREATE_STYLE, CRect(0, 0, 600, 120), frame, 100));
        // The change manager owns the subject, the subject its observer.
        subject = new veltro::DataCheckResultSubject(PRODUCT);
        // The filter is what collects the findings, so it has to be in place before the first
        // notification.
        subject->setFilter(subject->createFilter());
        tab = new veltro::DataCheckResultObserver;
        subject->attachObserver(tab);
        tab->setTargetWindow(page);
        brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID)->appendSubject(subject);
        ASSERT_TRUE(subject->initUpdate());
        veltro::CommandParameter added({PRODUCT, 32786, 0});
        added.setParameter("TabName", new std::string("チェック結果"), nullptr);
        added.setParameter("TabWindow", page, &keepWindow);
        changes()->change(&added);
    }

    // The subject is still null when SetUp gave up early, and then there is nothing to remove.
    void TearDown() override
    {
        // The tab's controllers go with it, before the controller manager.
        if (subject)
            changes()->removeSubject(subject);
        RegistrationFixture::TearDown();
    }

    // The delete function that goes with the page: it answers true for the window's key and frees
    // nothing, because the page has to live on after the bag that carries it.
    static bool keepWindow(std::string key, void*) { return key == "TabWindow"; }
    veltro::ChangeManager* changes()
    {
        return brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID);
    }
    veltro::ControllerManager* controllers()
    {
        return brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    }
    // As a rule module's checker sends it to the main window.
    void send(const Finding& f)
    {
        // The bag is not freed here; it goes to the main window in the message's last parameter.
        // SendMessage returns only when the message has been handled, so a test can read the rows
        // right after the call.
        auto* bag = new veltro::CommandParameter({PRODUCT, 32793, 0});
        if (f.target)
            bag->setTarget(new unsigned(f.target));
        auto* result = new brisco::CheckResult;
        result->kind = f.kind;
        result->message = f.message;
        result->item = f.item;
        result->mark = f.mark;
        // Fixed values that the test of the repeat information reads back from the row.
        result->repeatIndex = 2;
        result->repeatParent = "親";
        bag->setParameter("CheckResult", result, veltro::CommandParameter::defaultDeleteFunc);
        ::SendMessage(frameHandle, WM_USER, 32793, reinterpret_cast<LPARAM>(bag));
    }
    // Joins the seven cells with bars, empty ones included, so that the place of each cell can be
    // seen: a heading of kind K alone reads "||K||||".
    std::string row(int index)
    {
        std::string text;
        for (int column = 0; column < 7; ++column)
            text += std::string(column ? "|" : "") + page->GetListCtrl().GetItemText(index, column).GetString();
        return text;
    }
    int rows() { return page->GetListCtrl().GetItemCount(); }
    // Asks for the state of a command without running it: the code -1 with a CCmdUI is MFC's
    // update request. The optional result tells whether some handler answered at all, which the
    // enabled state alone does not show.
    bool enabled(unsigned id, int* handled = nullptr)
    {
        CCmdUI state;
        state.m_nID = id;
        const BOOL answer = controllers()->OnCmdMsg(id, -1, &state, nullptr);
        if (handled)
            *handled = answer;
        return state.enabled();
    }
    // Sends the clear command with just the parameters asked for; with false and 0 the bag is
    // empty, which is a case of its own in the clear rule.
    void clear(bool all, unsigned observerType)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32851, 0});
        if (all)
            bag->setParameter("ResultAllClear", new bool(true), nullptr);
        if (observerType)
            bag->setParameter("ObserverType", new unsigned(observerType), nullptr);
        controllers()->OnCmdMsg(32851, CODE_COMMAND, bag, nullptr);
    }

    std::string checkFromTheMenu(int& dialogs);

    // These pointers own nothing, and they stay null until SetUp has made the objects.
    veltro::FindResultWnd* page = nullptr;
    veltro::DataCheckResultSubject* subject = nullptr;
    veltro::DataCheckResultObserver* tab = nullptr;
    ShownTree tree;
};

TEST_F(DataCheckResultTest, theTabHasItsSevenColumnsAndTheElementColumn)
{
    const char* const captions[] = {"対象", "ファイル名", "チェック内容", "項目名", "結果", "評価", "確認"};
    const int widths[] = {100, 100, 100, 100, 200, 50, 50};
    for (int column = 0; column < 7; ++column) {
        char text[64] = {};
        LVCOLUMN info{};
        // GetColumn fills only what the mask names, and copies the caption into the caller's
        // buffer.
        info.mask = LVCF_TEXT;
        info.pszText = text;
        info.cchTextMax = sizeof text;
        ASSERT_TRUE(page->GetListCtrl().GetColumn(column, &info)) << column;
        EXPECT_STREQ(text, captions[column]);
        EXPECT_EQ(page->GetListCtrl().GetColumnWidth(column), widths[column]);
    }
    EXPECT_EQ(page->getElementCol(), 3);
    // One past the last visible column, whose index is 6.
    EXPECT_EQ(page->getDataCol(), 7);
}

// A finding's texts show whole: a column widens where its text does not fit and keeps its width
// where the text fits, and a shorter finding after it narrows nothing.
TEST_F(DataCheckResultTest, aColumnMakesRoomForAFindingsTextWhereItDoesNotFit)
{
    // The widths the columns start with, the same as in the test above.
    const int widths[] = {100, 100, 100, 100, 200, 50, 50};
    // The first finding is too long in its kind and message, the second in its item, and the third
    // is short everywhere, so it would show a column that shrinks again.
    const Finding findings[] = {
        {0, "業務管理ファイルのチェック", "業務管理ファイルをチェックしています。しばらくお待ちください。", "", ""},
        {0, "入力必須", "値がありません。", "報告書ファイル作成ソフトウェア名", "×"},
        {0, "形式", "短い", "名", "△"},
    };
    for (const Finding& finding : findings)
        send(finding);
    ASSERT_EQ(rows(), 3);
    CListCtrl& list = page->GetListCtrl();
    auto* view = qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(list.m_hWnd));
    ASSERT_NE(view, nullptr);
    const QFontMetrics font = view->fontMetrics();
    for (int column = 0; column < 7; ++column) {
        int widest = 0;
        for (int index = 0; index < rows(); ++index)
            widest = std::max(widest, font.horizontalAdvance(QString::fromUtf8(list.GetItemText(index, column).GetString())));
        // The width has to be greater than the text, not equal to it: cutCells counts a column
        // exactly as wide as its text as one that cuts it.
        if (widest > widths[column])
            EXPECT_GT(list.GetColumnWidth(column), widest) << "column " << column << " shows its longest text whole";
        else
            EXPECT_EQ(list.GetColumnWidth(column), widths[column]) << "column " << column << " keeps its width";
    }
    // The loop takes its expectation from the font, so it would also pass if every text fitted.
    // These three checks make sure that columns really had to widen.
    EXPECT_GT(list.GetColumnWidth(2), widths[2]) << "the heading's check content is longer than the column";
    EXPECT_GT(list.GetColumnWidth(3), widths[3]) << "so is the long item name";
    EXPECT_GT(list.GetColumnWidth(4), widths[4]) << "and the long result";
}

TEST_F(DataCheckResultTest, anObjectsNameIsLeftOutWhenItIsItsTypeNameInAnyCase)
{
    brisco::IPelna* file = lastRegistered(2001);
    ASSERT_NE(file, nullptr);
    const std::string type = tab->getTypeName(2001);
    // The cases below rely on this: the name is left out because it equals the type name, not
    // because it is missing.
    ASSERT_EQ(file->getName(), type) << "the management file is named after its type";
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {{"REPORT.XML", ""}, {"report.xml", ""}, {"REPORT01.XML", "REPORT01.XML"}};
    for (const Case& c : cases) {
        // getName() gives a reference, so the assignment renames the registered object itself.
        file->getName() = c.name;
        send({file->getID(), "入力必須", "値がありません。", "発注者名", "×"});
        // Rows are added at the end and none are cleared between the cases, so the newest is the
        // last one.
        EXPECT_EQ(row(rows() - 1), type + "|" + c.shown + "|入力必須|発注者名|値がありません。|×|") << c.name;
    }
}

TEST_F(DataCheckResultTest, findingsBecomeRowsAndTheCsvLeavesOutEveryEmptyCell)
{
    brisco::IPelna* file = lastRegistered(2001);
    ASSERT_NE(file, nullptr);
    // A name unlike the type's, so that the second cell is filled.
    file->getName() = "発注.XML";
    const std::string type = tab->getTypeName(2001);
    send({file->getID(), "入力必須", "値がありません。", "発注者名", "×"});
    send({file->getID(), "形式", "違います。", "", "△"});
    send({0, "見出し", "", "", ""});
    send({999999, "不明", "対象がありません。", "", "×"});
    ASSERT_EQ(rows(), 3) << "an unknown object adds no row";
    EXPECT_EQ(subject->getObjects().size(), 4u) << "but its finding is kept";
    EXPECT_EQ(row(2), "||見出し||||");
    // Each row carries the ID of its object as item data, and a heading, which has no object,
    // carries 0.
    EXPECT_EQ(page->GetListCtrl().GetItemData(0), file->getID());
    EXPECT_EQ(page->GetListCtrl().GetItemData(2), 0u);
    EXPECT_EQ(page->getRepeatInfo(0).repeatCount, 2u);
    EXPECT_EQ(page->getRepeatInfo(0).repeatParent, "親");
    EXPECT_EQ(page->getRepeatInfo(2).repeatParent, "") << "a heading row records no repeat information";
    // Empty cells are dropped together with their separator, so later cells move to the left: the
    // second row has no item, and its message follows the kind directly. The heading still begins
    // with a separator, because each filled cell after the first column brings one in front of it.
    EXPECT_EQ(tab->makeCSVData(","), type + ",発注.XML,入力必須,発注者名,値がありません。,×\n" + type +
                                         ",発注.XML,形式,違います。,△\n,見出し\n");
    EXPECT_EQ(tab->makeCSVData("\t"), type + "\t発注.XML\t入力必須\t発注者名\t値がありません。\t×\n" + type +
                                          "\t発注.XML\t形式\t違います。\t△\n\t見出し\n");
}

// The numbers of rows the list held when its rows were painted.
class RowPaints : public QObject {
public:
    // Watches the widget that paints the rows for as long as this object lives. The destructor
    // takes the filter off again, or the widget would keep a filter that belongs to a finished
    // case.
    RowPaints(QWidget* rows, CListCtrl& list) : m_rows(rows), m_list(list) { rows->installEventFilter(this); }
    ~RowPaints() override { m_rows->removeEventFilter(this); }

    // The set holds the different numbers of rows and the counter holds all paints, so equal sizes
    // mean that no number of rows was painted twice.
    std::set<int> painted;
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted.insert(m_list.GetItemCount());
            ++count;
        }
        // False lets the event go on to the widget, so watching does not stop the painting.
        return false;
    }

private:
    QWidget* m_rows;
    CListCtrl& m_list;
};

TEST_F(DataCheckResultTest, pastItsPageTheListIsPaintedOnceAPageOfFindingsAndAtTheChecksEnd)
{
    // A hidden widget gets no paint events, so the frame has to be shown first.
    frame->ShowWindow(SW_SHOW);
    CListCtrl& list = page->GetListCtrl();
    auto* view = qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(list.m_hWnd));
    ASSERT_NE(view, nullptr);
    // The page size is read with one row in the list and the events run, so that it comes from a
    // list already laid out. That row is cleared again before the cases start.
    send({0, "見出し", "", "", ""});
    QCoreApplication::processEvents();
    const int perPage = list.GetCountPerPage();
    ASSERT_GT(perPage, 1) << "the list shows a page of rows";
    clear(true, 0);
    QCoreApplication::processEvents();
    struct Case {
        const char* what;
        int findings;
        bool ended;
        // The numbers of rows at which the list is painted while the findings come in.
        std::set<int> painted;
    };
    const int p = perPage;
    // With ten rows to a page, 30 findings and the end row paint at 20, 30 and 31 rows: the first
    // page paints nothing at once, each further full page does, and so does the end row. With 25
    // findings the paints come at 20 and 26, or at 20 alone when no end row follows. If the end
    // row is the tenth, everything still fits the page and nothing is painted at once.
    const Case cases[] = {
        {"the end row on the page", p - 1, true, {}},
        {"the end row past the page", p, true, {p + 1}},
        {"three pages and the end row", 3 * p, true, {2 * p, 3 * p, 3 * p + 1}},
        {"two pages and a half, the end row last", 2 * p + p / 2, true, {2 * p, 2 * p + p / 2 + 1}},
        {"two pages and a half without an end", 2 * p + p / 2, false, {2 * p}},
    };
    for (const Case& c : cases) {
        clear(true, 0);
        // Paints still waiting from the clear must be done before the watcher starts, or they
        // would count for this case.
        QCoreApplication::processEvents();
        // The event loop does not turn while the findings come in: each paint is one at once.
        RowPaints paints(view->viewport(), list);
        for (int index = 0; index < c.findings; ++index)
            send({0, "形式", "違います。", "", "△"});
        if (c.ended)
            send({0, veltro::DataCheckResultSubject::END_KIND, "エラーは検出されませんでした。", "", ""});
        const int total = c.findings + (c.ended ? 1 : 0);
        ASSERT_EQ(rows(), total) << c.what << ": every finding is a row at once";
        EXPECT_EQ(paints.painted, c.painted) << c.what;
        EXPECT_EQ(paints.count, static_cast<int>(c.painted.size())) << c.what << ": each paint at once paints the rows once";
        // With 31 rows and ten to a page the top index is 21, so the last row stands at the
        // bottom. A list that fits its page has nothing to scroll.
        if (total > p) {
            EXPECT_EQ(list.GetTopIndex(), total - p) << c.what << ": the page follows the last row";
        }
        QCoreApplication::processEvents();
        // Reading the last element of an empty set is undefined, so an empty one ends the test
        // here.
        ASSERT_FALSE(paints.painted.empty()) << c.what;
        // The set is sorted, so its last element is the largest number of rows painted.
        EXPECT_EQ(*paints.painted.rbegin(), total) << c.what << ": the event loop paints the last rows";
    }
}

TEST_F(DataCheckResultTest, theEndOfAnElementCheckAddsNoRow)
{
    // The second round adds a heading first, so the notification is seen both on an empty list and
    // on one whose row has to stay.
    for (int existing : {0, 1}) {
        if (existing)
            send({0, "見出し", "", "", ""});
        // This bag has the element mark but no check result, so there is nothing in it to keep or
        // to show.
        auto* bag = new veltro::CommandParameter({PRODUCT, 32848, 0});
        bag->setParameter("CheckElement", new bool(true), nullptr);
        ::SendMessage(frameHandle, WM_USER, 32848, reinterpret_cast<LPARAM>(bag));
        EXPECT_EQ(rows(), existing);
        EXPECT_EQ(subject->getObjects().size(), static_cast<std::size_t>(existing));
    }
}

TEST_F(DataCheckResultTest, savingWithAPathWritesShiftJisCsvWithCellsUnchanged)
{
    const std::filesystem::path path = root / "チェック.csv";
    // The old content has 36 bytes and the new one 13, so a save that did not empty the file first
    // would leave a tail. The stream is a temporary and is closed by the end of the statement.
    std::ofstream(path) << "古い内容がずっと長く続く";
    send({0, "a,b", "改\n行", "", ""});
    auto* bag = new veltro::CommandParameter({PRODUCT, 32849, 0});
    bag->setParameter("Path", new std::string(path.string()), nullptr);
    EXPECT_TRUE(veltro::inProcessCommandWithParameter(32849, bag));
    // Binary mode keeps the line ends as they were written, so the test sees CR and LF themselves.
    std::ifstream file(path, std::ios::binary);
    // The comma in the cell is not quoted, and the line break inside a cell is written as CR LF,
    // just like the end of a row.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), ",a,b,\x89\xfc\r\n\x8d\x73\r\n");
}

// A finding about a name Shift-JIS lacks still saves; the character becomes "?".
TEST_F(DataCheckResultTest, savingKeepsEveryRowWhenACellHoldsACharacterShiftJisLacks)
{
    const std::filesystem::path path = root / "チェック.csv";
    struct Case {
        const char* result;
        std::string expected;
    };
    // One question mark stands for one character, not for one byte: the two Hangul syllables give
    // two, and the emoji, four bytes in UTF-8, gives one. The last case shows that text which
    // Shift-JIS has is converted as usual.
    const Case cases[] = {
        {"한글.pdf", std::string(",\x96\xbc\x91\x4f,??.pdf\r\n")},
        {"😀", std::string(",\x96\xbc\x91\x4f,?\r\n")},
        {"内容", std::string(",\x96\xbc\x91\x4f,\x93\xe0\x97\x65\r\n")},
    };
    for (const Case& c : cases) {
        // Without the old file a save that wrote nothing cannot pass on the content of the case
        // before.
        std::filesystem::remove(path);
        clear(true, 0);
        send({0, "名前", c.result, "", ""});
        auto* bag = new veltro::CommandParameter({PRODUCT, 32849, 0});
        bag->setParameter("Path", new std::string(path.string()), nullptr);
        EXPECT_TRUE(veltro::inProcessCommandWithParameter(32849, bag)) << c.result;
        std::ifstream file(path, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), c.expected) << c.result;
    }
}

// Without a result bar no tab is the selected one.
TEST_F(DataCheckResultTest, clearingFollowsTheRuleOfTheSearchAndCheckTabs)
{
    struct Case {
        bool all;
        unsigned observerType;
        bool clears;
    };
    // A clear without parameters leaves the tab alone; the flag for all results empties it, and so
    // does either of the observer types 8 and 11.
    const Case cases[] = {
        {false, 0, false},
        {true, 0, true},
        {false, 8, true},
        {false, 11, true},
    };
    for (const Case& c : cases) {
        // The first case clears nothing, so the second starts with two rows; the checks only ask
        // whether the list is empty.
        send({0, "見出し", "", "", ""});
        clear(c.all, c.observerType);
        EXPECT_EQ(rows() == 0, c.clears) << c.all << " " << c.observerType;
        EXPECT_EQ(subject->getObjects().empty(), c.clears) << c.all << " " << c.observerType;
    }
}

TEST_F(DataCheckResultTest, withoutAProjectTheCheckIsDisabledAndSaveIsLeftToTheSelectedTab)
{
    EXPECT_FALSE(enabled(24877));
    windows->tree = &tree;
    EXPECT_TRUE(enabled(24877));
    EXPECT_FALSE(enabled(32854)) << "no check is running";
    // Starts at a value the handler's answer is not expected to have, so that the 0 below is known
    // to come from the call.
    int handled = -1;
    enabled(32849, &handled);
    EXPECT_EQ(handled, 0) << "without the result bar the tab is not the active one";
}

// Runs the check from the menu with the root preselected: dialog 126 is
// confirmed, the progress dialog closed once the worker is done; answers the
// caption of the first dialog and counts the dialogs shown.
std::string DataCheckResultTest::checkFromTheMenu(int& dialogs)
{
    // The check command is enabled only while a project tree is set.
    windows->tree = &tree;
    // The worker waits for the main window to show.
    frame->ShowWindow(SW_SHOW);
    dialogs = 0;
    std::string caption;
    // The driver answers the dialogs in place of a user while the command runs. The first one is
    // the question what to check, and any later one has to be the progress dialog.
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        if (++dialogs == 1) {
            CString text;
            dialog.GetWindowText(text);
            caption = static_cast<const char*>(text);
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            return;
        }
        auto* progress = dynamic_cast<veltro::ProgressDlg*>(&dialog);
        ASSERT_NE(progress, nullptr);
        // The worker's end is a message on this thread's queue as well.
        EXPECT_TRUE(pelnatest::workerReportedItsEnd(*progress));
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(controllers()->OnCmdMsg(24877, CODE_COMMAND, nullptr, nullptr));
    // The end row is posted by the worker.
    EXPECT_TRUE(pelnatest::arrivedOnQueue(
        [&] { return rows() != 0 && row(rows() - 1).find("データチェックの終了") != std::string::npos; },
        "the check's end row"));
    return caption;
}

TEST_F(DataCheckResultTest, theMenuCheckOfTheRootAsksWhatToCheckClearsTheTabAndEndsWithTheEndRow)
{
    // A row left from an earlier check, to show that the new check removes it.
    send({0, "前回の結果", "", "", ""});
    int dialogs = 0;
    EXPECT_EQ(checkFromTheMenu(dialogs), "データチェック");
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(rows(), 1) << "the dialog's OK clears the last check's rows";
    EXPECT_EQ(row(0), "||データチェックの終了||エラーは検出されませんでした。||");
    EXPECT_TRUE(enabled(24877)) << "the finished check is released";
}

TEST_F(DataCheckResultTest, aCheckerThatFailsEndsTheCheckWithAnErrorRowAfterWhatItFound)
{
    struct Case {
        const char* failing;
        std::vector<std::string> rows;
    };
    const std::string failed = "||データチェックの終了||データチェック中にエラーが発生したため、チェックを中断しました。|×|";
    // The value "first" makes the check fail before it has found anything, "next" after one
    // finding, which has to stay in front of the error row.
    const Case cases[] = {
        {"first", {failed}},
        {"next", {"||形式||違います。|△|", failed}},
    };
    // The rows need no clearing between the cases, as the OK of the check's dialog does that;
    // otherwise the second case would show three rows instead of two.
    for (const Case& c : cases) {
        ::setenv("FIXTURE_CHECK_THROW", c.failing, 1);
        int dialogs = 0;
        checkFromTheMenu(dialogs);
        ::unsetenv("FIXTURE_CHECK_THROW");
        std::vector<std::string> shown;
        for (int index = 0; index < rows(); ++index)
            shown.push_back(row(index));
        EXPECT_EQ(shown, c.rows) << c.failing;
        // A failed check has to be released like a finished one, or the command would stay
        // disabled.
        EXPECT_TRUE(enabled(24877)) << c.failing;
    }
}

}  // namespace
