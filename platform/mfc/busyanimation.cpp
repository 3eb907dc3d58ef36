/*
 * Runs the ring of dots on a clock thread and shares its frames with the widget. play() collects
 * on the widget's thread what the clock needs (size, background colour, window id) and starts
 * run(), which draws a frame, shows it through DisplayWindow and publishes it in latest_ and
 * frames_. mutex_ guards those two and stopping_, and changed_ wakes both the waiters for frames
 * and the sleeping clock. stop() raises stopping_ and joins the thread, while paintEvent() shows
 * the newest published frame.
 */
#include "platform/mfc/busyanimation.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include <xcb/xcb.h>

namespace pelna::mfc {

// Touches no widget, only an image of its own, so run() may call it on the clock thread.
QImage busyFrame(QSize size, unsigned frame, QColor background) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  // The shorter side sets the scale, so the ring stays round and inside: for 100 x 60, side is 60,
  // ring 21.6 and dot 4.2, reaching 25.8 of the 30 pixels from the centre.
  const double side = std::min(size.width(), size.height());
  const double ring = side * 0.36;
  const double dot = std::max(side * 0.07, 1.5);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  const int head = static_cast<int>(frame % BusyAnimation::DOTS);
  for (int i = 0; i < BusyAnimation::DOTS; ++i) {
    // The head darkest, the dots behind it fading towards the background.
    const int behind = (head - i + BusyAnimation::DOTS) % BusyAnimation::DOTS;
    // The quarter turn taken off puts dot 0 at the top; as y grows downwards, higher numbers
    // follow clockwise, dot 3 being at the right.
    const double angle = 2 * std::numbers::pi * i / BusyAnimation::DOTS - std::numbers::pi / 2;
    // The head gets 40, the dot 9 behind it 202; from 10 behind on, the cap of 215 holds.
    const int shade = std::min(40 + behind * 18, 215);
    painter.setBrush(QColor(shade / 2, shade * 3 / 4, shade));
    painter.drawEllipse(centre + QPointF(std::cos(angle) * ring, std::sin(angle) * ring), dot, dot);
  }
  return image;
}

BusyAnimation::BusyAnimation(QWidget* parent) : QWidget(parent) {
  repaint_.setInterval(FRAME_MS);
  // The clock thread must not call update() itself, so this timer asks for the repaints on the
  // widget's own thread.
  QObject::connect(&repaint_, &QTimer::timeout, this, [this] { update(); });
}

// The thread uses this object, and destroying a std::thread that is still joinable ends the
// program.
BusyAnimation::~BusyAnimation() { stop(); }

void BusyAnimation::play() {
  if (playing()) return;
  // An empty size would give a null image and a window that X refuses.
  const QSize size = this->size().expandedTo(QSize(1, 1));
  const QColor background = palette().color(QPalette::Window);
  // The clock's own window lies inside the control's, which must be a window of the display.
  const unsigned long parentWindow =
      QGuiApplication::platformName() == QLatin1String("xcb") ? static_cast<unsigned long>(winId()) : 0;
  {
    std::lock_guard lock(mutex_);
    // Still true after an earlier stop(); left so, the new thread would end before its first
    // frame.
    stopping_ = false;
  }
  // Size and colour go in as copies: a resize or a palette change while playing shows only after
  // the next play().
  clock_ = std::thread([this, parentWindow, size, background] { run(parentWindow, size, background); });
  repaint_.start();
}

void BusyAnimation::stop() {
  if (!playing()) return;
  {
    // The lock must be released before the join, because run() needs it to see the flag and leave
    // its loop.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  clock_.join();
  repaint_.stop();
  update();
}

unsigned BusyAnimation::framesShown() const {
  std::lock_guard lock(mutex_);
  return frames_;
}

bool BusyAnimation::waitForFrames(unsigned count, int milliseconds) const {
  // The comparison is strict: with 5 from framesShown(), the wait ends at the 6th frame. It blocks
  // the caller, yet frames keep coming from the clock thread.
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return frames_ > count; });
}

void BusyAnimation::paintEvent(QPaintEvent*) {
  QImage frame;
  {
    std::lock_guard lock(mutex_);
    // Copying a QImage only shares its pixels, so the lock is held briefly; run() makes a new
    // image for each frame and leaves published ones unchanged.
    frame = latest_;
  }
  QPainter painter(this);
  if (frame.isNull()) {
    painter.fillRect(rect(), palette().color(QPalette::Window));
    return;
  }
  painter.drawImage(QPoint((width() - frame.width()) / 2, (height() - frame.height()) / 2), frame);
}

namespace {

// The clock's window on the display: its own connection, a child window of the control's.
class DisplayWindow {
 public:
  // On each early return window_ stays 0, which turns show() into a no-op and leaves the display
  // to paintEvent().
  DisplayWindow(unsigned long parent, QSize size) {
    if (!parent) return;
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, and that one has to be disconnected too.
    if (xcb_connection_has_error(connection_)) {
      close();
      return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
    // Frames are 32-bit pixels of 24-bit colour; another depth keeps to the control's painting.
    if (!screens.rem || screens.data->root_depth != 24) {
      close();
      return;
    }
    window_ = xcb_generate_id(connection_);
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, static_cast<xcb_window_t>(parent), 0, 0,
                      static_cast<uint16_t>(size.width()), static_cast<uint16_t>(size.height()), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screens.data->root_visual, 0, nullptr);
    context_ = xcb_generate_id(connection_);
    xcb_create_gc(connection_, context_, window_, 0, nullptr);
    xcb_map_window(connection_, window_);
    xcb_flush(connection_);
  }
  ~DisplayWindow() {
    if (connection_ && window_) {
      xcb_free_gc(connection_, context_);
      xcb_destroy_window(connection_, window_);
      xcb_flush(connection_);
    }
    close();
  }
  DisplayWindow(const DisplayWindow&) = delete;
  DisplayWindow& operator=(const DisplayWindow&) = delete;

  void show(const QImage& frame) {
    if (!window_) return;
    xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, context_, static_cast<uint16_t>(frame.width()),
                  static_cast<uint16_t>(frame.height()), 0, 0, 0, 24, static_cast<uint32_t>(frame.sizeInBytes()),
                  frame.constBits());
    // A round trip: the frame is on the screen once the count says so, for any client that looks.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    // Errors (the control's window gone) come as events nobody waits for: drop them.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) std::free(event);
  }

 private:
  void close() {
    if (connection_) xcb_disconnect(connection_);
    connection_ = nullptr;
    window_ = 0;
  }
  xcb_connection_t* connection_ = nullptr;
  xcb_window_t window_ = 0;
  xcb_gcontext_t context_ = 0;
};

}  // namespace

void BusyAnimation::run(unsigned long parentWindow, QSize size, QColor background) {
  DisplayWindow display(parentWindow, size);
  std::unique_lock lock(mutex_);
  // Counting goes on from the last run, so a restarted ring continues where its head stood.
  unsigned next = frames_;
  while (!stopping_) {
    // Drawing and the round trip to the display run unlocked, so painting and stop() need not wait
    // for the lock meanwhile.
    lock.unlock();
    const QImage frame = busyFrame(size, next, background);
    display.show(frame);
    lock.lock();
    latest_ = frame;
    frames_ = ++next;
    changed_.notify_all();
    // Sleeps one frame time but wakes at once on stop(); the predicate keeps other wake-ups from
    // shortening the pause.
    changed_.wait_for(lock, std::chrono::milliseconds(FRAME_MS), [this] { return stopping_; });
  }
}

}  // namespace pelna::mfc
