/*
 * Checks events, threads and named mutexes by making waits succeed, time out or fail in a fixed
 * order. Threads are steered with events and a second process with pipes, so the outcome rests on
 * what has been signalled and not on who happened to run first. Creating a name that already
 * exists succeeds too, and only GetLastError tells the two cases apart, so it is read before
 * another platform call can change it. The mutex tests run with a fixture folder in which the
 * mutex's files appear.
 */
#include "platform/win/error.h"
#include "platform/win/kernel.h"
#include "platform/win/systemtime.h"

#include "platformtestfolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

TEST(Event, AWaitTimesOutUntilTheEventIsSet) {
  HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(event, nullptr);
  const DWORD start = GetTickCount();
  EXPECT_EQ(WaitForSingleObject(event, 50), WAIT_TIMEOUT);
  // The unsigned difference stays right even if the tick count wraps; 45 instead of 50 accepts a
  // wait measured up to 5 ms short.
  EXPECT_GE(GetTickCount() - start, 45u);
  std::thread setter([&] { SetEvent(event); });
  // Holds whether the setter runs before or after this wait begins, because a manual-reset event
  // keeps its signal.
  EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
  setter.join();
  // Manual reset: it stays signalled until reset.
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  ResetEvent(event);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(CloseHandle(event));
}

TEST(Event, AnAutoResetEventReleasesOneWaitAtATime) {
  HANDLE event = CreateEvent(nullptr, FALSE, TRUE, nullptr);
  // The event is created signalled, so the first wait succeeds at once and uses the signal up; the
  // second finds none.
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
  SetEvent(event);
  EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
  CloseHandle(event);
}

TEST(Event, ANamedEventIsSharedWithinTheProcess) {
  HANDLE first = CreateEvent(nullptr, TRUE, FALSE, "pelna-test-event");
  EXPECT_EQ(GetLastError(), 0u);
  HANDLE second = CreateEvent(nullptr, TRUE, FALSE, "pelna-test-event");
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  SetEvent(second);
  // Both handles refer to one event, so a signal set through the second is seen through the first.
  EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);
  CloseHandle(first);
  CloseHandle(second);
}

TEST(Handle, ClosedOrUnknownHandlesFail) {
  HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  ASSERT_TRUE(CloseHandle(event));
  EXPECT_FALSE(CloseHandle(event));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  // A dead handle gives WAIT_FAILED, which a caller can tell from the WAIT_TIMEOUT of a live but
  // unset event.
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
  EXPECT_FALSE(SetEvent(event));
}

// Reads the gate through a pointer to the caller's variable, which must therefore outlive that
// read. The returned 42 becomes the thread's exit code.
DWORD worker(LPVOID parameter) {
  auto* gate = static_cast<HANDLE*>(parameter);
  WaitForSingleObject(*gate, INFINITE);
  return 42;
}

TEST(Thread, ReportsStillActiveThenItsExitCode) {
  HANDLE gate = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, 0, worker, &gate, 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  // The gate is still unset, so the worker cannot have returned and the result does not depend on
  // timing.
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
  SetEvent(gate);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 42u);
  CloseHandle(thread);
  CloseHandle(gate);
}

