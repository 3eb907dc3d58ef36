/*
 * Runs a function or a message loop on a thread of its own and ties the object's life to it.
 * AfxBeginThread makes the object and CreateThread starts body, which waits until the start is
 * complete and the thread is not suspended. mutex_ guards the suspended flag, and resumed_ wakes
 * the waiting thread.
 */
#include "platform/mfc/cwinthread.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/cwnd.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {
thread_local CWinThread* currentThread = nullptr;
}

// A thread that is not running a body, such as the main one, has no entry and gets the application
// object.
CWinThread* AfxGetThread() { return currentThread ? currentThread : AfxGetApp(); }

CWinThread::CWinThread() = default;

CWinThread::CWinThread(AFX_THREADPROC procedure, LPVOID parameter)
    : procedure_(procedure), parameter_(parameter) {}

CWinThread::~CWinThread() {
  if (m_hThread) CloseHandle(m_hThread);
}

BOOL CWinThread::CreateThread(DWORD flags, UINT, void*) {
  // The new thread waits for this lock, so the object is complete before it runs.
  std::lock_guard lock(mutex_);
  // An object starts one thread in its life, since the handle stays set until the destructor
  // closes it.
  if (m_hThread) return FALSE;
  suspended_ = (flags & CREATE_SUSPENDED) != 0;
  DWORD id = 0;
  m_hThread = pelna::startThread([this] { return static_cast<DWORD>(body()); }, &id);
  if (!m_hThread) return FALSE;
  m_nThreadID = id;
  return TRUE;
}

// Returns 1 if the thread was still held back, else 0. Suspension is a flag, not a count, so one
// call is enough.
DWORD CWinThread::ResumeThread() {
  std::lock_guard lock(mutex_);
  DWORD previous = suspended_ ? 1 : 0;
  suspended_ = false;
  resumed_.notify_all();
  return previous;
}

BOOL CWinThread::SetThreadPriority(int priority) {
  priority_ = priority;
  return TRUE;
}

// A thread without a window of its own answers with the application's; the test against this stops
// the application from asking itself.
CWnd* CWinThread::GetMainWnd() {
  if (m_pMainWnd) return m_pMainWnd;
  CWinApp* app = AfxGetApp();
  return app && app != this ? app->m_pMainWnd : nullptr;
}

// A procedure takes precedence over InitInstance and Run. When InitInstance returns FALSE, the
// loop is skipped and ExitInstance supplies the exit code.
UINT CWinThread::body() {
  {
    std::unique_lock lock(mutex_);
    resumed_.wait(lock, [this] { return !suspended_; });
  }
  currentThread = this;
  UINT result = 0;
  if (procedure_) {
    result = procedure_(parameter_);
  } else if (InitInstance()) {
    result = static_cast<UINT>(Run());
  } else {
    result = static_cast<UINT>(ExitInstance());
  }
  currentThread = nullptr;
  // result is a local, so it survives the delete. Whoever keeps the pointer past the thread's end
  // must clear m_bAutoDelete first, for instance while the thread is still suspended.
  if (m_bAutoDelete) delete this;
  return result;
}

BOOL CWinThread::InitInstance() { return FALSE; }
int CWinThread::ExitInstance() { return 0; }

int CWinThread::Run() {
  MSG message;
  // GetMessage returns 0 on WM_QUIT, whose wParam is then the exit code.
  while (GetMessage(&message, nullptr, 0, 0)) {
    if (!PreTranslateMessage(&message)) DispatchMessage(&message);
  }
  ExitInstance();
  return static_cast<int>(message.wParam);
}

BOOL CWinThread::PreTranslateMessage(MSG* message) {
  return CWnd::WalkPreTranslateTree(nullptr, message);
}

BOOL CWinThread::OnIdle(LONG) { return FALSE; }

CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter, int priority, UINT stackSize,
                           DWORD flags, void* security) {
  auto* thread = new CWinThread(procedure, parameter);
  thread->SetThreadPriority(priority);
  // No thread runs when this fails, so nobody else would delete the object.
  if (!thread->CreateThread(flags, stackSize, security)) {
    delete thread;
    return nullptr;
  }
  return thread;
}

CWinThread* AfxBeginThread(CRuntimeClass* threadClass, int priority, UINT stackSize, DWORD flags,
                           void* security) {
  CObject* object = threadClass ? threadClass->CreateObject() : nullptr;
  auto* thread = dynamic_cast<CWinThread*>(object);
  // A class that is not a thread still gave an object, which is deleted here; deleting null does
  // nothing.
  if (!thread) {
    delete object;
    return nullptr;
  }
  thread->SetThreadPriority(priority);
  if (!thread->CreateThread(flags, stackSize, security)) {
    delete thread;
    return nullptr;
  }
  return thread;
}
