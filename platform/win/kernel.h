#pragma once
// Kernel objects behind HANDLE: events, threads and mutexes (named mutexes are shared with other
// processes of the same user through lock files). Every handle is closed with CloseHandle; an
// unknown or closed handle fails with ERROR_INVALID_HANDLE.

#include "platform/win/types.h"

#include <cstddef>
#include <functional>

using SIZE_T = std::size_t;
using LPDWORD = DWORD*;
using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_TIMEOUT 258u
#define WAIT_FAILED 0xFFFFFFFFu
#define STILL_ACTIVE 259u

#define SYNCHRONIZE 0x00100000u
#define MUTEX_ALL_ACCESS 0x001F0001u
#define EVENT_ALL_ACCESS 0x001F0003u
#define CREATE_SUSPENDED 0x00000004u

BOOL CloseHandle(HANDLE object);

// Manual-reset events stay signalled until reset; auto-reset events release one waiter and reset.
// A name is shared within the process: a second CreateEvent of the name answers the same event
// with ERROR_ALREADY_EXISTS.
HANDLE CreateEvent(LPSECURITY_ATTRIBUTES attributes, BOOL manualReset, BOOL initialState, LPCSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);

// Events: until signalled. Threads: until ended. Mutexes: until owned by the calling thread
// (recursively). Answers WAIT_OBJECT_0, WAIT_TIMEOUT or WAIT_FAILED.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);

// A thread over std::thread; the handle is signalled when the routine returns, and the routine's
// answer becomes the exit code. Closing the handle does not stop the thread. CREATE_SUSPENDED is
// refused with ERROR_NOT_SUPPORTED.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, SIZE_T stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD flags, LPDWORD threadId);
// STILL_ACTIVE while the thread runs.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

// A mutex without a name lives in this process. A named one is one mutex for every process of the
// user: if it existed already (here or in another process) the answer is a handle to it, the last
// error is ERROR_ALREADY_EXISTS and `initialOwner` is ignored; otherwise the last error is 0.
// Names may hold any characters; they never name a path.
HANDLE CreateMutex(LPSECURITY_ATTRIBUTES attributes, BOOL initialOwner, LPCSTR name);
// Null with ERROR_FILE_NOT_FOUND when no process has the mutex.
HANDLE OpenMutex(DWORD desiredAccess, BOOL inheritHandle, LPCSTR name);
// ERROR_NOT_OWNER when the calling thread does not own it.
BOOL ReleaseMutex(HANDLE mutex);

void Sleep(DWORD milliseconds);

namespace pelna {

// A thread running `body`, whose answer becomes the exit code; otherwise as CreateThread.
HANDLE startThread(std::function<DWORD()> body, DWORD* threadId = nullptr);

}  // namespace pelna
