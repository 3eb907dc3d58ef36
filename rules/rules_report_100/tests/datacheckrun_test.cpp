// The data check of command 24877 on the data-check worker under the progress
// dialog, with the index and report modules' checkers.

#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QListWidget>

#include "platform/mfc/widgetpeer.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/managerfetch.h"
#include "framework/commands/datacheckresultsubject.h"
#include "framework/commands/xmlupdatereciver.h"
#include "framework/controllers/datacheckcontroller.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/helpers.h"
#include "framework/panes/progressdlg.h"
#include "framework/tests/progresswait.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/controlstyles.h"
#include "platform/win/message.h"
#include "platform/win/scriptedmessagebox.h"
#include "reportfixture.h"

using namespace brisco;
using namespace reporttest;

namespace {

// Starts the check through the command layer as the program does, and reads what the worker
// reported from a result subject or from a recording main window.
class DataCheckRunTest : public ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        // The change manager owns its subjects.
        results = new veltro::DataCheckResultSubject(PRODUCT);
        // The subject gets its filter before it is registered, so it is complete when the first
        // result is announced.
        results->setFilter(results->createFilter());
        fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID)->appendSubject(results);
    }
    // Starts the check for a fixed set of objects. The flag in GeneralBool goes with the ID list
    // and keeps the choice dialog away, so the progress dialog is the first one shown.
    bool check(const std::vector<unsigned>& ids)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24877, 0});
        // The target is the project root; what is checked is decided by the IDs below.
        bag->setTarget(new unsigned(first(0)->getID()));
        bag->setParameter("GeneralBool", new bool(true), nullptr);
        // Repeated calls under one key add values to it, so two IDs give a list of two and an
        // empty vector leaves the key unset.
        for (unsigned id : ids)
            bag->setParameter("ObjectID", new unsigned(id), nullptr);
        return veltro::processCommandWithParameter(24877, bag);
    }
    // 24877 as the menu sends it: the dialog asks what to check.
    bool checkSelected(unsigned target)
    {
        // Without the flag and the IDs only the target is known, and it decides which items of the
        // choice dialog start out checked.
        auto* bag = new veltro::CommandParameter({PRODUCT, 24877, 0});
        bag->setTarget(new unsigned(target));
        return veltro::processCommandWithParameter(24877, bag);
    }
    // The texts of one kind of finding, in the order in which the subject received them.
    std::vector<std::string> messages(const char* kind)
    {
        std::vector<std::string> found;
        for (const CheckResult& result : results->getObjects()) {
            if (result.kind == kind)
                found.push_back(result.message);
        }
        return found;
    }
    // A report whose "報告書名" the element check finds too long: 200 full-width characters, 400
    // bytes where 127 are allowed.
    IPelna* addReportWithATooLongName()
    {
        // A .doc file is used so that the report is no PDF and brings up no settings dialog.
        IPelna* report = addReportFile(sourceFile("a.doc"));
        std::string tooLong;
        for (int i = 0; i < 200; ++i)
            tooLong += "報";
        recordOf(report).setData("報告書名", tooLong);
        return report;
    }
    // Not owned here. It is valid only after SetUp and must not be deleted by a test.
    veltro::DataCheckResultSubject* results = nullptr;
};

// Two modal dialogs overlap here: the PDF settings come up while the callback for the progress
// dialog is still waiting, so the callback is entered a second time.
TEST_F(DataCheckRunTest, theWorkerDeliversTheIndexAndReportFindingsUnderTheProgressDialog)
{
    ASSERT_TRUE(registerFile(writePdf("a.pdf")));
    int progressShown = 0;
    int settingsShown = 0;
    std::string title;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        // The cast tells the two dialogs apart; anything that is not the progress dialog is taken
        // to be the settings.
        auto* progress = dynamic_cast<veltro::ProgressDlg*>(&dialog);
        if (!progress) {
            // The PDF settings, asked for from the worker.
            ++settingsShown;
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            return;
        }
        ++progressShown;
        CString text;
        dialog.GetWindowText(text);
        title = static_cast<const char*>(text);
        // The worker's end is a message on this thread's queue as well.
        EXPECT_TRUE(pelnatest::workerReportedItsEnd(*progress));
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(check({first(1001)->getID(), first(2000)->getID()}));
    EXPECT_EQ(progressShown, 1);
    // The settings are asked for once for the whole run.
    EXPECT_EQ(settingsShown, 1);
    EXPECT_EQ(title, "データチェック中...");

    bool required = false;
    // The words are looked for in both the message and the kind, and one match among all results
    // is enough.
    for (const CheckResult& result : results->getObjects())
        required = required || result.message.find("入力必須") != std::string::npos ||
                   result.kind.find("入力必須") != std::string::npos;
    EXPECT_TRUE(required) << "the empty index items are reported";
    // The three findings of the plain PDF arrive in the order of the options, as in a direct run
    // of the checker.
    EXPECT_EQ(messages("PDF設定"), (std::vector<std::string>{"PDFファイルにしおりが作成されていません。",
                                                           "PDFファイルにサムネールが作成されていません。",
                                                           "初期表示倍率が100%に設定されていません。"}));
}

