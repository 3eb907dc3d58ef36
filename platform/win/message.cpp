/*
 * Gives each thread one queue holding two streams: calls that other threads wait on, and posted
 * messages. Both arrive under the receiving queue's mutex, which also wakes its condition variable
 * and then its hook. SendMessage and callOnThread go through deliverCall, the posting functions
 * through post; PeekMessage and pumpMessages drain both streams, and GetMessage loops over
 * PeekMessage. Calls, hooks and window procedures run with no queue mutex held, because they may
 * send or post again and the mutexes are not recursive.
 */
#include "platform/win/message.h"

#include "platform/win/windowprocedure.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace {

struct ThreadQueue;

// A call that another thread waits for.
struct SentCall {
  std::function<void()> call;
  std::shared_ptr<ThreadQueue> sender;
  // Guarded by the mutex of the sender's queue, not the receiver's, since the sender waits on its
  // own condition variable.
  bool done = false;
};

struct ThreadQueue {
  DWORD threadId = 0;
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<MSG> posted;
  std::deque<std::shared_ptr<SentCall>> sent;
  std::function<void()> wake;
  // Turns false when the owning thread ends. A thread that fetched this queue from the registry
  // earlier still holds it, and checks this flag under the mutex before adding anything.
  bool alive = true;
  // Read and changed only by the owning thread, so it needs no lock. It is a depth because a
  // running call can itself wait and serve further calls.
  int sendDepth = 0;
};

std::mutex registryMutex;
std::map<DWORD, std::shared_ptr<ThreadQueue>>& registry() {
  // The map is allocated once and not deleted, so queue holders destroyed late in the process can
  // still erase their entries.
  static auto* queues = new std::map<DWORD, std::shared_ptr<ThreadQueue>>;
  return *queues;
}

void finish(const std::shared_ptr<SentCall>& item) {
  auto sender = item->sender;
  std::lock_guard lock(sender->mutex);
  item->done = true;
  sender->arrived.notify_all();
}

// Ends with the thread: pending senders are released with a 0 answer.
struct QueueHolder {
  std::shared_ptr<ThreadQueue> queue;
  ~QueueHolder() {
    if (!queue) return;
    {
      std::lock_guard lock(registryMutex);
      registry().erase(queue->threadId);
    }
    std::deque<std::shared_ptr<SentCall>> pending;
    {
      std::lock_guard lock(queue->mutex);
      queue->alive = false;
      pending.swap(queue->sent);
      queue->posted.clear();
    }
    // Runs after the queue's own mutex is released, because finish locks the sender's; two queue
    // mutexes are not held together.
    for (auto& item : pending) finish(item);
  }
};

thread_local QueueHolder holder;
thread_local unsigned keyModifiers = 0;

// Makes and registers the calling thread's queue on first use. The holder is thread-local, so
// testing it needs no lock.
std::shared_ptr<ThreadQueue> myQueue() {
  if (!holder.queue) {
    auto queue = std::make_shared<ThreadQueue>();
    queue->threadId = pelna::detail::currentThreadId();
    std::lock_guard lock(registryMutex);
    registry()[queue->threadId] = queue;
    holder.queue = queue;
  }
  return holder.queue;
}

// The calling thread gets a queue on demand, but another thread must already have one; otherwise
// the answer is null and sending or posting to it fails.
std::shared_ptr<ThreadQueue> queueOf(DWORD threadId) {
  if (threadId == pelna::detail::currentThreadId()) return myQueue();
  std::lock_guard lock(registryMutex);
  auto it = registry().find(threadId);
  return it == registry().end() ? nullptr : it->second;
}

// Runs the sent calls waiting for the calling thread; answers how many.
int runSentCalls(ThreadQueue& queue) {
  int count = 0;
  for (;;) {
    std::shared_ptr<SentCall> item;
    {
      std::lock_guard lock(queue.mutex);
      if (queue.sent.empty()) return count;
      item = queue.sent.front();
      queue.sent.pop_front();
    }
    ++queue.sendDepth;
    item->call();
    --queue.sendDepth;
    finish(item);
    ++count;
  }
}

// Queues the call on the target, then blocks until it is marked done. A true answer also covers a
// call released because its thread ended, so a result the call was to fill in keeps its initial
// value.
bool deliverCall(DWORD threadId, std::function<void()> call) {
  auto target = queueOf(threadId);
  if (!target) return false;
  auto me = myQueue();
  auto item = std::make_shared<SentCall>();
  item->call = std::move(call);
  item->sender = me;
  std::function<void()> hook;
  {
    std::lock_guard lock(target->mutex);
    if (!target->alive) return false;
    target->sent.push_back(item);
    hook = target->wake;
    target->arrived.notify_all();
  }
  if (hook) hook();
  // Wait for the answer, meanwhile serving the calls that others send to this thread.
  for (;;) {
    std::shared_ptr<SentCall> incoming;
    {
      std::unique_lock lock(me->mutex);
      // Also wakes for calls sent to this thread. If two threads send to each other, each runs the
      // other's call here; without that both would wait forever.
      me->arrived.wait(lock, [&] { return item->done || !me->sent.empty(); });
      // Tested first, so once the answer is in, calls still waiting stay queued for the next
      // runSentCalls or wait.
      if (item->done) return true;
      incoming = me->sent.front();
      me->sent.pop_front();
    }
    ++me->sendDepth;
    incoming->call();
    --me->sendDepth;
    finish(incoming);
  }
}

bool inFilter(const MSG& m, HWND window, UINT filterMin, UINT filterMax) {
  if (window && m.hwnd != window && !IsChild(window, m.hwnd)) return false;
  // Only 0 and 0 together mean no range. With WM_KEYDOWN to WM_KEYUP (0x0100 to 0x0101), WM_CHAR
  // (0x0102) is passed over.
  if (filterMin == 0 && filterMax == 0) return true;
  return m.message >= filterMin && m.message <= filterMax;
}

