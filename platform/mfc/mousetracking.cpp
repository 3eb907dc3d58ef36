#include "platform/mfc/mousetracking.h"

#include <QEvent>
#include <QWidget>

#include "platform/mfc/inputrouter.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

namespace {

// Sends WM_MOUSELEAVE at the widget's next leave, then goes.
class LeaveWatch : public QObject {
 public:
  LeaveWatch(HWND window, QObject* parent) : QObject(parent), window_(window) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Leave && !done_) {
      done_ = true;
      deleteLater();
      if (::IsWindow(window_)) ::SendMessage(window_, WM_MOUSELEAVE, 0, 0);
    }
    return false;
  }

 private:
  HWND window_;
  bool done_ = false;
};

}  // namespace

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track) {
  if (!track || !(track->dwFlags & TME_LEAVE)) return FALSE;
  QWidget* widget = pelna::mfc::widgetOf(track->hwndTrack);
  if (!widget) return FALSE;
  // One watch at a time, as a second request before the leave changes nothing.
  for (QObject* child : widget->children()) {
    if (dynamic_cast<LeaveWatch*>(child)) return TRUE;
  }
  widget->installEventFilter(new LeaveWatch(track->hwndTrack, widget));
  return TRUE;
}

namespace pelna::mfc {

void sendMouseMoves(HWND window) {
  QWidget* widget = widgetOf(window);
  if (!widget) return;
  widget->setMouseTracking(true);
  routeInput(window, widget, InputRoute::All);
}

}  // namespace pelna::mfc
