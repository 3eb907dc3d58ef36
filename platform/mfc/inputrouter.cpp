/*
 * Filters a widget's events and sends them to its window as messages before the widget sees them.
 * For input sent through deliver, a Pending record stays on a stack during the send; if the
 * message reaches the default input handling, replay finds that record and gives the original
 * event back to the widget. The filter lets such a replayed event through, so the widget acts on
 * this input only when the window's code leaves it to the default. Focus changes are only
 * announced and always go on to the widget.
 */
#include "platform/mfc/inputrouter.h"

#include "platform/mfc/keymap.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>

#include <vector>

namespace pelna::mfc {
namespace {

// An event whose message is being handled; the default handling gives it back to its receiver.
struct Pending {
  HWND window;
  UINT message;
  // Becomes null if the message's handler deletes the widget; replay then does nothing.
  QPointer<QObject> receiver;
  // Borrowed from Qt and valid only while deliver runs.
  QEvent* event;
  // Keeps a second default call for the same message from delivering the event twice.
  bool replayed;
};
thread_local std::vector<Pending> pending;
// Events on their way back to their receiver. The receiver is part of the key because Qt can offer
// the same event object to a parent, whose own router must still turn it into a message.
thread_local std::vector<std::pair<const QEvent*, const QObject*>> replays;
// The window that lost the focus last, for the WM_SETFOCUS that follows.
thread_local HWND focusLeft = nullptr;
// The windows whose context-menu requests are being delivered, innermost last.
thread_local std::vector<HWND> contextOrigins;

WPARAM keysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  WPARAM keys = 0;
  if (buttons & Qt::LeftButton) keys |= 0x0001;
  if (buttons & Qt::RightButton) keys |= 0x0002;
  if (modifiers & Qt::ShiftModifier) keys |= 0x0004;
  if (modifiers & Qt::ControlModifier) keys |= 0x0008;
  if (buttons & Qt::MiddleButton) keys |= 0x0010;
  return keys;
}

LPARAM pointOf(QPoint p) { return MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y())); }