// Cancel while the worker waits for the PDF settings: the check stops, reports its end,
// and the dialog's OK closes it.
TEST_F(DataCheckRunTest, aCancelledCheckEndsWithTheOkButtonThatClosesItsDialog)
{
    ASSERT_TRUE(registerFile(writePdf("a.pdf")));
    // Catches the message box that the cancel brings up, which would otherwise wait for a user.
    pelna::ScriptedMessageBox boxes;
    veltro::ProgressDlg* shownProgress = nullptr;
    std::string message, button;
    bool done = false;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        auto* progress = dynamic_cast<veltro::ProgressDlg*>(&dialog);
        // The settings can come only while the progress dialog is open, so the pointer must have
        // been set by the outer call of this callback.
        if (!progress) {
            // The PDF settings, asked for from the worker: the user cancels the check first.
            ASSERT_NE(shownProgress, nullptr);
            // The cancel is sent first and the settings are closed after it. The worker waits for
            // the settings, so it finds the cancel already made when it goes on.
            shownProgress->SendMessage(WM_COMMAND, IDCANCEL, 0);
            dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            return;
        }
        // Stored before the wait, because the nested call for the settings dialog happens during
        // that wait and needs it.
        shownProgress = progress;
        EXPECT_TRUE(pelnatest::workerReportedItsEnd(*progress));
        // State and texts are read after the worker's end and before the click, since the dialog
        // is gone afterwards.
        done = progress->isDone();
        CString text;
        dialog.GetDlgItemText(1064, text);
        message = static_cast<const char*>(text);
        // The button with the ID IDCANCEL serves twice: it cancels while the worker runs and,
        // relabelled OK, closes the dialog at the end.
        dialog.GetDlgItemText(IDCANCEL, text);
        button = static_cast<const char*>(text);
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    // The command reports success although the check was cancelled; only the dialog and the
    // message box show the difference.
    EXPECT_TRUE(check({first(1001)->getID(), first(2000)->getID()}));
    EXPECT_TRUE(done);
    EXPECT_EQ(message, "処理が完了しました。");
    EXPECT_EQ(button, "OK");
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_EQ(boxes.shown().front().text, "データチェックを中止しました。");
}

// An empty choice still goes through the worker and its dialog, so the end is reported in the same
// way as for a full run.
TEST_F(DataCheckRunTest, withoutObjectsTheRunEndsAtOnce)
{
    int progressShown = 0;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        ++progressShown;
        auto* progress = dynamic_cast<veltro::ProgressDlg*>(&dialog);
        // No settings dialog may appear, as no PDF is checked; the one dialog has to be the
        // progress dialog.
        ASSERT_NE(progress, nullptr);
        EXPECT_TRUE(pelnatest::workerReportedItsEnd(*progress));
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(check({}));
    EXPECT_EQ(progressShown, 1);
    EXPECT_TRUE(results->getObjects().empty());
}

// Finishes a progress dialog the way the user does once the worker is done.
void finishProgress(CDialog& dialog)
{
    // Accepts the progress dialog only. It therefore suits runs without PDF reports, where no
    // settings dialog can come between.
    auto* progress = dynamic_cast<veltro::ProgressDlg*>(&dialog);
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(pelnatest::workerReportedItsEnd(*progress));
    dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
}

// The dialog's check list: each item's text and check.
CCheckListBox* targets(CDialog& dialog)
{
    // Null when the control is missing or of another class, so the result has to be tested before
    // use.
    return dynamic_cast<CCheckListBox*>(dialog.GetDlgItem(1023));
}

