/*
 * Ties window handles to Qt widgets in both directions. createPeer makes the widget through the
 * class's factory and enters a peer in a map; the window side then calls that peer when text,
 * geometry or visibility change, and the peer passes it to the widget. The other way,
 * application-wide and per-widget event filters turn Qt events into window messages and key
 * translation. Each direction compares before it writes, so a change does not echo back. Widgets,
 * timers and the wait cursor belong to the thread that called attachGuiThread, and runOnGui brings
 * work there from other threads.
 */
#include "platform/mfc/widgetpeer.h"

#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/coledroptarget.h"
#include "platform/mfc/controlcolours.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/hostwidget.h"
#include "platform/mfc/inputrouter.h"
#include "platform/mfc/keymap.h"
#include "platform/mfc/waitcursor.h"
#include "platform/win/kernel.h"
#include "platform/win/menu.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace pelna::mfc {
namespace {

// Zero until attachGuiThread has run, which is how hasGui tells that there is no user interface.
// It is atomic because other threads read it.
std::atomic<DWORD> guiThread{0};

struct WindowClass {
  WNDPROC procedure;
  WidgetFactory factory;
};
// Guards windowClasses(), which registerWindowClass writes and createPeer reads.
std::mutex classesMutex;
// Made at first use and never destroyed, so it can be used from static initialisers and during
// exit in whatever order those run. The other maps here are made the same way.
std::map<std::string, WindowClass>& windowClasses() {
  static auto* map = new std::map<std::string, WindowClass>;
  return *map;
}

// A pop-up window without a title bar (a splash, a tip) has no frame on Windows: none here either.
bool framelessPopup(DWORD style) {
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME together, so the whole mask is compared: a
  // pop-up with WS_BORDER alone has no title bar and counts as frameless.
  return (style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION;
}

// Holds the window handle as a number on the widget. windowOf finds the window by it, and detach
// clears it.
const char* const hwndProperty = "pelna.hwnd";
const char* const viewportClientProperty = "pelna.viewportClient";

class QtWindowPeer;
// Owns the peers; setWindowPeer is given only the raw pointer. An entry goes in at the end of
// createPeer and comes out in detach.
std::map<HWND, std::unique_ptr<QtWindowPeer>>& peers() {
  static auto* map = new std::map<HWND, std::unique_ptr<QtWindowPeer>>;
  return *map;
}

QRect toQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// The rectangle as widget geometry wants it: relative to the parent's client area for a child, to
// the screen otherwise. GetWindowRect answers in screen coordinates, so a child at (130, 90) whose
// parent's client area starts at (100, 50) becomes (30, 40).
RECT windowRect(HWND window) {
  RECT r{0, 0, 0, 0};
  ::GetWindowRect(window, &r);
  if (GetWindowLong(window, GWL_STYLE) & WS_CHILD) {
    HWND parent = ::GetParent(window);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
  }
  return r;
}

// Keeps top-level windows and MDI subwindows in step with what the user does to them.
class UserChangeFilter : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(object);
    HWND window = widget ? windowOf(widget) : nullptr;
    // windowOf also climbs to parent widgets, so a window found this way may belong to a parent.
    // Only events of the window's own widget go further.
    if (!window || widget != widgetOf(window)) return false;
    switch (event->type()) {
      case QEvent::Close:
        // The widget does not close by itself: the window gets WM_CLOSE and decides. If it is
        // destroyed there, detach only schedules the widget's deletion, so the widget outlives
        // this event.
        event->ignore();
        ::SendMessage(window, WM_CLOSE, 0, 0);
        return true;
      case QEvent::WindowStateChange:
        keepZoomed(window, widget);
        // New insets change the client area though the outer rectangle may be the same, so the
        // window must be told with the client's size.
        if (keepFrameInsets(window, widget)) {
          RECT client{};
          ::GetClientRect(window, &client);
          ::SendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        }
        return false;
      case QEvent::Resize:
      case QEvent::Move: {
        // A maximised window is zoomed before its views hear of the new size.
        keepZoomed(window, widget);
        // A maximised MDI child has no frame of its own: its client area is all of it.
        const bool framed = keepFrameInsets(window, widget);
        QRect g = widget->geometry();
        // A RECT's right and bottom lie just outside, whereas QRect::right() is the last column
        // inside; hence x plus width. A widget at (10, 20) of 300 by 200 gives {10, 20, 310, 220}.
        RECT r{g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
        RECT own = windowRect(window);
        // Equal rectangles mean the window already knows this place, as when geometryChanged
        // itself moved the widget. Without this test each such move would be reported back as the
        // user's.
        if (!EqualRect(&r, &own)) {
          peerMovedWindow(window, r);
        } else if (framed) {
          RECT client{};
          ::GetClientRect(window, &client);
          ::SendMessage(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        }
        return false;
      }
      case QEvent::Hide:
        // When visibilityChanged hides the widget, WS_VISIBLE is already clear and nothing is
        // reported. The last test leaves out minimising, where Qt sends a hide event but still
        // counts the widget as visible.
        if (widget->isWindow() && ::IsWindowVisible(window) && !widget->isVisible()) {
          peerChangedVisibility(window, false);
        }
        return false;
      default:
        return false;
    }
  }

 private:
  // The insets of an MDI child's frame around the widget of its client area; true when they changed.
  static bool keepFrameInsets(HWND window, QWidget* widget) {
    auto* sub = qobject_cast<QMdiSubWindow*>(widget);
    QWidget* inner = sub ? sub->widget() : nullptr;
    if (!inner || !sub->isVisible()) return false;
    // The layout places the client widget only once it runs; the insets must be those it gives.
    if (QLayout* layout = sub->layout()) layout->activate();
    const QRect g = inner->geometry();
    // The 1 makes up for QRect's inclusive right and bottom. In a subwindow 300 wide, a client at
    // x 4 with width 292 has right() 295, so the right inset is 300 - 295 - 1 = 4.
    const RECT insets{g.left(), g.top(), sub->width() - g.right() - 1, sub->height() - g.bottom() - 1};
    const RECT before = nonClientInsets(window);
    if (EqualRect(&insets, &before)) return false;
    setNonClientInsets(window, insets);
    return true;
  }

  // Copies the widget's maximised state into WS_MAXIMIZE. The style is written only when that bit
  // differs, since this runs on every move and resize.
  static void keepZoomed(HWND window, const QWidget* widget) {
    LONG style = ::GetWindowLong(window, GWL_STYLE);
    LONG zoomed = widget->isMaximized() ? (style | WS_MAXIMIZE) : (style & ~static_cast<LONG>(WS_MAXIMIZE));
    if (zoomed != style) ::SetWindowLong(window, GWL_STYLE, zoomed);
  }
};

UserChangeFilter& userChangeFilter() {
  static auto* filter = new UserChangeFilter;
  return *filter;
}

// Keyboard input goes through PreTranslateMessage and the accelerators first.
class KeyFilter : public QObject {
 public:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || replayingInput()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A key the first receiver left goes on to its parents; it was offered once already. Events
    // are made on the stack, so a new key often has the address of the one before: only the same
    // key going up to a strict ancestor is that propagation.
    const Delivery delivery{event, event->type(), key->key(), key->modifiers(), key->timestamp()};
    // If a line edit ignores a key, Qt offers the same event to the panel around it: the delivery
    // matches and the panel is an ancestor, so it passes by here. A repeated key arrives at the
    // line edit itself again and is treated as new.
    if (delivery == last_ && lastReceiver_ && widget != lastReceiver_ && widget->isAncestorOf(lastReceiver_)) {
      return false;
    }
    last_ = delivery;
    lastReceiver_ = widget;
    // A dialog of the toolkit's own (a message box, a file dialog) runs its own modal loop, as
    // Windows' do: the keys typed in it never reach the accelerators of the frame it opened over.
    const QWidget* top = widget->window();
    if (qobject_cast<const QDialog*>(top) && !top->property(hwndProperty).isValid()) return false;
    HWND window = windowOf(widget);
    if (!window) return false;
    UINT vk = virtualKeyOf(*key);
    // A key without a virtual key code cannot be put into a message, so Qt alone handles it.
    if (!vk) return false;
    Qt::KeyboardModifiers modifiers = key->modifiers();
    setKeyModifiers(modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier,
                    modifiers & Qt::AltModifier);
    bool down = event->type() == QEvent::KeyPress;
    // With Alt held the key becomes a WM_SYSKEY message: Alt+X pressed is WM_SYSKEYDOWN, X alone
    // WM_KEYDOWN. The lParam of 1 is a repeat count of one, with no scan code or state bits.
    MSG message{window,
                static_cast<UINT>(modifiers & Qt::AltModifier ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP)
                                                             : (down ? WM_KEYDOWN : WM_KEYUP)),
                vk,
                1,
                0,
                {0, 0}};
    // True ends the event here, so the widget does not see a key that was translated. Otherwise Qt
    // delivers it as usual, except for an Alt+Space that opened a menu.
    if (CWnd::WalkPreTranslateTree(nullptr, &message)) return true;
    return message.message == WM_SYSKEYDOWN && vk == VK_SPACE && showWindowMenu(window);
  }

