// The progress dialog starts its worker, shows its steps, passes the user's
// cancel on and closes once the worker has ended: with OK after a completed
// run, by itself after a cancel.

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

#include <QTimer>

#include "platform/mfc/controlstyles.h"
#include "framework/kernel/progresswindow.h"
#include "framework/kernel/threadbase.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/panes/progressdlg.h"
#include "framework/tests/progresswait.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cstring.h"
#include "platform/win/kernel.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/resource.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace {

// Two steps, then ends at once when the test lets it, else when it is cancelled.
class TwoStepWorker : public veltro::ThreadBase {
public:
    ~TwoStepWorker() override { stopAndWait(); }
    unsigned ThreadFunc() override
    {
        waitStart();
        stepIt("first");
        stepIt("second");
        steps = 2;
        if (!release)
            WaitForSingleObject(getCancelEvent(), INFINITE);
        procEnd();
        ended = true;
        return 0;
    }
    std::string KillThreadMessage() override { return std::string(); }

    std::atomic<int> steps{0};
    std::atomic<bool> release{false};
    std::atomic<bool> ended{false};
};

// Runs the queue of the user-interface thread until `done` holds.
bool pumpUntil(const std::function<bool()>& done)
{
    const bool held = pelnatest::awaitUntil(done, [] { pelna::pumpMessages(); });
    pelna::pumpMessages();
    return held;
}

std::string itemText(CDialog& dialog, int id)
{
    CString text;
    dialog.GetDlgItemText(id, text);
    return static_cast<const char*>(text);
}

// The dialog closes by itself once the cancelled worker has stopped: the user is not
// left with a dialog that waits for a second press.
TEST(ProgressDlg, cancelWaitsForTheWorkerAndTheDialogClosesOnceItHasStopped)
{
    TwoStepWorker worker;
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    veltro::ProgressDlg dialog(nullptr);
    dialog.setTitle("データチェック中...");
    dialog.setThread(&worker);
    std::string title, cancelling, afterCancel, button;
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        CString text;
        shown.GetWindowText(text);
        title = static_cast<const char*>(text);
        ASSERT_TRUE(pumpUntil([&] { return worker.steps == 2; }));
        EXPECT_EQ(itemText(shown, 1064), "second");
        shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
        cancelling = itemText(shown, 1064);
        EXPECT_TRUE(dialog.isCancelling());
        ASSERT_TRUE(pumpUntil([&] { return worker.ended.load(); }));
        afterCancel = itemText(shown, 1064);
        button = itemText(shown, IDCANCEL);
        EXPECT_TRUE(dialog.isDone());
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "closed without a second press";
    EXPECT_EQ(title, "データチェック中...");
    EXPECT_EQ(cancelling, "キャンセル処理中です。しばらくお待ちください。");
    EXPECT_EQ(afterCancel, cancelling) << "a cancelled run is not reported as completed";
    EXPECT_EQ(button, "キャンセル");
}

// The worker's end turns Cancel into OK, and is a message on the dialog's queue too: a loop that
// waits on the queue for the end (rather than polling the flag) wakes when the worker is done.
TEST(ProgressDlg, theWorkersEndTurnsCancelIntoOkAndWakesTheDialogsQueue)
{
    TwoStepWorker worker;
    worker.release = true;
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    veltro::ProgressDlg dialog(nullptr);
    dialog.setThread(&worker);
    bool woken = false;
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        // The worker's calls served, its posted messages left queued, until it has ended.
        ASSERT_TRUE(pelnatest::awaitUntil([&] { return worker.ended.load(); }, [] {
            MSG peeked;
            ::PeekMessage(&peeked, nullptr, 0, 0, PM_NOREMOVE);
        }));
        ASSERT_TRUE(dialog.isDone());
        MSG waiting;
        woken = ::PeekMessage(&waiting, shown.GetSafeHwnd(), 0, 0, PM_REMOVE) != FALSE;
        if (woken)
            ::DispatchMessage(&waiting);
        EXPECT_EQ(itemText(shown, IDCANCEL), "OK");
        EXPECT_EQ(itemText(shown, 1064), "処理が完了しました。");
        // Two steps of the bar's hundred, and the bar stands at its end.
        HWND bar = ::GetDlgItem(shown.GetSafeHwnd(), 1057);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(::SendMessage(bar, PBM_GETPOS, 0, 0), 100);
        shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(woken) << "the dialog's queue holds a message once the worker has said it is done";
}

// Ends at once, with the image worker's warning for a cancel.
class QuickWorker : public veltro::ThreadBase {
public:
    ~QuickWorker() override { stopAndWait(); }
    unsigned ThreadFunc() override
    {
        waitStart();
        stepIt("only");
        procEnd();
        return 0;
    }
    std::string KillThreadMessage() override { return "キャンセルが押されました。"; }
};

// The user presses the button the moment it reads "OK": the dialog ends with OK, and no
// cancel warning comes for work that is done.
TEST(ProgressDlg, aPressTheMomentTheButtonReadsOkEndsTheDialogAndCancelsNothing)
{
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    for (int run = 0; run < 20; ++run) {
        QuickWorker worker;
        veltro::ProgressDlg dialog(nullptr);
        dialog.setThread(&worker);
        pelna::ScriptedMessageBox warnings;
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            // One message at a time, as the user's loop serves them, and the press right after
            // the one that made the button read "OK".
            ASSERT_TRUE(pelnatest::awaitUntil([&] { return itemText(shown, IDCANCEL) == "OK"; }, [] {
                MSG queued;
                if (::PeekMessage(&queued, nullptr, 0, 0, PM_REMOVE))
                    ::DispatchMessage(&queued);
            }));
            shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
            // A press taken for a cancel leaves the dialog open; the second one closes it, so
            // that the case fails on its answer instead of leaving the dialog to the driver.
            if (::IsWindow(shown.GetSafeHwnd()))
                shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK) << "run " << run;
        EXPECT_EQ(warnings.shown().size(), 0u) << "run " << run;
        EXPECT_TRUE(dialog.isDone());
        EXPECT_FALSE(dialog.isCancelling()) << "run " << run;
    }
}