TEST(Thread, ClosingTheHandleDoesNotStopTheThread) {
  std::atomic<bool> ran{false};
  HANDLE closed = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  HANDLE done = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  HANDLE thread = pelna::startThread([&] {
    // Goes on only once its handle is closed.
    WaitForSingleObject(closed, INFINITE);
    ran = true;
    SetEvent(done);
    return DWORD{0};
  });
  ASSERT_TRUE(CloseHandle(thread));
  SetEvent(closed);
  EXPECT_EQ(WaitForSingleObject(done, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(ran);
  CloseHandle(closed);
  CloseHandle(done);
}

TEST(Thread, ASuspendedStartIsRefused) {
  EXPECT_EQ(CreateThread(nullptr, 0, worker, nullptr, CREATE_SUSPENDED, nullptr), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
}

class NamedMutexTest : public ::testing::Test {
 protected:
  PlatformTestFolder folder_;
};

TEST_F(NamedMutexTest, ASecondHolderInTheProcessIsRefusedUntilRelease) {
  HANDLE first = CreateMutex(nullptr, TRUE, "h_PelnaAssist_PrevInstance");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), 0u);
  // The owner may take it again (recursion) and must release it as often.
  EXPECT_EQ(WaitForSingleObject(first, 0), WAIT_OBJECT_0);

  DWORD otherWait = 0;
  DWORD afterRelease = 0;
  HANDLE tried = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  HANDLE released = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  // Ownership belongs to a thread: the first thread would merely recurse, so a refusal can be
  // shown only from another one.
  std::thread other([&] {
    HANDLE second = CreateMutex(nullptr, TRUE, "h_PelnaAssist_PrevInstance");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    otherWait = WaitForSingleObject(second, 30);
    EXPECT_FALSE(ReleaseMutex(second));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_OWNER));
    // The first holder lets go only once this refusal has been seen, however late this thread ran.
    SetEvent(tried);
    WaitForSingleObject(released, INFINITE);
    afterRelease = WaitForSingleObject(second, INFINITE);
    ReleaseMutex(second);
    CloseHandle(second);
  });
  EXPECT_EQ(WaitForSingleObject(tried, INFINITE), WAIT_OBJECT_0);
  // One hold from CreateMutex with TRUE and one from the wait make two, so two releases succeed
  // and the third fails.
  EXPECT_TRUE(ReleaseMutex(first));
  EXPECT_TRUE(ReleaseMutex(first));
  EXPECT_FALSE(ReleaseMutex(first));
  SetEvent(released);
  // The two wait results are plain variables written by the other thread; they may be read only
  // after this join.
  other.join();
  EXPECT_EQ(otherWait, WAIT_TIMEOUT);
  EXPECT_EQ(afterRelease, WAIT_OBJECT_0);
  CloseHandle(first);
  CloseHandle(tried);
  CloseHandle(released);
}

TEST_F(NamedMutexTest, ASecondProcessIsRefusedWhileTheFirstHoldsIt) {
  int ready[2];
  int quit[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(quit), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child takes the mutex, reports through ready, then blocks on quit. It does not call
  // ReleaseMutex, so its exit is what frees the mutex. _exit keeps the copied process from running
  // the fixture's destructor and the exit handlers.
  if (child == 0) {
    HANDLE held = CreateMutex(nullptr, TRUE, "CoreMainGuard");
    const char state = held != nullptr && GetLastError() == 0 ? 'y' : 'n';
    (void)!write(ready[1], &state, 1);
    char ignored;
    (void)!read(quit[0], &ignored, 1);
    _exit(0);
  }
  char state = 0;
  // Blocks until the child has tried to take the mutex, so the checks below cannot run too early.
  ASSERT_EQ(read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, 'y');

  HANDLE opened = OpenMutex(MUTEX_ALL_ACCESS, FALSE, "CoreMainGuard");
  ASSERT_NE(opened, nullptr);
  // Asking for initial ownership of an existing mutex yields a handle but no ownership, as the
  // timed-out wait shows.
  HANDLE mutex = CreateMutex(nullptr, TRUE, "CoreMainGuard");
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_EQ(WaitForSingleObject(mutex, 50), WAIT_TIMEOUT);

  (void)!write(quit[1], "q", 1);
  int status = 0;
  waitpid(child, &status, 0);
  // The holder's end releases it.
  EXPECT_EQ(WaitForSingleObject(mutex, INFINITE), WAIT_OBJECT_0);
  EXPECT_TRUE(ReleaseMutex(mutex));
  CloseHandle(mutex);
  CloseHandle(opened);
}

TEST_F(NamedMutexTest, OpenFindsNoMutexThatNobodyHas) {
  EXPECT_EQ(OpenMutex(MUTEX_ALL_ACCESS, FALSE, "nobody-has-this"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  HANDLE made = CreateMutex(nullptr, FALSE, "nobody-has-this");
  CloseHandle(made);
  // The name existed a moment ago; closing its last handle must make it unknown again.
  EXPECT_EQ(OpenMutex(MUTEX_ALL_ACCESS, FALSE, "nobody-has-this"), nullptr);
}

TEST_F(NamedMutexTest, ANameIsNeverAPath) {
  HANDLE mutex = CreateMutex(nullptr, FALSE, "../../escape/attempt");
  ASSERT_NE(mutex, nullptr);
  // Each dot is written as %2E and each slash as %2F, so "../" becomes "%2E%2E%2F" and the whole
  // name stays a single file name. The files are looked for while the handle is still open.
  for (const char* suffix : {".gate", ".ref", ".own"}) {
    EXPECT_EQ(access((folder_.file("runtime/pelna-mutex-") + std::to_string(getuid()) + "-%2E%2E%2F%2E%2E%2Fescape%2Fattempt" + suffix).c_str(),
                     F_OK),
              0);
  }
  CloseHandle(mutex);
}

}  // namespace
