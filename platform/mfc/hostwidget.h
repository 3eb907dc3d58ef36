#pragma once
// The widget of a window that draws itself: paint events become WM_PAINT (a CPaintDC made while
// handling it draws into the widget) and mouse input becomes the WM_ mouse messages.

#include "platform/win/window.h"

#include <QWidget>

class QPainter;

namespace pelna::mfc {

class HostWidget : public QWidget {
 public:
  HostWidget(HWND window, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  HWND window_;
};

// The painter of the WM_PAINT being handled for `window`; null outside one.
QPainter* paintingPainter(HWND window);

// Makes `painter` the painter of `window` while WM_PAINT is sent to it.
class PaintScope {
 public:
  PaintScope(HWND window, QPainter* painter);
  ~PaintScope();
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

 private:
  HWND window_;
  QPainter* previous_;
};

}  // namespace pelna::mfc
