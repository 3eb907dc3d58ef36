#include "platform/win/scriptedmessagebox.h"

namespace pelna {

ScriptedMessageBox::ScriptedMessageBox(std::vector<int> answers) : answers_(answers.begin(), answers.end()) {
  previous_ = setMessageBoxAnswerer([this](const MessageBoxRequest& request) { return respond(request); });
}

ScriptedMessageBox::~ScriptedMessageBox() { setMessageBoxAnswerer(std::move(previous_)); }

void ScriptedMessageBox::answer(int button) {
  std::lock_guard lock(mutex_);
  answers_.push_back(button);
}

std::vector<MessageBoxRequest> ScriptedMessageBox::shown() const {
  std::lock_guard lock(mutex_);
  return shown_;
}

int ScriptedMessageBox::unscripted() const {
  std::lock_guard lock(mutex_);
  return unscripted_;
}

int ScriptedMessageBox::respond(const MessageBoxRequest& request) {
  std::lock_guard lock(mutex_);
  shown_.push_back(request);
  if (answers_.empty()) {
    ++unscripted_;
    return defaultMessageBoxButton(request.type);
  }
  int button = answers_.front();
  answers_.pop_front();
  return button;
}

}  // namespace pelna