 private:
  struct Delivery {
    // Only compared, never followed: the event it points to is gone once its delivery ends.
    const QEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    quint64 timestamp = 0;
    bool operator==(const Delivery&) const = default;
  };
  // Alt+Space opens the window menu of the top-level window, where it has one of its own.
  static bool showWindowMenu(HWND window) {
    HWND top = window;
    while (top && (GetWindowLong(top, GWL_STYLE) & WS_CHILD)) top = GetParent(top);
    HMENU menu = top ? pelna::madeWindowMenu(top) : nullptr;
    if (!menu) return false;
    RECT rect{};
    GetWindowRect(top, &rect);
    // TPM_RETURNCMD makes the call return the chosen command instead of posting it, and 0 when the
    // menu was dismissed. The command then goes out as WM_SYSCOMMAND. A dismissed menu still uses
    // up the key.
    UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD, rect.left, rect.top, 0, top, nullptr));
    if (chosen) SendMessage(top, WM_SYSCOMMAND, chosen, 0);
    return true;
  }

  Delivery last_;
  // Becomes null when the widget is deleted, so the ancestor test is not made on a dead receiver.
  QPointer<QWidget> lastReceiver_;
};

// The Qt side of one window. Qt may delete a widget together with its parent while the window
// still exists, so the widget is held by a QPointer and tested before use.
class QtWindowPeer : public WindowPeer {
 public:
  QPointer<QWidget> widget;
  // The widget that takes the window's children. It is the same as the widget above unless
  // createPeer or setClientWidget chose an inner one.
  QPointer<QWidget> client;
  QFont font;
  bool hasFont = false;

