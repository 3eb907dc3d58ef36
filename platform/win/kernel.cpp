#include "platform/win/kernel.h"

#include "platform/win/appdata.h"
#include "platform/win/error.h"
#include "platform/win/kernelobject.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

namespace {

using Clock = std::chrono::steady_clock;

std::optional<Clock::time_point> deadlineAfter(DWORD milliseconds) {
  if (milliseconds == INFINITE) return std::nullopt;
  return Clock::now() + std::chrono::milliseconds(milliseconds);
}

// Waits on `condition` until `ready` holds or the deadline passes; answers whether it holds.
template <typename Predicate>
bool waitUntil(std::condition_variable& condition, std::unique_lock<std::mutex>& lock,
               const std::optional<Clock::time_point>& deadline, Predicate ready) {
  if (!deadline) {
    condition.wait(lock, ready);
    return true;
  }
  return condition.wait_until(lock, *deadline, ready);
}

struct HandleTable {
  std::mutex mutex;
  std::unordered_map<HANDLE, std::pair<std::shared_ptr<HANDLE__>, int>> open;
};

HandleTable& handles() {
  static auto* table = new HandleTable;
  return *table;
}

class Event : public HANDLE__ {
 public:
  Event(bool manualReset, bool signalled) : manualReset_(manualReset), signalled_(signalled) {}

  DWORD wait(DWORD milliseconds) override {
    std::unique_lock lock(mutex_);
    if (!waitUntil(changed_, lock, deadlineAfter(milliseconds), [this] { return signalled_; })) return WAIT_TIMEOUT;
    if (!manualReset_) signalled_ = false;
    return WAIT_OBJECT_0;
  }

  void set() {
    {
      std::lock_guard lock(mutex_);
      signalled_ = true;
    }
    if (manualReset_) {
      changed_.notify_all();
    } else {
      changed_.notify_one();
    }
  }

  void reset() {
    std::lock_guard lock(mutex_);
    signalled_ = false;
  }

 private:
  const bool manualReset_;
  bool signalled_;
  std::mutex mutex_;
  std::condition_variable changed_;
};

class Thread : public HANDLE__ {
 public:
  DWORD wait(DWORD milliseconds) override {
    std::unique_lock lock(mutex_);
    return waitUntil(ended_, lock, deadlineAfter(milliseconds), [this] { return done_; }) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
  }

  void finish(DWORD exitCode) {
    {
      std::lock_guard lock(mutex_);
      exitCode_ = exitCode;
      done_ = true;
    }
    ended_.notify_all();
  }

  DWORD exitCode() {
    std::lock_guard lock(mutex_);
    return done_ ? exitCode_ : STILL_ACTIVE;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  DWORD exitCode_ = STILL_ACTIVE;
};

// A file lock that names a mutex for every process of the user. Three lock files: "gate" makes
// the existence test and the first open one step, "ref" is held shared by every process that has
// the mutex open, "own" is held exclusively by the process whose thread owns it.
class LockFiles {
 public:
  static std::unique_ptr<LockFiles> open(const std::string& name, bool createOnly, bool& existed, DWORD& error) {
    auto files = std::unique_ptr<LockFiles>(new LockFiles);
    const std::string base = lockFolder() + "/pelna-mutex-" + std::to_string(getuid()) + "-" + encode(name);
    files->gate_ = openFile(base + ".gate");
    files->ref_ = openFile(base + ".ref");
    files->own_ = openFile(base + ".own");
    if (files->gate_ < 0 || files->ref_ < 0 || files->own_ < 0) {
      error = pelna::win32ErrorFromErrno(errno);
      return nullptr;
    }
    while (flock(files->gate_, LOCK_EX) != 0 && errno == EINTR) {
    }
    existed = flock(files->ref_, LOCK_EX | LOCK_NB) != 0;
    bool keep = true;
    if (existed) {
      flock(files->ref_, LOCK_SH);
    } else if (createOnly) {
      flock(files->ref_, LOCK_SH);
    } else {
      flock(files->ref_, LOCK_UN);
      keep = false;
    }
    flock(files->gate_, LOCK_UN);
    if (!keep) {
      error = ERROR_FILE_NOT_FOUND;
      return nullptr;
    }
    return files;
  }