bool post(const std::shared_ptr<ThreadQueue>& queue, const MSG& m) {
  if (!queue) return false;
  std::function<void()> hook;
  {
    std::lock_guard lock(queue->mutex);
    if (!queue->alive) return false;
    queue->posted.push_back(m);
    hook = queue->wake;
    queue->arrived.notify_all();
  }
  if (hook) hook();
  return true;
}

DWORD tickCount() {
  using namespace std::chrono;
  // The cast keeps only what fits a DWORD, so times wrap around; compare them by unsigned
  // subtraction.
  return static_cast<DWORD>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD owner = pelna::windowThread(window);
  if (owner == 0) return 0;
  if (owner == pelna::detail::currentThreadId()) {
    return pelna::detail::callWindowProcedure(window, message, wParam, lParam);
  }
  LRESULT result = 0;
  // Capturing by reference works because deliverCall returns only after the call has run or has
  // been dropped.
  deliverCall(owner, [&] {
    result = pelna::detail::callWindowProcedure(window, message, wParam, lParam);
  });
  return result;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD owner = pelna::windowThread(window);
  if (owner == 0) return FALSE;
  return post(queueOf(owner), MSG{window, message, wParam, lParam, tickCount(), {0, 0}}) ? TRUE
                                                                                         : FALSE;
}

BOOL PostThreadMessage(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
  return post(queueOf(threadId), MSG{nullptr, message, wParam, lParam, tickCount(), {0, 0}})
             ? TRUE
             : FALSE;
}

void PostQuitMessage(int exitCode) {
  // Joins the end of the queue like other posts, with the exit code in wParam.
  post(myQueue(), MSG{nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0, tickCount(), {0, 0}});
}

BOOL PeekMessage(LPMSG message, HWND window, UINT filterMin, UINT filterMax, UINT removeFlags) {
  auto queue = myQueue();
  // Must come before the lock below, as runSentCalls takes the same mutex.
  runSentCalls(*queue);
  std::lock_guard lock(queue->mutex);
  for (auto it = queue->posted.begin(); it != queue->posted.end(); ++it) {
    if (!inFilter(*it, window, filterMin, filterMax)) continue;
    if (message) *message = *it;
    if (removeFlags & PM_REMOVE) queue->posted.erase(it);
    return TRUE;
  }
  return FALSE;
}

BOOL GetMessage(LPMSG message, HWND window, UINT filterMin, UINT filterMax) {
  auto queue = myQueue();
  for (;;) {
    if (PeekMessage(message, window, filterMin, filterMax, PM_REMOVE)) {
      return message->message == WM_QUIT ? FALSE : TRUE;
    }
    std::unique_lock lock(queue->mutex);
    // The condition is tested under the lock before sleeping, so a message that arrived after
    // PeekMessage gave up is not missed. A sent call also ends the wait, and the next PeekMessage
    // runs it.
    queue->arrived.wait(lock, [&] {
      if (!queue->sent.empty()) return true;
      for (const auto& m : queue->posted) {
        if (inFilter(m, window, filterMin, filterMax)) return true;
      }
      return false;
    });
  }
}

LRESULT DispatchMessage(const MSG* message) {
  if (!message || !message->hwnd || !IsWindow(message->hwnd)) return 0;
  return pelna::detail::callWindowProcedure(message->hwnd, message->message, message->wParam,
                                            message->lParam);
}

BOOL TranslateMessage(const MSG*) {
  // Characters arrive from the user-interface layer as their own messages.
  return FALSE;
}

BOOL InSendMessage() { return myQueue()->sendDepth > 0 ? TRUE : FALSE; }

short GetKeyState(int virtualKey) {
  unsigned bit = virtualKey == VK_SHIFT ? 1u : virtualKey == VK_CONTROL ? 2u : virtualKey == VK_MENU ? 4u : 0u;
  // 0x8000 as a short is negative, so callers can test for a value below 0. Other keys get no bit
  // and answer 0.
  return (keyModifiers & bit) ? static_cast<short>(0x8000) : 0;
}

namespace pelna {

namespace detail {
void ensureQueue() { myQueue(); }
}  // namespace detail

void setQueueWakeHook(std::function<void()> hook) {
  auto queue = myQueue();
  std::lock_guard lock(queue->mutex);
  queue->wake = std::move(hook);
}

int pumpMessages() {
  auto queue = myQueue();
  int count = runSentCalls(*queue);
  for (;;) {
    MSG m;
    {
      std::lock_guard lock(queue->mutex);
      // The search restarts from the front each round, since the dispatched procedure may have
      // changed the queue. With WM_QUIT then WM_PAINT queued, WM_PAINT is taken and WM_QUIT stays.
      auto it = queue->posted.begin();
      while (it != queue->posted.end() && it->message == WM_QUIT) ++it;
      if (it == queue->posted.end()) break;
      m = *it;
      queue->posted.erase(it);
    }
    DispatchMessage(&m);
    ++count;
    // Calls that arrived during the dispatch run before the next posted message.
    count += runSentCalls(*queue);
  }
  return count;
}

bool callOnThread(DWORD threadId, const std::function<void()>& call) {
  if (threadId == detail::currentThreadId()) {
    call();
    return true;
  }
  return deliverCall(threadId, call);
}

void setKeyModifiers(bool shift, bool control, bool alt) {
  keyModifiers = (shift ? 1u : 0u) | (control ? 2u : 0u) | (alt ? 4u : 0u);
}

}  // namespace pelna