// Copies the list while the dialog is open, so that a test can compare it after the dialog has
// closed. An empty result also stands for a dialog without the list.
std::vector<std::pair<std::string, int>> items(CDialog& dialog)
{
    std::vector<std::pair<std::string, int>> out;
    CCheckListBox* list = targets(dialog);
    if (!list)
        return out;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        out.emplace_back(static_cast<const char*>(text), list->GetCheck(i));
    }
    return out;
}

// The target is the REPORT folder, so its item alone starts out checked and the index file is
// offered but left off.
TEST_F(DataCheckRunTest, theDialogListsTheIndexFileAndTheGuidelineFoldersWithTheSelectionChecked)
{
    std::vector<std::pair<std::string, int>> shown;
    // Starts at 2, which is neither off nor on, so the comparison fails if the callback never
    // reads the box.
    UINT all = 2;
    std::string caption;
    int dialogs = 0;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        // The first dialog is the choice and any later one is the progress dialog of the run that
        // OK started.
        if (++dialogs > 1) {
            finishProgress(dialog);
            return;
        }
        CString text;
        dialog.GetWindowText(text);
        caption = static_cast<const char*>(text);
        shown = items(dialog);
        all = dialog.IsDlgButtonChecked(1024);
        dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    EXPECT_TRUE(checkSelected(first(2000)->getID()));
    EXPECT_EQ(caption, "データチェック");
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{"INDEX_D.XML", 0}, {"REPORT", 1}}));
    // The box for selecting all is off because one of the two items is unchecked.
    EXPECT_EQ(all, 0u);
    EXPECT_EQ(dialogs, 2) << "OK starts the run under the progress dialog";
    EXPECT_TRUE(messages("入力必須").empty()) << "the index file was not chosen";
}

// With the root as target both items start out checked, and so does the box for selecting all.
// Unticking one item must clear that box and leave the other item alone.
TEST_F(DataCheckRunTest, selectingAllFromTheRootAndUncheckingOneClearsTheBoxAndCancelChecksNothing)
{
    std::vector<std::pair<std::string, int>> before, after;
    UINT allBefore = 0, allAfter = 0;
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
        before = items(dialog);
        allBefore = dialog.IsDlgButtonChecked(1024);
        ASSERT_NE(targets(dialog), nullptr);
        // The user unticks the second item's box (selecting an item ticks nothing).
        targets(dialog)->SetCurSel(1);
        // SetCurSel sends no notification of its own, so the test sends the one that a user's
        // selection would cause.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1023, LBN_SELCHANGE),
                           reinterpret_cast<LPARAM>(targets(dialog)->GetSafeHwnd()));
        auto* shownList = qobject_cast<QListWidget*>(pelna::mfc::widgetOf(targets(dialog)->GetSafeHwnd()));
        ASSERT_NE(shownList, nullptr);
        // The tick is changed on the Qt item, which raises the same change signal as a click, so
        // the dialog gets the chance to update the box.
        shownList->item(1)->setCheckState(Qt::Unchecked);
        after = items(dialog);
        allAfter = dialog.IsDlgButtonChecked(1024);
        dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
    });
    // False because the dialog was cancelled; no worker starts and no result arrives.
    EXPECT_FALSE(checkSelected(first(0)->getID()));
    EXPECT_EQ(before, (std::vector<std::pair<std::string, int>>{{"INDEX_D.XML", 1}, {"REPORT", 1}}));
    EXPECT_EQ(allBefore, 1u);
    // Only the item at index 1 went from 1 to 0; selecting it beforehand changed nothing.
    EXPECT_EQ(after, (std::vector<std::pair<std::string, int>>{{"INDEX_D.XML", 1}, {"REPORT", 0}}));
    EXPECT_EQ(allAfter, 0u);
    EXPECT_TRUE(results->getObjects().empty());
}

// A main window that keeps what the element check sends it.
class RecordingFrame : public CFrameWnd {
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        // The check talks to the window through WM_USER; other messages keep the normal handling.
        if (message != WM_USER)
            return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
        // The receiver owns the bag that comes in lParam, so it is taken over first and freed on
        // every way out.
        std::unique_ptr<veltro::CommandParameter> bag(reinterpret_cast<veltro::CommandParameter*>(lParam));
        // Builds one line per message: the message's number, the command of its bag, then the
        // finding's text or the word end. The end of an element check reads "32793 32848 end".
        std::string text = std::to_string(wParam) + " " + std::to_string(bag->getType().commandId);
        // Takes the first result only, as each message carries one finding.
        if (std::list<void*>* found = bag->getParameter("CheckResult"))
            text += " " + static_cast<CheckResult*>(found->front())->message;
        if (bag->isExistParameter("CheckElement"))
            text += " end";
        received.push_back(text);
        // The caller may pass no place for the result.
        if (result)
            *result = 1;
        return TRUE;
    }
    std::vector<std::string> received;
};