  ~LockFiles() {
    for (int fd : {own_, ref_, gate_}) {
      if (fd >= 0) ::close(fd);
    }
  }

  bool tryOwn() { return flock(own_, LOCK_EX | LOCK_NB) == 0; }
  void disown() { flock(own_, LOCK_UN); }

 private:
  LockFiles() = default;

  static std::string lockFolder() { return pelna::runtimeFolder(); }

  // Any name maps to one plain file name: it can never reach another folder.
  static std::string encode(const std::string& name) {
    std::string out;
    for (unsigned char c : name) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
        out += static_cast<char>(c);
      } else {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", c);
        out += hex;
      }
    }
    return out;
  }

  static int openFile(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  }

  int gate_ = -1;
  int ref_ = -1;
  int own_ = -1;
};

class Mutex : public HANDLE__ {
 public:
  explicit Mutex(std::unique_ptr<LockFiles> files) : files_(std::move(files)) {}

  DWORD wait(DWORD milliseconds) override {
    const auto deadline = deadlineAfter(milliseconds);
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(mutex_);
    if (owner_ == self) {
      ++count_;
      return WAIT_OBJECT_0;
    }
    for (;;) {
      if (!waitUntil(released_, lock, deadline, [this] { return count_ == 0; })) return WAIT_TIMEOUT;
      if (!files_ || files_->tryOwn()) break;
      // Another process owns it: the lock file cannot be waited on with a timeout, so poll.
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      lock.lock();
      if (deadline && Clock::now() >= *deadline) return WAIT_TIMEOUT;
    }
    owner_ = self;
    count_ = 1;
    return WAIT_OBJECT_0;
  }

  bool release() {
    {
      std::lock_guard lock(mutex_);
      if (count_ == 0 || owner_ != std::this_thread::get_id()) return false;
      if (--count_ > 0) return true;
      owner_ = std::thread::id();
      if (files_) files_->disown();
    }
    released_.notify_one();
    return true;
  }

 private:
  std::unique_ptr<LockFiles> files_;
  std::mutex mutex_;
  std::condition_variable released_;
  std::thread::id owner_;
  int count_ = 0;
};

template <typename T>
struct NamedObjects {
  std::mutex mutex;
  std::map<std::string, std::weak_ptr<T>> byName;
};

template <typename T>
NamedObjects<T>& named() {
  static auto* objects = new NamedObjects<T>;
  return *objects;
}

}  // namespace

DWORD HANDLE__::wait(DWORD) {
  SetLastError(ERROR_INVALID_HANDLE);
  return WAIT_FAILED;
}

