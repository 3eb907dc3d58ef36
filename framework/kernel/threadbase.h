#pragma once
#include <string>

#include "platform/win/types.h"

namespace veltro {

class ProgressWindow;

// A worker of a long operation with a start and a cancel signal and the
// progress dialog that shows it. The worker object outlives its runs.
class ThreadBase {
public:
    virtual ~ThreadBase();
    ThreadBase(const ThreadBase&) = delete;
    ThreadBase& operator=(const ThreadBase&) = delete;

    // The work, on the worker thread.
    virtual unsigned ThreadFunc() = 0;
    // Shown as a warning when the user cancels; empty for no box.
    virtual std::string KillThreadMessage() = 0;
    virtual void beginThread();
    virtual void endThread();
    virtual bool isThreadProcExist();
    virtual unsigned getRange();
    // A null window keeps the one set before.
    virtual void setProgressWnd(ProgressWindow* window);
    virtual unsigned stepIt(std::string text);
    virtual unsigned procEnd();
    virtual void setMessage(std::string text);

    static unsigned ThreadProc(void* worker);

    // Signals cancel and waits until the worker thread has ended; the owner
    // calls it before deleting the worker.
    void stopAndWait();
    // For the receiver that drives a run, once its progress dialog has closed.
    void clearThread() { m_threadSet = false; }
    void clearProgressWnd() { m_progress = nullptr; }
    ProgressWindow* getProgressWnd() const { return m_progress; }

protected:
    ThreadBase();
    HANDLE getStartEvent() const { return m_start; }
    HANDLE getCancelEvent() const { return m_cancel; }
    // Waits for the start signal; the worker thread calls it first.
    void waitStart();
    // Tests the cancel signal without waiting.
    bool isCancelled();

private:
    void joinRun();

    HANDLE m_start;
    HANDLE m_cancel;
    HANDLE m_thread = nullptr;
    bool m_threadSet = false;
    ProgressWindow* m_progress = nullptr;
};

}  // namespace veltro
