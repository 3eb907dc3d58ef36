#pragma once
// The CAD standard check, on a worker of its own: the settings dialog for the selected drawings,
// then the maker's CAD editor, which does the check. That editor is a Windows program that
// cannot run here: the check says so and ends, leaving no file behind.

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/win/message.h"
#include "platform/win/types.h"

class COrvikListView;

class CCadCheck {
 public:
  // 0 checked, 1 cancelled in the settings, 2 a setting of the editor could not be changed,
  // 4 the editor could not be started.
  enum Result { CHECKED = 0, CANCELLED = 1, NO_SETTING = 2, NOT_STARTED = 4 };
  // Sent to the frame when the worker has ended.
  static constexpr UINT WM_CHECK_ENDED = WM_USER + 5;

  // Takes the selected drawings of `list` on the calling (user-interface) thread.
  CCadCheck(COrvikListView* list, std::string programFolder);
  ~CCadCheck();
  CCadCheck(const CCadCheck&) = delete;
  CCadCheck& operator=(const CCadCheck&) = delete;

  void Start();
  void Stop() { m_stop = true; }
  bool IsRunning() const { return m_thread.joinable() && !m_finished.load(); }
  void Join();
  int GetResult() const { return m_result.load(); }

 private:
  int run();

  HWND m_frame = nullptr;
  std::vector<std::string> m_drawings;
  std::string m_programFolder;
  std::thread m_thread;
  std::atomic<bool> m_stop{false};
  std::atomic<bool> m_finished{false};
  std::atomic<int> m_result{CHECKED};
};
