#pragma once
// A test's wait for the worker of a progress dialog: on the calling thread's queue, which the
// worker's end wakes, and within a limit, so that a worker that ends without saying so fails the
// case with that said instead of holding it until CTest's timeout.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <chrono>
#include <functional>

#include "framework/panes/progressdlg.h"
#include "platform/win/kernel.h"
#include "platform/win/message.h"
#include "testreset/testshared.h"

namespace pelnatest {

// Whose loop delivers the calling thread's messages: the platform's own (the rule modules' and the
// framework's cases), or Qt's (the program's cases, whose windows Qt runs).
enum class QueueLoop { windowMessages, qtEvents };

// Runs the calling thread's queue until `done` holds: a failure that names `what` was awaited when
// it did not within the limit.
inline ::testing::AssertionResult arrivedOnQueue(const std::function<bool()>& done, const char* what,
                                                QueueLoop loop = QueueLoop::windowMessages,
                                                std::chrono::milliseconds limit = std::chrono::minutes(2))
{
    const DWORD thread = ::GetCurrentThreadId();
    const bool held = awaitOnQueue(
        done,
        [loop] {
            if (loop == QueueLoop::qtEvents) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                return true;
            }
            MSG queued;
            if (!::GetMessage(&queued, nullptr, 0, 0))
                return false;
            ::DispatchMessage(&queued);
            return true;
        },
        [thread] { ::PostThreadMessage(thread, WM_NULL, 0, 0); }, limit);
    if (held)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "waited " << limit.count() << " ms in vain for " << what;
}

// The worker of the dialog has reported its end.
inline ::testing::AssertionResult workerReportedItsEnd(const veltro::ProgressDlg& progress,
                                                      QueueLoop loop = QueueLoop::windowMessages,
                                                      std::chrono::milliseconds limit = std::chrono::minutes(2))
{
    return arrivedOnQueue([&] { return progress.isDone(); },
                          "the progress dialog's worker to report its end (it ended, or hangs, without saying so)",
                          loop, limit);
}

}  // namespace pelnatest