  void textChanged(HWND window) override {
    if (!widget) return;
    QString text = QString::fromUtf8(storedWindowText(window));
    // Tested first, because a top-level widget shows its text as a title whatever its type.
    if (widget->isWindow()) {
      widget->setWindowTitle(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A static shows "&x" as the mnemonic x and "&&" as "&", unless SS_NOPREFIX.
      if (!(GetWindowLong(window, GWL_STYLE) & 0x80)) {
        // The doubled ampersands are parked as a control character while single ones are removed.
        // "Save && &Exit" becomes "Save \x01 &Exit", then "Save \x01 Exit", then "Save & Exit".
        // Removing first would lose the real ampersand too.
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
      }
      label->setText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      // Setting a text resets the cursor, the selection and the undo history, so an edit that
      // already shows this text is left alone. The same holds for the multi-line edit below.
      if (line->text() != text) line->setText(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      if (edit->toPlainText() != text) edit->setPlainText(text);
    } else {
      widget->setWindowTitle(text);
      widget->update();
    }
  }

  // Edit controls answer from the widget, which holds what the user has typed. False leaves the
  // caller's text untouched.
  bool readText(HWND, std::string& text) override {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
      text = line->text().toStdString();
      return true;
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
      text = edit->toPlainText().toStdString();
      return true;
    }
    return false;
  }

  void geometryChanged(HWND window) override {
    if (!widget) return;
    QRect target = toQRect(windowRect(window));
    // Skips the widget that already stands there, as after a move by the user that
    // UserChangeFilter reported.
    if (widget->geometry() != target) widget->setGeometry(target);
  }

  void visibilityChanged(HWND window) override {
    if (!widget) return;
    bool visible = (GetWindowLong(window, GWL_STYLE) & WS_VISIBLE) != 0;
    // The limits are set before the window appears, so that it does not open outside them.
    if (visible && widget->isWindow()) applyTrackSizes(window);
    // isVisibleTo asks whether the child would show if its parent did. A plain isVisible is false
    // for every child of a frame not yet shown, and would say nothing about the child's own state.
    if (widget->isVisibleTo(widget->parentWidget()) != visible || widget->isWindow()) {
      widget->setVisible(visible);
    }
    // A dialog or frame that is shown comes to the front with the keyboard focus, as on Windows.
    if (visible && (qobject_cast<QDialog*>(widget) || qobject_cast<QMainWindow*>(widget))) {
      widget->raise();
      activateWhenExposed(widget);
    }
  }

  // A window not yet on the screen cannot take the focus: it asks once it is.
  static void activateWhenExposed(QWidget* widget) {
    // Null until Qt has made the native window.
    QWindow* window = widget->windowHandle();
    if (!window || window->isExposed()) {
      widget->activateWindow();
      return;
    }
    // The filter is a child of the native window and so goes with it if no expose ever comes.
    // Otherwise it asks for activation at the expose and then deletes itself.
    auto* filter = new ExposeActivation(window);
    window->installEventFilter(filter);
  }

  class ExposeActivation : public QObject {
   public:
    explicit ExposeActivation(QWindow* window) : QObject(window), window_(window) {}
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Expose && window_->isExposed()) {
        window_->requestActivate();
        deleteLater();
      }
      return false;
    }