namespace pelna::kernel {

HANDLE openHandle(std::shared_ptr<HANDLE__> object) {
  auto handle = reinterpret_cast<HANDLE>(object.get());
  HandleTable& table = handles();
  std::lock_guard lock(table.mutex);
  auto& entry = table.open[handle];
  if (entry.second == 0) entry.first = std::move(object);
  ++entry.second;
  return handle;
}

std::shared_ptr<HANDLE__> objectOf(HANDLE handle) {
  HandleTable& table = handles();
  std::lock_guard lock(table.mutex);
  auto found = table.open.find(handle);
  if (found == table.open.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return found->second.first;
}

}  // namespace pelna::kernel

BOOL CloseHandle(HANDLE object) {
  std::shared_ptr<HANDLE__> last;
  {
    HandleTable& table = handles();
    std::lock_guard lock(table.mutex);
    auto found = table.open.find(object);
    if (found == table.open.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
    if (--found->second.second == 0) {
      last = std::move(found->second.first);
      table.open.erase(found);
    }
  }
  // `last` is released here, outside the table's lock.
  return TRUE;
}

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL manualReset, BOOL initialState, LPCSTR name) {
  if (name == nullptr || *name == '\0') {
    SetLastError(ERROR_SUCCESS);
    return pelna::kernel::openHandle(std::make_shared<Event>(manualReset != FALSE, initialState != FALSE));
  }
  auto& objects = named<Event>();
  std::lock_guard lock(objects.mutex);
  if (auto existing = objects.byName[name].lock()) {
    HANDLE handle = pelna::kernel::openHandle(existing);
    SetLastError(ERROR_ALREADY_EXISTS);
    return handle;
  }
  auto event = std::make_shared<Event>(manualReset != FALSE, initialState != FALSE);
  objects.byName[name] = event;
  SetLastError(ERROR_SUCCESS);
  return pelna::kernel::openHandle(event);
}

BOOL SetEvent(HANDLE event) {
  auto object = pelna::kernel::objectAs<Event>(event);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  object->set();
  return TRUE;
}

BOOL ResetEvent(HANDLE event) {
  auto object = pelna::kernel::objectAs<Event>(event);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  object->reset();
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
  auto target = pelna::kernel::objectOf(object);
  if (!target) return WAIT_FAILED;
  return target->wait(milliseconds);
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags,
                    LPDWORD threadId) {
  if (start == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if ((flags & CREATE_SUSPENDED) != 0) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  return pelna::startThread([start, parameter] { return start(parameter); }, threadId);
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode) {
  auto object = pelna::kernel::objectAs<Thread>(thread);
  if (!object || exitCode == nullptr) {
    SetLastError(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *exitCode = object->exitCode();
  return TRUE;
}

DWORD GetCurrentThreadId() { return static_cast<DWORD>(syscall(SYS_gettid)); }

DWORD GetCurrentProcessId() { return static_cast<DWORD>(getpid()); }

HANDLE CreateMutex(LPSECURITY_ATTRIBUTES, BOOL initialOwner, LPCSTR name) {
  if (name == nullptr || *name == '\0') {
    auto mutex = std::make_shared<Mutex>(nullptr);
    if (initialOwner) mutex->wait(INFINITE);
    SetLastError(ERROR_SUCCESS);
    return pelna::kernel::openHandle(mutex);
  }
  auto& objects = named<Mutex>();
  std::lock_guard lock(objects.mutex);
  if (auto existing = objects.byName[name].lock()) {
    HANDLE handle = pelna::kernel::openHandle(existing);
    SetLastError(ERROR_ALREADY_EXISTS);
    return handle;
  }
  bool existed = false;
  DWORD error = ERROR_SUCCESS;
  auto files = LockFiles::open(name, true, existed, error);
  if (!files) {
    SetLastError(error);
    return nullptr;
  }
  auto mutex = std::make_shared<Mutex>(std::move(files));
  if (initialOwner && !existed) mutex->wait(INFINITE);
  objects.byName[name] = mutex;
  HANDLE handle = pelna::kernel::openHandle(mutex);
  SetLastError(existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

HANDLE OpenMutex(DWORD, BOOL, LPCSTR name) {
  if (name == nullptr || *name == '\0') {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto& objects = named<Mutex>();
  std::lock_guard lock(objects.mutex);
  if (auto existing = objects.byName[name].lock()) {
    SetLastError(ERROR_SUCCESS);
    return pelna::kernel::openHandle(existing);
  }
  bool existed = false;
  DWORD error = ERROR_SUCCESS;
  auto files = LockFiles::open(name, false, existed, error);
  if (!files) {
    SetLastError(error);
    return nullptr;
  }
  auto mutex = std::make_shared<Mutex>(std::move(files));
  objects.byName[name] = mutex;
  SetLastError(ERROR_SUCCESS);
  return pelna::kernel::openHandle(mutex);
}

BOOL ReleaseMutex(HANDLE mutex) {
  auto object = pelna::kernel::objectAs<Mutex>(mutex);
  if (!object) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!object->release()) {
    SetLastError(ERROR_NOT_OWNER);
    return FALSE;
  }
  return TRUE;
}

void Sleep(DWORD milliseconds) {
  if (milliseconds == INFINITE) {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(24));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace pelna {

HANDLE startThread(std::function<DWORD()> body, DWORD* threadId) {
  auto thread = std::make_shared<Thread>();
  std::promise<DWORD> started;
  std::future<DWORD> id = started.get_future();
  try {
    std::thread([thread, body = std::move(body), started = std::move(started)]() mutable {
      started.set_value(GetCurrentThreadId());
      thread->finish(body());
    }).detach();
  } catch (const std::system_error& failure) {
    setLastErrorFromErrno(failure.code().value());
    return nullptr;
  }
  const DWORD tid = id.get();
  if (threadId != nullptr) *threadId = tid;
  SetLastError(ERROR_SUCCESS);
  return kernel::openHandle(thread);
}

}  // namespace pelna