// The name that is too long gives two messages, the finding and the end; the untouched subtitle
// gives the end alone.
TEST_F(DataCheckRunTest, theElementCheckSendsTheFindingsOfOneElementAndItsEnd)
{
    IPelna* report = addReportWithATooLongName();
    CWinApp app;
    RecordingFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Pelna"));
    // The check sends to the application's main window, so the frame has to be set there before
    // the first command.
    app.m_pMainWnd = &frame;
    struct Case {
        const char* element;
        bool finding;
    };
    for (const Case& c : {Case{"報告書名", true}, Case{"報告書副題", false}}) {
        frame.received.clear();
        auto* bag = new veltro::CommandParameter({PRODUCT, 32847, 0});
        bag->setTarget(new unsigned(report->getID()));
        bag->setParameter("ElementName", new std::string(c.element), nullptr);
        EXPECT_TRUE(veltro::processCommandWithParameter(32847, bag)) << c.element;
        // Stops here if nothing came, because the next lines read the last and the first entry.
        ASSERT_FALSE(frame.received.empty());
        EXPECT_EQ(frame.received.back(), "32793 32848 end") << c.element;
        EXPECT_EQ(frame.received.size(), c.finding ? 2u : 1u) << c.element;
        if (c.finding) {
            // Searching backwards from position 0 matches only at the start, so this tests the
            // prefix and leaves the wording of the finding open.
            EXPECT_EQ(frame.received.front().rfind("32793 32793 ", 0), 0u) << frame.received.front();
        }
    }
    // The frame is a local object that goes before the application does, so the application must
    // stop naming it first.
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

// While a batch of commands runs (an import's edits), the ends of the element checks of one turn
// of the event loop are one sent at once and, when more followed, one more after the turn, behind
// every finding of the turn; outside a batch each check sends its own end at once.
TEST_F(DataCheckRunTest, theElementChecksOfABatchSendTheirEndsOnceAtOnceAndOnceAfterTheTurn)
{
    IPelna* report = addReportWithATooLongName();
    CWinApp app;
    RecordingFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Pelna"));
    app.m_pMainWnd = &frame;
    // Runs one element check through the command layer, synchronously as far as the finding is
    // concerned: the counts below are taken right after the calls.
    auto checkElement = [&](const char* element) {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32847, 0});
        bag->setTarget(new unsigned(report->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        EXPECT_TRUE(veltro::processCommandWithParameter(32847, bag)) << element;
    };
    const std::string end = "32793 32848 end";
    auto ends = [&] { return std::count(frame.received.begin(), frame.received.end(), end); };
    // What is not an end is a finding, so the count is the number of messages less the ends; 5
    // messages with 3 ends give 2 findings.
    auto findings = [&] { return static_cast<std::ptrdiff_t>(frame.received.size()) - ends(); };
    struct Case {
        const char* name;
        bool batch;
        std::vector<const char*> elements;
        std::ptrdiff_t endsAtOnce;
        std::ptrdiff_t endsAfterTheTurn;
        std::ptrdiff_t findings;
    };
    // In the batch of three checks the first end goes out at once and the other two become one
    // after the turn, which makes 2. A batch of one owes nothing, so it stays at 1. 報告書名 gives a
    // finding each time it is checked and 報告書副題 none.
    for (const Case& c : {
             Case{"no batch", false, {"報告書名", "報告書副題", "報告書名"}, 3, 3, 2},
             Case{"a batch", true, {"報告書名", "報告書副題", "報告書名"}, 1, 2, 2},
             Case{"a batch of one check", true, {"報告書名"}, 1, 1, 1},
             Case{"a batch in the next turn", true, {"報告書副題", "報告書副題"}, 1, 2, 0},
         }) {
        // Starts each case from zero; the end owed by the case before has already been delivered
        // by its event turn.
        frame.received.clear();
        {
            // The optional opens a batch only for the cases that want one, and its scope closes
            // the batch before the events are run.
            std::optional<veltro::commandprogress::Batch> batch;
            if (c.batch)
                batch.emplace();
            for (const char* element : c.elements)
                checkElement(element);
            // Counted while the batch is still open and before the event loop turns, so an owed
            // end cannot be in it yet.
            EXPECT_EQ(ends(), c.endsAtOnce) << c.name;
            EXPECT_EQ(findings(), c.findings) << c.name;
        }
        // Runs the event loop's turn in which the owed end is delivered.
        QCoreApplication::processEvents();
        // The number is a total and not an addition: 1 at once and 2 after the turn mean that one
        // more end came.
        EXPECT_EQ(ends(), c.endsAfterTheTurn) << c.name;
        EXPECT_EQ(findings(), c.findings) << c.name;
        ASSERT_FALSE(frame.received.empty()) << c.name;
        // An end has to come last, since it tells the window that no finding follows.
        EXPECT_EQ(frame.received.back(), end) << c.name;
    }
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

// An end owed after the turn goes to the main window it was owed to, and not when that window
// has gone meanwhile (the program was closed before the turn was over).
TEST_F(DataCheckRunTest, anEndOwedToAMainWindowThatHasGoneIsNotSent)
{
    IPelna* report = addReportFile(sourceFile("a.doc"));
    CWinApp app;
    // Held by a pointer so that the window can be destroyed in the middle of the test while the
    // application lives on.
    auto frame = std::make_unique<RecordingFrame>();
    ASSERT_TRUE(frame->Create(nullptr, "Pelna"));
    app.m_pMainWnd = frame.get();
    {
        const veltro::commandprogress::Batch batch;
        // Two checks are the fewest that leave an end owed: the first sends its own at once and
        // the second has to wait for the turn.
        for (int i = 0; i < 2; ++i) {
            auto* bag = new veltro::CommandParameter({PRODUCT, 32847, 0});
            bag->setTarget(new unsigned(report->getID()));
            bag->setParameter("ElementName", new std::string("報告書副題"), nullptr);
            EXPECT_TRUE(veltro::processCommandWithParameter(32847, bag));
        }
    }
    EXPECT_EQ(frame->received, std::vector<std::string>{"32793 32848 end"}) << "the second end is owed";
    // Closed as the program closes its window: the application still names it.
    frame->DestroyWindow();
    // From here on the application's main window pointer refers to an object that is gone, so the
    // owed end must be dropped without using it.
    frame.reset();
    // The point of the test: there is no window left to ask, so it passes when this turn runs
    // through without touching the destroyed frame.
    QCoreApplication::processEvents();
    app.m_pMainWnd = nullptr;
}

// The environment option that asks for a check of each edited element is read once for a batch
// of commands and again after it; outside a batch every time.
TEST_F(DataCheckRunTest, theElementCheckOptionIsReadOnceForABatchAndAgainAfterIt)
{
    // Writes the option into the code master through a new operator each time, as an edit of the
    // environment settings would. The condition "default" means on and an empty one off.
    auto setOption = [](bool on) {
        CommonMasterOperator environment(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_CODE}), true);
        ASSERT_TRUE(environment.initData());
        std::vector<MasterData> options;
        environment.getData(options, "入力オプション", "");
        ASSERT_FALSE(options.empty());
        options.front().setParam(CommonMasterOperator::PRT_CONDITION, on ? "default" : "");
    };
    // on is what is stored before the question and asked is the answer expected; inside a batch
    // the two may differ.
    struct Step {
        const char* name;
        bool on;
        bool asked;
    };
    // Stores the value and asks right after it, so each step shows whether the new value was read
    // or an earlier one kept.
    auto run = [&](const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            setOption(step.on);
            EXPECT_EQ(veltro::XMLUpdateReciver::isDataCheckElement(), step.asked) << step.name;
        }
    };
    // Outside a batch the answers follow the stored value each time.
    run({{"on", true, true}, {"off", false, false}, {"on again", true, true}});
    {
        const veltro::commandprogress::Batch batch;
        // The first question in the batch reads true and fixes it, so switching the option off
        // changes nothing.
        run({{"on in a batch", true, true}, {"off in the batch", false, true}});
        {
            // A nested batch neither reads the option anew nor, when it ends, drops the value kept
            // by the outer one; the step after it still gets true.
            const veltro::commandprogress::Batch inner;
            run({{"off in an inner batch", false, true}});
        }
        run({{"off after the inner batch", false, true}});
    }
    // The end of the outer batch drops the kept value, so the off stored during the batch shows
    // now.
    run({{"off after the batch", false, false}});
    {
        const veltro::commandprogress::Batch batch;
        // A kept off must hold as well as a kept on: the value false counts as read and is not
        // asked for again.
        run({{"off in the next batch", false, false}, {"on in the next batch", true, false}});
    }
    run({{"on after the next batch", true, true}});
}