   private:
    QWindow* window_;
  };

  // The sizes the user may give a top-level window, as its WM_GETMINMAXINFO answers them.
  void applyTrackSizes(HWND window) {
    const LONG unlimited = QWIDGETSIZE_MAX;
    // The fields are filled beforehand, so a window that leaves the message unanswered gets no
    // limits: minimum 0, maximum QWIDGETSIZE_MAX. One that sets only ptMinTrackSize to 400 by 300
    // keeps the open maximum.
    MINMAXINFO info{{0, 0},
                    {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                    {0, 0},
                    {0, 0},
                    {unlimited, unlimited}};
    ::SendMessage(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    widget->setMinimumSize(std::max<LONG>(info.ptMinTrackSize.x, 0), std::max<LONG>(info.ptMinTrackSize.y, 0));
    // Qt accepts no maximum above QWIDGETSIZE_MAX and none below zero, so larger and negative
    // answers are cut to that range.
    widget->setMaximumSize(std::clamp<LONG>(info.ptMaxTrackSize.x, 0, unlimited),
                           std::clamp<LONG>(info.ptMaxTrackSize.y, 0, unlimited));
  }

  void enabledChanged(HWND window) override {
    if (widget) widget->setEnabled(::IsWindowEnabled(window) != FALSE);
  }

  void parentChanged(HWND window) override {
    if (!widget) return;
    HWND parent = ::GetParent(window);
    bool child = (GetWindowLong(window, GWL_STYLE) & WS_CHILD) != 0;
    QWidget* parentWidget = child ? clientWidgetOf(parent) : nullptr;
    const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
    // The flags given here replace the old ones, so a frameless pop-up must ask for its missing
    // frame again.
    widget->setParent(parentWidget, parentWidget           ? Qt::WindowFlags(Qt::Widget)
                                    : framelessPopup(style) ? Qt::Window | Qt::FramelessWindowHint
                                                            : Qt::WindowFlags(Qt::Window));
    // setParent with flags hides the widget, so its place and visibility are applied again from
    // the window.
    geometryChanged(window);
    visibilityChanged(window);
  }

  void menuChanged(HWND window) override;

  void styleChanged(HWND window) override { updateDropAcceptance(window); }

  void focus(HWND) override {
    if (widget) widget->setFocus(Qt::OtherFocusReason);
  }

  // A list or tree draws its rows in its viewport, which an update of the control alone leaves
  // as it was. Painted at once, the rows are marked first and painted with the control: a
  // repaint of each would paint the rows twice.
  void invalidate(HWND, bool updateNow) override {
    if (!widget) return;
    auto* area = qobject_cast<QAbstractScrollArea*>(widget.data());
    QWidget* rows = area ? area->viewport() : nullptr;
    if (rows) rows->update();
    if (updateNow)
      widget->repaint();
    else
      widget->update();
  }

  // The order matters. The handle is cleared and the filter removed before the widget is hidden,
  // so the hide is not reported as a change by the user. Deletion is deferred because this may run
  // inside one of the widget's own events. Taking the peer out of the map destroys this object at
  // the end of the method, so nothing may use it afterwards.
  void detach(HWND window) override {
    if (widget) {
      widget->setProperty(hwndProperty, QVariant());
      widget->removeEventFilter(&userChangeFilter());
      widget->hide();
      widget->disconnect();
      widget->deleteLater();
    }
    widget = nullptr;
    // The peer goes now: a new window may get this handle value next.
    auto self = peers().extract(window);
  }
};

// Empty until setMenuBarBuilder is called; until then menuChanged does nothing.
std::function<void(HWND, QWidget*)>& menuBarBuilder() {
  static auto* builder = new std::function<void(HWND, QWidget*)>;
  return *builder;
}

void QtWindowPeer::menuChanged(HWND window) {
  if (widget && menuBarBuilder()) menuBarBuilder()(window, widget);
}

QtWindowPeer* peerOf(HWND window) {
  auto it = peers().find(window);
  return it == peers().end() ? nullptr : it->second.get();
}

// Orders by window first, then by id, so the same id in two windows names two separate timers.
struct TimerKey {
  HWND window;
  UINT_PTR id;
  bool operator<(const TimerKey& o) const {
    return window != o.window ? window < o.window : id < o.id;
  }
};
// Used only inside calls made through runOnGui, which is why it has no lock. The same goes for
// waitDepth below.
std::map<TimerKey, QPointer<QTimer>>& timers() {
  static auto* map = new std::map<TimerKey, QPointer<QTimer>>;
  return *map;
}

int waitDepth = 0;

// Runs the thread's waiting messages, then looks for WM_QUIT by itself and turns it into the end
// of Qt's event loop: PostQuitMessage(3) makes the loop return 3.
void pumpQueue() {
  pumpMessages();
  MSG quit;
  if (PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    QCoreApplication::exit(static_cast<int>(quit.wParam));
  }
}

}  // namespace

