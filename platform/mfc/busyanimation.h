#pragma once
// The busy animation that the animation control plays in place of a video clip: a ring of dots
// whose dark head goes round, in frames the program draws. A clock thread of its own makes the
// frames, so the animation goes on while the thread of the windows is busy with a long command:
// on an X display the clock puts each frame on the screen itself, into a window of its own
// inside the control, over a connection of its own; elsewhere the frames show when the control
// is next painted.

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace pelna::mfc {

// One frame of the ring: `frame` modulo the number of dots is the head.
QImage busyFrame(QSize size, unsigned frame, QColor background);

class BusyAnimation : public QWidget {
 public:
  static constexpr int DOTS = 12;
  static constexpr int FRAME_MS = 80;

  explicit BusyAnimation(QWidget* parent);
  ~BusyAnimation() override;

  void play();
  void stop();
  bool playing() const { return clock_.joinable(); }

  // The frames made since the control was created.
  unsigned framesShown() const;
  // Waits until more than `count` frames were made; false when `milliseconds` pass first.
  bool waitForFrames(unsigned count, int milliseconds) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void run(unsigned long parentWindow, QSize size, QColor background);

  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  bool stopping_ = false;
  unsigned frames_ = 0;
  QImage latest_;
  std::thread clock_;
  QTimer repaint_;
};

}  // namespace pelna::mfc
