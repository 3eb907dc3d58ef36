#pragma once
// CWinThread: a worker (a function) or a user-interface thread (InitInstance, then a message loop
// until WM_QUIT). Windows that such a thread makes live on the user-interface thread of the
// program; the thread waits while they are made and while a modal dialog runs.

#include "platform/mfc/ccmdtarget.h"
#include "platform/win/kernel.h"
#include "platform/win/message.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

#ifndef CREATE_SUSPENDED
#define CREATE_SUSPENDED 0x00000004
#endif
#ifndef THREAD_PRIORITY_NORMAL
#define THREAD_PRIORITY_NORMAL 0
#endif
#ifndef THREAD_PRIORITY_HIGHEST
#define THREAD_PRIORITY_HIGHEST 2
#endif

using AFX_THREADPROC = UINT (*)(LPVOID);

class CWnd;

class CWinThread : public CCmdTarget {
  DECLARE_DYNAMIC(CWinThread)
 public:
  CWnd* m_pMainWnd = nullptr;
  HANDLE m_hThread = nullptr;
  DWORD m_nThreadID = 0;
  BOOL m_bAutoDelete = TRUE;

  CWinThread();
  CWinThread(AFX_THREADPROC procedure, LPVOID parameter);
  ~CWinThread() override;

  BOOL CreateThread(DWORD flags = 0, UINT stackSize = 0, void* security = nullptr);
  DWORD ResumeThread();
  BOOL SetThreadPriority(int priority);
  int GetThreadPriority() const { return priority_; }
  virtual CWnd* GetMainWnd();

  virtual BOOL InitInstance();
  virtual int ExitInstance();
  // The message loop of a user-interface thread: until WM_QUIT.
  virtual int Run();
  virtual BOOL PreTranslateMessage(MSG* message);
  virtual BOOL OnIdle(LONG count);

 private:
  UINT body();
  AFX_THREADPROC procedure_ = nullptr;
  LPVOID parameter_ = nullptr;
  int priority_ = THREAD_PRIORITY_NORMAL;
  std::mutex mutex_;
  std::condition_variable resumed_;
  bool suspended_ = false;
};

CWinThread* AfxBeginThread(AFX_THREADPROC procedure, LPVOID parameter,
                           int priority = THREAD_PRIORITY_NORMAL, UINT stackSize = 0,
                           DWORD flags = 0, void* security = nullptr);
CWinThread* AfxBeginThread(CRuntimeClass* threadClass, int priority = THREAD_PRIORITY_NORMAL,
                           UINT stackSize = 0, DWORD flags = 0, void* security = nullptr);