void setMenuBarBuilder(std::function<void(HWND, QWidget*)> builder) {
  menuBarBuilder() = std::move(builder);
}

void attachGuiThread() {
  if (!qApp) return;
  guiThread = GetCurrentThreadId();
  setQueueWakeHook([] {
    if (QCoreApplication* app = QCoreApplication::instance()) {
      // Queued, so a wake from another thread runs pumpQueue later on the application's thread and
      // not inside the call that posted the message.
      QMetaObject::invokeMethod(app, &pumpQueue, Qt::QueuedConnection);
    }
  });
  restoreFocusQuery();
  static KeyFilter keys;
  qApp->installEventFilter(&keys);
}

void restoreFocusQuery() {
  setFocusQuery([] {
    QWidget* focus = QApplication::focusWidget();
    // The focus may sit in an inner widget that has no window of its own; windowOf then answers
    // the window around it.
    return focus ? windowOf(focus) : nullptr;
  });
}

bool hasGui() { return guiThread.load() != 0 && qApp != nullptr; }

bool onGuiThread() {
  return hasGui() && QThread::currentThread() == qApp->thread();
}

DWORD guiThreadId() { return guiThread.load(); }

// Calls directly when there is no user interface, or when already on its thread, where waiting for
// itself would block for ever. Callers capture their locals by reference and rely on the call
// being done on return.
void runOnGui(const std::function<void()>& call) {
  if (!hasGui() || onGuiThread()) {
    call();
    return;
  }
  callOnThread(guiThread.load(), call);
}

void registerWindowClass(const char* name, WNDPROC procedure, WidgetFactory factory) {
  WNDCLASS cls{};
  cls.lpfnWndProc = procedure ? procedure : ::DefWindowProc;
  cls.lpszClassName = name;
  ::RegisterClass(&cls);
  std::lock_guard lock(classesMutex);
  // Registering a name again replaces its factory; windows that already exist keep their widgets.
  windowClasses()[name] = WindowClass{cls.lpfnWndProc, std::move(factory)};
}