// Ends its dialog also after a cancel, as the data check does, once the test lets it.
class ReportingWorker : public veltro::ThreadBase {
public:
    ~ReportingWorker() override { stopAndWait(); }
    unsigned ThreadFunc() override
    {
        waitStart();
        WaitForSingleObject(getCancelEvent(), INFINITE);
        if (veltro::ProgressWindow* window = getProgressWnd())
            window->endDialog();
        return 0;
    }
    std::string KillThreadMessage() override { return "中止しました。"; }
};

// The worker ends while the user still reads the cancel's warning: the dialog then says the
// run is over, not that it waits for the cancel.
TEST(ProgressDlg, aWorkerThatEndsWhileTheCancelWarningIsShownLeavesTheDialogSayingItIsDone)
{
    ReportingWorker worker;
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    veltro::ProgressDlg dialog(nullptr);
    dialog.setThread(&worker);
    bool endedDuringWarning = false;
    pelna::MessageBoxAnswerer previous = pelna::setMessageBoxAnswerer([&](const pelna::MessageBoxRequest&) {
        endedDuringWarning = pumpUntil([&] { return dialog.isDone(); });
        return IDOK;
    });
    std::string message, button;
    pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
        shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
        message = itemText(shown, 1064);
        button = itemText(shown, IDCANCEL);
        shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
    pelna::setMessageBoxAnswerer(previous);
    EXPECT_TRUE(endedDuringWarning);
    EXPECT_EQ(message, "処理が完了しました。");
    EXPECT_EQ(button, "OK");
    EXPECT_TRUE(dialog.isDone());
}

// The user's cancel comes from another thread into the dialog's own event loop (no
// modal driver: the dialog runs as in the program).
class SelfCancellingWorker : public veltro::ThreadBase {
public:
    ~SelfCancellingWorker() override { stopAndWait(); }
    unsigned ThreadFunc() override
    {
        waitStart();
        if (auto* dialog = dynamic_cast<veltro::ProgressDlg*>(getProgressWnd()))
            ::SendMessage(dialog->GetSafeHwnd(), WM_COMMAND, IDCANCEL, 0);
        WaitForSingleObject(getCancelEvent(), INFINITE);
        procEnd();
        return 0;
    }
    std::string KillThreadMessage() override { return std::string(); }
};

TEST(ProgressDlg, theEventLoopClosesACancelledDialog)
{
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    veltro::ProgressDlg dialog(nullptr);
    // Stopped before the dialog goes: a worker still waiting would send its cancel to a window
    // that nobody serves any more.
    SelfCancellingWorker worker;
    dialog.setThread(&worker);
    // A dialog still open after ten seconds is ended by the test, with a result of its own.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { dialog.EndDialog(-2); });
    guard.start(10000);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}  // namespace

// Ends without reporting its end, as a worker that returns early by mistake does.
class SilentWorker : public veltro::ThreadBase {
public:
    ~SilentWorker() override { stopAndWait(); }
    unsigned ThreadFunc() override
    {
        waitStart();
        ended = true;
        return 0;
    }
    std::string KillThreadMessage() override { return std::string(); }

    std::atomic<bool> ended{false};
};

// A test waiting on the queue for a worker's end fails in time, saying what it waited for, when
// the worker ended without saying so; one that reports its end is seen at once, on either loop.
TEST(ProgressDlg, aTestsWaitForAWorkerThatEndsWithoutReportingFailsAtItsLimitAndSaysWhy)
{
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    {
        SilentWorker worker;
        veltro::ProgressDlg dialog(nullptr);
        dialog.setThread(&worker);
        ::testing::AssertionResult waited = ::testing::AssertionSuccess();
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            ASSERT_TRUE(pelnatest::awaitUntil([&] { return worker.ended.load(); }));
            waited = pelnatest::workerReportedItsEnd(dialog, pelnatest::QueueLoop::windowMessages,
                                                     std::chrono::milliseconds(300));
            shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        dialog.DoModal();
        EXPECT_FALSE(waited);
        EXPECT_NE(std::string(waited.message()).find("waited 300 ms in vain for the progress dialog's worker"),
                  std::string::npos)
            << waited.message();
    }
    for (pelnatest::QueueLoop loop : {pelnatest::QueueLoop::windowMessages, pelnatest::QueueLoop::qtEvents}) {
        TwoStepWorker worker;
        worker.release = true;
        veltro::ProgressDlg dialog(nullptr);
        dialog.setThread(&worker);
        bool ended = false;
        pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
            ended = pelnatest::workerReportedItsEnd(dialog, loop);
            shown.SendMessage(WM_COMMAND, IDCANCEL, 0);
        });
        dialog.DoModal();
        EXPECT_TRUE(ended) << (loop == pelnatest::QueueLoop::qtEvents ? "Qt's loop" : "the window messages");
    }
}
