#pragma once
// A message-box answerer for tests: installs itself for its lifetime, records every box and
// answers the scripted buttons in order (the box's default button once the script has run out).

#include "platform/win/messagebox.h"

#include <deque>
#include <mutex>
#include <vector>

namespace pelna {

class ScriptedMessageBox {
 public:
  explicit ScriptedMessageBox(std::vector<int> answers = {});
  ~ScriptedMessageBox();
  ScriptedMessageBox(const ScriptedMessageBox&) = delete;
  ScriptedMessageBox& operator=(const ScriptedMessageBox&) = delete;

  void answer(int button);
  std::vector<MessageBoxRequest> shown() const;
  // Boxes answered with their default button because the script was empty.
  int unscripted() const;

 private:
  int respond(const MessageBoxRequest& request);

  mutable std::mutex mutex_;
  std::deque<int> answers_;
  std::vector<MessageBoxRequest> shown_;
  int unscripted_ = 0;
  MessageBoxAnswerer previous_;
};

}  // namespace pelna