void createPeer(HWND window, const CREATESTRUCT& create) {
  // A window made on another thread, or without a user interface, gets no widget, and widgetOf
  // answers null for it.
  if (!onGuiThread()) return;
  // The factory is copied under the lock and called after it is released. A factory that registers
  // a class or makes further windows would otherwise lock the same mutex twice.
  WidgetFactory factory;
  {
    std::lock_guard lock(classesMutex);
    auto it = windowClasses().find(create.lpszClass ? create.lpszClass : "");
    if (it != windowClasses().end()) factory = it->second.factory;
  }
  bool child = (create.style & WS_CHILD) != 0;
  QWidget* parent = child ? clientWidgetOf(create.hwndParent) : nullptr;
  // An unknown class, or one registered without a factory, gets a plain HostWidget.
  QWidget* widget = factory ? factory(window, create, parent) : new HostWidget(window, parent);
  if (!widget) return;
  // A factory may have left out the parent it was given; a child must still end up in its parent's
  // client widget.
  if (child && widget->parentWidget() != parent) widget->setParent(parent);
  if (!child && framelessPopup(create.style)) widget->setWindowFlag(Qt::FramelessWindowHint, true);
  auto peer = std::make_unique<QtWindowPeer>();
  peer->widget = widget;
  peer->client = widget;
  // A factory that gave its scroll area's viewport as the client area did so before the peer existed.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget); area && area->property(viewportClientProperty).toBool())
    peer->client = area->viewport();
  // Containers have an inner widget that takes the children: a main window's central widget, an
  // MDI child's content, an MDI area's viewport.
  if (auto* main = qobject_cast<QMainWindow*>(widget); main && main->centralWidget()) {
    peer->client = main->centralWidget();
  } else if (auto* sub = qobject_cast<QMdiSubWindow*>(widget); sub && sub->widget()) {
    peer->client = sub->widget();
  } else if (auto* area = qobject_cast<QMdiArea*>(widget)) {
    peer->client = area->viewport();
  }
  widget->setProperty(hwndProperty, QVariant::fromValue(reinterpret_cast<qulonglong>(window)));
  if (!child || qobject_cast<QMdiSubWindow*>(widget)) widget->installEventFilter(&userChangeFilter());
  routeInput(window, widget, InputRoute::Notifications);
  if (child) askColoursOfParent(window, widget);
  // Each default is replaced by itself: a width of 300 with a default height gives 300 by 480.
  widget->setGeometry(QRect(create.x == CW_USEDEFAULT ? 0 : create.x, create.y == CW_USEDEFAULT ? 0 : create.y,
                            create.cx == CW_USEDEFAULT ? 640 : create.cx, create.cy == CW_USEDEFAULT ? 480 : create.cy));
  widget->setEnabled(!(create.style & WS_DISABLED));
  // Hidden for now; visibilityChanged shows it according to WS_VISIBLE.
  widget->hide();
  QtWindowPeer* raw = peer.get();
  // Entered only now. Until here widgetOf answers null for this window, so UserChangeFilter
  // ignores whatever events the steps above cause.
  peers()[window] = std::move(peer);
  setWindowPeer(window, raw);
  if (create.dwExStyle & WS_EX_ACCEPTFILES) updateDropAcceptance(window);
  raw->textChanged(window);
  if (raw->hasFont) widget->setFont(raw->font);
}

QWidget* widgetOf(HWND window) {
  QtWindowPeer* peer = peerOf(window);
  return peer ? peer->widget.data() : nullptr;
}

bool waitUntilOnScreen(HWND window, int milliseconds) {
  QWidget* widget = widgetOf(window);
  if (!widget || !onGuiThread()) return false;
  // The events run below may delete the window, so the pointer must be able to become null.
  QPointer<QWidget> top = widget->window();
  QElapsedTimer waited;
  waited.start();
  const auto exposed = [&] { return top && top->isVisible() && top->windowHandle() && top->windowHandle()->isExposed(); };
  // Besides the time limit, the wait ends as soon as the window is hidden or deleted, since no
  // expose would follow.
  while (top && top->isVisible() && !exposed() && waited.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  // The expose just handled painted the widget; what that queued reaches the server now.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  return exposed();
}

QWidget* clientWidgetOf(HWND window) {
  QtWindowPeer* peer = peerOf(window);
  if (!peer) return nullptr;
  // An inner client can be deleted before the widget itself, for instance when a central widget is
  // replaced; children then go to the widget.
  return peer->client ? peer->client.data() : peer->widget.data();
}

void setClientWidget(HWND window, QWidget* client) {
  if (QtWindowPeer* peer = peerOf(window)) peer->client = client;
}

namespace {

// Keeps the non-client insets equal to the frame and scroll bars around the viewport. It is a
// child of the area, so it lives as long as the pointer it holds.
class ViewportInsets : public QObject {
 public:
  ViewportInsets(HWND window, QAbstractScrollArea* area) : QObject(area), window_(window), area_(area) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      QRect inner = area_->viewport()->geometry();
      setNonClientInsets(window_, RECT{inner.left(), inner.top(), area_->width() - inner.right() - 1,
                                       area_->height() - inner.bottom() - 1});
    }
    return false;
  }

 private:
  HWND window_;
  QAbstractScrollArea* area_;
};

}  // namespace

