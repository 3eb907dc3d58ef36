/*
 * Hands each message box to an exchangeable answerer kept in one mutex-guarded slot, or else
 * prints it and picks a button from the type flags.
 */
#include "platform/win/messagebox.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace {

struct Answerer {
  std::mutex mutex;
  pelna::MessageBoxAnswerer answerer;
};

Answerer& installed() {
  // Never destroyed, so destructors of other statics can still show a box.
  static auto* instance = new Answerer;
  return *instance;
}

std::vector<int> buttonsOf(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

}  // namespace

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
  pelna::MessageBoxRequest request{owner, text != nullptr ? text : "", caption != nullptr ? caption : "", type};
  pelna::MessageBoxAnswerer answerer;
  {
    // Copied under the lock but called after its release: an answerer that shows another box or
    // installs a new answerer would otherwise deadlock on this mutex.
    Answerer& a = installed();
    std::lock_guard lock(a.mutex);
    answerer = a.answerer;
  }
  if (answerer) return answerer(request);
  std::fprintf(stderr, "[%s] %s\n", request.caption.c_str(), request.text.c_str());
  return pelna::defaultMessageBoxButton(type);
}

namespace pelna {

MessageBoxAnswerer setMessageBoxAnswerer(MessageBoxAnswerer answerer) {
  Answerer& a = installed();
  std::lock_guard lock(a.mutex);
  std::swap(a.answerer, answerer);
  return answerer;
}

int defaultMessageBoxButton(UINT type) {
  const std::vector<int> buttons = buttonsOf(type);
  // MB_YESNO | MB_DEFBUTTON2 is 0x104, which gives index 1 and so IDNO.
  const std::size_t index = (type & MB_DEFMASK) >> 8;
  return index < buttons.size() ? buttons[index] : buttons.front();
}

}  // namespace pelna