// The check tab's stop (32854) while the worker runs: the warning, and the
// worker ends after the finding it is sending with the cancelled end row,
// having sent fewer of the rows of a whole run; the stop is enabled only while
// the check runs.
TEST_F(DataCheckRunTest, stoppingARunningCheckEndsItAfterTheFindingBeingSent)
{
    veltro::DataCheckController controller{PRODUCT};
    // Asks for the state as a menu or toolbar does before it draws the command, and expects the
    // controller to handle the request.
    auto stopEnabled = [&] {
        CCmdUI state;
        state.m_nID = 32854;
        EXPECT_EQ(controller.OnUpdateCmdUI(&state), 1);
        return state.enabled();
    };
    CWinApp app;
    RecordingFrame frame;
    ASSERT_TRUE(frame.Create(nullptr, "Pelna"));
    app.m_pMainWnd = &frame;
    // One complete check of the index object, with or without a stop. It returns a copy of the
    // rows, since the next run clears the frame.
    auto run = [&](bool stop) {
        frame.received.clear();
        // The worker waits until the main window shows: a stop comes before that.
        frame.ShowWindow(SW_HIDE);
        pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
            EXPECT_TRUE(stopEnabled()) << "the check runs";
            if (stop) {
                // The stop is given before the window is shown again, while the worker has not
                // gone on yet.
                EXPECT_EQ(controller.OnCommand(32854, nullptr), 1);
            }
            // Lets the worker continue; without this the wait for its end below would not be met.
            frame.ShowWindow(SW_SHOW);
            finishProgress(dialog);
        });
        // Only the index object is checked, so no PDF settings come up and the driver has just the
        // progress dialog to finish.
        EXPECT_TRUE(check({first(1001)->getID()}));
        // The end row is posted.
        auto ended = [&] {
            const std::string last = frame.received.empty() ? std::string() : frame.received.back();
            return last.find("データチェックをキャンセルしました。") != std::string::npos ||
                   last.find("データチェックが完了しました。") != std::string::npos ||
                   last.find("エラーは検出されませんでした。") != std::string::npos;
        };
        // The command can return before the posted row has arrived, so the queue is run until the
        // row is there.
        EXPECT_TRUE(pelnatest::arrivedOnQueue(ended, "the check's end row"));
        EXPECT_FALSE(stopEnabled()) << "the ended check is released";
        return frame.received;
    };
    // The run without a stop comes first and serves as the measure for the stopped one.
    const std::vector<std::string> whole = run(false);
    // Set up after the first run, so the one box counted below belongs to the stop. IDOK is the
    // answer it gets.
    pelna::ScriptedMessageBox answers({IDOK});
    const std::vector<std::string> stopped = run(true);
    ASSERT_EQ(answers.shown().size(), 1u);
    EXPECT_EQ(answers.shown()[0].text, "データチェックを中止しました。");
    EXPECT_TRUE(answers.shown()[0].type & MB_ICONWARNING);
    // At least one finding and the end row: the stop lets the finding in progress through and does
    // not cut it off.
    ASSERT_GE(stopped.size(), 2u);
    EXPECT_EQ(stopped.back(), "32793 32793 データチェックをキャンセルしました。");
    ASSERT_LT(stopped.size(), whole.size()) << "the stop ended nothing";
    // The module's own notices are posted, the findings sent: compare without order.
    std::vector<std::string> before(stopped.begin(), stopped.end() - 1);
    // A copy, as the rows are sorted for the comparison and the whole run is const.
    std::vector<std::string> all = whole;
    std::sort(before.begin(), before.end());
    std::sort(all.begin(), all.end());
    // Both ranges must be sorted for this. Repeats count too: a row found twice in the stopped run
    // has to be there twice in the whole one.
    EXPECT_TRUE(std::includes(all.begin(), all.end(), before.begin(), before.end()));
    app.m_pMainWnd = nullptr;
    frame.DestroyWindow();
}

}  // namespace