void useViewportAsClientArea(HWND window, QAbstractScrollArea* area) {
  // When a factory calls this, there is no peer yet and setClientWidget has no effect; createPeer
  // reads this property instead.
  area->setProperty(viewportClientProperty, true);
  auto* insets = new ViewportInsets(window, area);
  // Both are watched because a scroll bar that appears resizes the viewport while the area keeps
  // its size.
  area->installEventFilter(insets);
  area->viewport()->installEventFilter(insets);
  setClientWidget(window, area->viewport());
}

HWND windowOf(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    QVariant value = w->property(hwndProperty);
    if (value.isValid()) {
      HWND window = reinterpret_cast<HWND>(value.toULongLong());
      // A handle whose window no longer exists is passed over, and the search goes on with the
      // parent.
      if (IsWindow(window)) return window;
    }
  }
  return nullptr;
}

void applyFont(HWND window, const QFont& font) {
  QtWindowPeer* peer = peerOf(window);
  if (!peer) return;
  peer->font = font;
  peer->hasFont = true;
  if (peer->widget) peer->widget->setFont(font);
}

bool fontMessage(HWND window, UINT message, WPARAM wParam, LRESULT& result) {
  // Remembers the handles so that WM_GETFONT gives back what WM_SETFONT brought; it does not own
  // the fonts.
  static std::map<HWND, HGDIOBJ> fonts;
  switch (message) {
    case WM_SETFONT: {
      auto font = reinterpret_cast<HGDIOBJ>(wParam);
      fonts[window] = font;
      // A null font is remembered as such, but the widget keeps the font it has.
      if (font) applyFont(window, font->font);
      result = 0;
      return true;
    }
    case WM_GETFONT: {
      auto it = fonts.find(window);
      result = it == fonts.end() ? 0 : reinterpret_cast<LRESULT>(it->second);
      return true;
    }
    case WM_NCDESTROY:
      // Handle values are used again, so a leftover entry would give a new window this one's font.
      // False lets the caller go on handling the message.
      fonts.erase(window);
      return false;
    default:
      return false;
  }
}

bool setTimer(HWND window, UINT_PTR id, UINT elapse) {
  if (!hasGui() || !IsWindow(window)) return false;
  bool made = false;
  runOnGui([&] {
    // Stops a timer of the same id first, since the new entry would overwrite it in the map and
    // leave it running. Already on the right thread, the nested runOnGui calls directly.
    killTimer(window, id);
    auto* timer = new QTimer(qApp);
    timer->setInterval(static_cast<int>(elapse));
    // The timer posts rather than sends, so WM_TIMER waits its turn in the window's queue.
    QObject::connect(timer, &QTimer::timeout, [window, id] {
      ::PostMessage(window, WM_TIMER, id, 0);
    });
    timer->start();
    timers()[TimerKey{window, id}] = timer;
    made = true;
  });
  return made;
}

bool killTimer(HWND window, UINT_PTR id) {
  if (!hasGui()) return false;
  bool killed = false;
  runOnGui([&] {
    auto it = timers().find(TimerKey{window, id});
    if (it == timers().end()) return;
    if (it->second) {
      // Stopped at once, though deleted later. A WM_TIMER already posted stays in the queue and
      // can still arrive.
      it->second->stop();
      it->second->deleteLater();
    }
    timers().erase(it);
    killed = true;
  });
  return killed;
}

void beginWaitCursor() {
  runOnGui([] {
    // Only the outermost pair touches the cursor: begin, begin, end, end sets it at the first call
    // (0 to 1) and restores it at the last (1 to 0).
    if (waitDepth++ == 0 && qApp) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  });
}

void endWaitCursor() {
  runOnGui([] {
    // An end without a begin stops at the first test, so the depth never falls below zero.
    if (waitDepth > 0 && --waitDepth == 0 && qApp) QGuiApplication::restoreOverrideCursor();
  });
}

}  // namespace pelna::mfc
