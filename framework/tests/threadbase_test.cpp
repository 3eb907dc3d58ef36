/*
 * Runs small workers on real threads against a recording progress window and checks what reaches
 * it when a run completes or is cancelled. The test holds the worker at each unit through a mutex
 * and condition variable, so a cancel falls at a known point without any sleeping. Both the window
 * and the worker are shared by two threads, hence their locks and atomics. Message boxes are
 * caught by the fixture. The last test covers how a manager creates and reuses workers.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "framework/kernel/progresswindow.h"
#include "framework/kernel/threadbase.h"
#include "framework/kernel/threadmanager.h"
#include "platform/win/messagebox.h"

namespace {

// Records what a worker shows; the test waits for the end of the run.
class RecordingProgress : public veltro::ProgressWindow {
public:
    // Called on the worker's thread while the test may be waiting on the same mutex. Returns the
    // index of the added text, 0 for the first.
    unsigned stepIt(const std::string& text) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        steps.push_back(text);
        m_changed.notify_all();
        return static_cast<unsigned>(steps.size() - 1);
    }
    void setMessage(const std::string& text) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        messages.push_back(text);
    }
    void endDialog() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ended = true;
        m_changed.notify_all();
    }
    // Reads an atomic and takes no lock, so the worker can ask at any time.
    bool isCancelling() override { return cancelling; }
    // Wakes nobody: waitForEnd waits for endDialog alone, so a cancelled run has to be awaited
    // with stopAndWait.
    void endCancelled() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        cancelEnded = true;
    }

    // The condition is tested before sleeping, so steps reported before the call count too. There
    // is no time limit.
    void waitForSteps(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return steps.size() >= count; });
    }

    // Returns as soon as endDialog was called, when the worker may still have statements left to
    // run.
    void waitForEnd()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return ended; });
    }

    // The tests read these fields without the lock, and do so only after stopAndWait, when the
    // worker no longer writes them.
    std::vector<std::string> steps;
    std::vector<std::string> messages;
    bool ended = false;
    bool cancelEnded = false;
    std::atomic<bool> cancelling{false};

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
};

// Steps through `units` units until it is cancelled; each unit after the
// first waits until the test lets it go.
class CountingWorker : public veltro::ThreadBase {
public:
    CountingWorker(unsigned units, std::string killText) : m_units(units), m_killText(std::move(killText)) {}
    // Stops the thread here and not in the base class: by the time the base destructor ran, the
    // mutex and condition variable used by ThreadFunc would be gone.
    ~CountingWorker() override { stopAndWait(); }

    unsigned ThreadFunc() override
    {
        waitStart();
        for (unsigned i = 0; i < m_units; ++i) {
            // Asked before the step is reported, so a cancelled run shows no further unit.
            if (isCancelled()) {
                cancelled = true;
                break;
            }
            stepIt("unit " + std::to_string(i));
            std::unique_lock<std::mutex> lock(m_mutex);
            // Unit i is held until m_allowed is greater than i. allow(1) lets unit 0 go, and the
            // worker comes to the cancel check of unit 1.
            m_go.wait(lock, [&] { return m_allowed > i || m_stop; });
        }
        setMessage("done");
        // Reached after a cancel as well; the progress window then hears of a stop instead of an
        // end.
        procEnd();
        finished = true;
        return 0;
    }
    std::string KillThreadMessage() override { return m_killText; }

    // Takes the total number of units let through so far, not a number to add.
    void allow(unsigned units)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_allowed = units;
        m_go.notify_all();
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_go.notify_all();
    }

    // Set on the worker's thread and never reset, so after two runs it tells whether either was
    // cancelled.
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};

private:
    unsigned m_units;
    std::string m_killText;
    std::mutex m_mutex;
    std::condition_variable m_go;
    unsigned m_allowed = 0;
    bool m_stop = false;
};

// Collects the text of each message box instead of showing it, so no test waits for a user.
class ThreadBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = pelna::setMessageBoxAnswerer([this](const pelna::MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return 1;
        });
    }
    // The answerer holds this fixture's address and must be taken out before the fixture is
    // destroyed.
    void TearDown() override { pelna::setMessageBoxAnswerer(previous); }

    pelna::MessageBoxAnswerer previous;
    std::vector<std::string> boxes;
};

TEST_F(ThreadBaseTest, aWorkerReportsEachStepAndEndsTheDialog)
{
    // Declared before the worker and so destroyed after it; the thread never outlives the window
    // it reports to.
    RecordingProgress progress;
    CountingWorker worker(3, "");
    worker.setProgressWnd(&progress);
    // All three units are let through beforehand, so the worker never has to wait.
    worker.allow(3);
    worker.beginThread();
    EXPECT_TRUE(worker.isThreadProcExist());
    progress.waitForEnd();
    worker.stopAndWait();
    EXPECT_EQ(progress.steps, (std::vector<std::string>{"unit 0", "unit 1", "unit 2"}));
    EXPECT_EQ(progress.messages, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(progress.ended);
    EXPECT_FALSE(progress.cancelEnded);
    EXPECT_FALSE(worker.cancelled);
}

TEST_F(ThreadBaseTest, cancellingStopsTheWorkAndShowsTheWorkersText)
{
    RecordingProgress progress;
    CountingWorker worker(100, "キャンセルが押されました。");
    worker.setProgressWnd(&progress);
    worker.beginThread();
    progress.waitForSteps(1);
    // Set before endThread and before the worker is let go, so that the window is already
    // cancelling when the run ends.
    progress.cancelling = true;
    // The worker is still held in unit 0 here. Were it let go first, it could report unit 1 before
    // the cancel arrived.
    worker.endThread();
    worker.allow(1);
    worker.stopAndWait();
    EXPECT_TRUE(worker.cancelled);
    EXPECT_EQ(progress.steps.size(), 1u);
    // A dialog that is cancelling hears of the stop, not of a completed run.
    EXPECT_FALSE(progress.ended);
    EXPECT_TRUE(progress.cancelEnded);
    EXPECT_EQ(boxes, (std::vector<std::string>{"キャンセルが押されました。"}));
}

// The user may press Cancel just as a run ends; the worker is reused, and its next run
// must not start cancelled.
TEST_F(ThreadBaseTest, aCancelAfterTheRunHasEndedDoesNotCancelTheNextRun)
{
    RecordingProgress first;
    RecordingProgress second;
    CountingWorker worker(1, "");
    worker.allow(1);
    worker.setProgressWnd(&first);
    worker.beginThread();
    first.waitForEnd();
    // A late cancel: the first run has already ended its dialog and nothing is left to stop.
    worker.endThread();
    worker.setProgressWnd(&second);
    worker.beginThread();
    second.waitForEnd();
    worker.stopAndWait();
    EXPECT_FALSE(worker.cancelled);
    EXPECT_EQ(second.steps, (std::vector<std::string>{"unit 0"}));
}

TEST_F(ThreadBaseTest, cancellingWithoutATextShowsNoBox)
{
    // The thread was never begun, and endThread must cope with that too.
    CountingWorker worker(1, "");
    worker.endThread();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ThreadBaseTest, aNullProgressWindowKeepsTheOneBefore)
{
    RecordingProgress progress;
    CountingWorker worker(0, "");
    worker.setProgressWnd(&progress);
    worker.setProgressWnd(nullptr);
    EXPECT_EQ(worker.getProgressWnd(), &progress);
}

// isThreadProcExist tells that the worker was begun, not that it still runs: it stays true after
// ThreadFunc has finished, until clearThread.
TEST_F(ThreadBaseTest, theWorkerStaysMarkedAsStartedUntilItsDriverClearsIt)
{
    CountingWorker worker(0, "");
    EXPECT_FALSE(worker.isThreadProcExist());
    worker.beginThread();
    worker.stopAndWait();
    EXPECT_TRUE(worker.finished);
    EXPECT_TRUE(worker.isThreadProcExist());
    worker.clearThread();
    EXPECT_FALSE(worker.isThreadProcExist());
}

// The manager of the workers, with a worker class for type 1 only.
class OneTypeManager : public veltro::ThreadManager {
public:
    OneTypeManager() : ThreadManager({1009, 108}) {}
    // Counts the workers created, to show that a second getThread does not make another.
    int made = 0;

protected:
    // A null result for an unknown type is passed on by getThread as null.
    veltro::ThreadBase* createThread(unsigned type) override
    {
        if (type != 1)
            return nullptr;
        ++made;
        return new CountingWorker(0, "");
    }
};

TEST_F(ThreadBaseTest, theManagerMakesOneWorkerPerTypeAndReusesIt)
{
    OneTypeManager manager;
    veltro::ThreadBase* worker = manager.getThread(1);
    ASSERT_NE(worker, nullptr);
    EXPECT_EQ(manager.getThread(1), worker);
    EXPECT_EQ(manager.made, 1);
    EXPECT_EQ(manager.getThread(3), nullptr);
    // Asking about a type without a worker is allowed, and a worker that was made but not begun
    // counts as not started.
    EXPECT_FALSE(manager.isThreadProcExist(3));
    EXPECT_FALSE(manager.isThreadProcExist(1));
}

}  // namespace
