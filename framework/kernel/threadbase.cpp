#include "framework/kernel/threadbase.h"

#include "framework/kernel/progresswindow.h"
#include "platform/win/kernel.h"
#include "platform/win/messagebox.h"

namespace veltro {

ThreadBase::ThreadBase()
    : m_start(CreateEvent(nullptr, FALSE, FALSE, nullptr)), m_cancel(CreateEvent(nullptr, FALSE, FALSE, nullptr))
{
}

ThreadBase::~ThreadBase()
{
    joinRun();
    CloseHandle(m_start);
    CloseHandle(m_cancel);
}

void ThreadBase::stopAndWait()
{
    if (!m_thread)
        return;
    SetEvent(m_cancel);
    SetEvent(m_start);
    joinRun();
}

void ThreadBase::joinRun()
{
    if (!m_thread)
        return;
    WaitForSingleObject(m_thread, INFINITE);
    CloseHandle(m_thread);
    m_thread = nullptr;
}

void ThreadBase::beginThread()
{
    joinRun();
    // A cancel pressed after the last run had ended must not cancel this one.
    ResetEvent(m_cancel);
    m_thread = pelna::startThread([this] { return static_cast<DWORD>(ThreadProc(this)); });
    m_threadSet = m_thread != nullptr;
    SetEvent(m_start);
}

unsigned ThreadBase::ThreadProc(void* worker)
{
    return static_cast<ThreadBase*>(worker)->ThreadFunc();
}

void ThreadBase::endThread()
{
    SetEvent(m_cancel);
    const std::string text = KillThreadMessage();
    if (!text.empty())
        MessageBox(nullptr, text.c_str(), "", MB_OK | MB_ICONWARNING);
}

bool ThreadBase::isThreadProcExist()
{
    return m_threadSet;
}

unsigned ThreadBase::getRange()
{
    return 0;
}

void ThreadBase::setProgressWnd(ProgressWindow* window)
{
    if (window)
        m_progress = window;
}

unsigned ThreadBase::stepIt(std::string text)
{
    return m_progress ? m_progress->stepIt(text) : 0;
}

void ThreadBase::setMessage(std::string text)
{
    if (m_progress)
        m_progress->setMessage(text);
}

unsigned ThreadBase::procEnd()
{
    ResetEvent(m_cancel);
    if (!m_progress)
        return 0;
    // A cancelled dialog waits for nothing more once the worker has stopped.
    if (m_progress->isCancelling())
        m_progress->endCancelled();
    else
        m_progress->endDialog();
    return 0;
}

void ThreadBase::waitStart()
{
    WaitForSingleObject(m_start, INFINITE);
    ResetEvent(m_start);
}

bool ThreadBase::isCancelled()
{
    return WaitForSingleObject(m_cancel, 0) == WAIT_OBJECT_0;
}

}  // namespace veltro