void replay(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Searched from the innermost record, since handlers can cause further input while an outer
  // message is still being handled.
  for (auto it = pending.rbegin(); it != pending.rend(); ++it) {
    if (it->window != window || it->message != message) continue;
    if (it->replayed || !it->receiver) return;
    it->replayed = true;
    // Copied out before sending: a nested deliver may grow the vector and invalidate the iterator.
    QObject* receiver = it->receiver;
    QEvent* event = it->event;
    replays.emplace_back(event, receiver);
    QCoreApplication::sendEvent(receiver, event);
    replays.pop_back();
    return;
  }
  // A request the program sent goes on to the parent, as the widget's own would.
  if ((message == WM_CONTEXTMENU || message == WM_MOUSEWHEEL) && (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) {
    ::SendMessage(::GetParent(window), message, wParam, lParam);
  }
}

struct InstallDefault {
  InstallDefault() { pelna::setInputDefault(replay); }
} installDefault;

class InputRouter : public QObject {
 public:
  InputRouter(HWND window, InputRoute route, QObject* parent)
      : QObject(parent), window_(window), route_(route) {}
  // Notifications never replaces a route already set, so a later, weaker request cannot switch off
  // mouse and key messages.
  void widen(InputRoute route) {
    if (route != InputRoute::Notifications) route_ = route;
  }

  bool eventFilter(QObject* object, QEvent* event) override {
    for (const auto& [replayed, receiver] : replays) {
      if (replayed == event && receiver == object) return false;
    }
    // The widget may outlive its window; its events then go straight to it.
    if (!IsWindow(window_)) return false;
    switch (event->type()) {
      case QEvent::FocusIn: {
        HWND previous = focusLeft;
        focusLeft = nullptr;
        ::SendMessage(window_, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
        return false;
      }
      case QEvent::FocusOut: {
        // Qt has already moved the focus by now, so this is the widget gaining it, or null when
        // none does.
        QWidget* next = QApplication::focusWidget();
        focusLeft = window_;
        ::SendMessage(window_, WM_KILLFOCUS, reinterpret_cast<WPARAM>(next ? windowOf(next) : nullptr), 0);
        return false;
      }
      case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        // On this route right clicks already arrive as button messages, so only requests from the
        // keyboard or other sources go further.
        if (route_ == InputRoute::Control && menu->reason() == QContextMenuEvent::Mouse) {
          event->accept();
          return true;
        }
        // A request the child left keeps the child's window, as Windows passes it on.
        bool passedOn = !pending.empty() && pending.back().message == WM_CONTEXTMENU && pending.back().replayed;
        // Example: child A leaves the request to the default, and during that replay Qt offers it
        // to parent B. The innermost record is A's and marked replayed, so B's message names A as
        // the origin.
        HWND origin = passedOn && !contextOrigins.empty() ? contextOrigins.back() : window_;
        LPARAM where = menu->reason() == QContextMenuEvent::Keyboard ? MAKELPARAM(0xFFFF, 0xFFFF)
                                                                     : pointOf(menu->globalPos());
        contextOrigins.push_back(origin);
        bool handled = deliver(object, event, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(origin), where);
        contextOrigins.pop_back();
        return handled;
      }
      case QEvent::Enter: {
        // A window that answers WM_SETCURSOR itself keeps the cursor it came with: its widget's
        // own shape (the text cursor of an edit) gives way to the parent's.
        constexpr WORD inClientArea = 1;
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && ::SendMessage(window_, WM_SETCURSOR, reinterpret_cast<WPARAM>(window_),
                                    MAKELPARAM(inClientArea, WM_MOUSEMOVE)) != 0) {
          widget->setCursor(widget->parentWidget() ? widget->parentWidget()->cursor() : QCursor(Qt::ArrowCursor));
        }
        return false;
      }
      case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        WPARAM keys = keysOf(wheel->buttons(), wheel->modifiers());
        // Going through short keeps the sign: a backward notch of -120 becomes 0xFF88 in the high
        // word.
        auto delta = static_cast<WORD>(static_cast<short>(wheel->angleDelta().y()));
        // Wheel positions are in screen coordinates, unlike the widget coordinates of the button
        // and move messages below.
        return deliver(object, event, WM_MOUSEWHEEL, MAKEWPARAM(keys, delta),
                       pointOf(wheel->globalPosition().toPoint()));
      }
      default:
        break;
    }
    // Everything above is sent on every route; mouse and key messages need a wider one.
    if (route_ == InputRoute::Notifications) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        UINT message = mouseMessage(*mouse);
        // Presses of other buttons, such as the middle one, have no message here and go directly
        // to the widget.
        if (!message) return false;
        return deliver(object, event, message, keysOf(mouse->buttons(), mouse->modifiers()),
                       pointOf(mouse->position().toPoint()));
      }
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        UINT vk = virtualKeyOf(*key);
        if (!vk) return false;
        // The low bits hold a repeat count of 1; bit 30 marks a key that was already down.
        return deliver(object, event, WM_KEYDOWN, vk, key->isAutoRepeat() ? 0x40000001 : 1);
      }
      default:
        return false;
    }
  }

 private:
  static UINT mouseMessage(const QMouseEvent& mouse) {
    bool right = mouse.button() == Qt::RightButton;
    bool left = mouse.button() == Qt::LeftButton;
    switch (mouse.type()) {
      case QEvent::MouseButtonPress:
        return left ? WM_LBUTTONDOWN : right ? WM_RBUTTONDOWN : 0;
      case QEvent::MouseButtonRelease:
        return left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : 0;
      case QEvent::MouseButtonDblClick:
        // A fast second right click counts as another press, so the window sees down, up, down,
        // up.
        return left ? WM_LBUTTONDBLCLK : right ? WM_RBUTTONDOWN : 0;
      default:
        return WM_MOUSEMOVE;
    }
  }

  // Sends the message; the event is done with afterwards, whether the window handled it or its
  // default handling gave it back to the widget (which passed on what it left).
  bool deliver(QObject* receiver, QEvent* event, UINT message, WPARAM wParam, LPARAM lParam) {
    pending.push_back(Pending{window_, message, receiver, event, false});
    ::SendMessage(window_, message, wParam, lParam);
    pending.pop_back();
    // Accepting the event and returning true stops Qt from delivering it a second time.
    event->setAccepted(true);
    return true;
  }

  HWND window_;
  InputRoute route_;
};

// Keeps one router per target, found among its children; being a child, it is deleted with the
// target.
void install(HWND window, QObject* target, InputRoute route) {
  for (QObject* child : target->children()) {
    if (auto* router = dynamic_cast<InputRouter*>(child)) {
      router->widen(route);
      return;
    }
  }
  target->installEventFilter(new InputRouter(window, route, target));
}

}  // namespace

void routeInput(HWND window, QWidget* widget, InputRoute route) {
  if (!widget) return;
  install(window, widget, route);
  // A scroll area receives mouse and wheel events on its viewport but keys and focus itself, so
  // both get a router for the same window.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) install(window, area->viewport(), route);
}

// True only while replay is handing an event back to its widget.
bool replayingInput() { return !replays.empty(); }

}  // namespace pelna::mfc
