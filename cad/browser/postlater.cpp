#include "cad/browser/postlater.h"

#include <QCoreApplication>
#include <QTimer>

#include "platform/win/message.h"

namespace {

constexpr int DELAY_MS = 10;

}  // namespace

void PostMessageLater(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A window gone in the meantime takes no message.
  QTimer::singleShot(DELAY_MS, QCoreApplication::instance(),
                     [window, message, wParam, lParam] { ::PostMessage(window, message, wParam, lParam); });
}
