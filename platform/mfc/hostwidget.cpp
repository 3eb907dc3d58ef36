/*
 * Sends a widget's paint and mouse events to its window as synchronous messages. For WM_PAINT, a
 * PaintScope enters the widget's painter in a map keyed by window, where paintingPainter finds it
 * until the send returns.
 */
#include "platform/mfc/hostwidget.h"

#include "platform/win/message.h"

#include <QMouseEvent>
#include <QPainter>

#include <map>

namespace pelna::mfc {
namespace {

// Allocated once and never deleted, so lookups still work while static objects are being
// destroyed.
std::map<HWND, QPainter*>& painters() {
  static auto* map = new std::map<HWND, QPainter*>;
  return *map;
}

// The casts keep the low 16 bits: an x of -3 travels as 0xFFFD, which reads as -3 again when taken
// as a signed short.
LPARAM position(const QMouseEvent* event) {
  QPoint p = event->position().toPoint();
  return MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y()));
}

WPARAM buttons(const QMouseEvent* event) {
  WPARAM keys = 0;
  if (event->buttons() & Qt::LeftButton) keys |= 0x0001;
  if (event->buttons() & Qt::RightButton) keys |= 0x0002;
  if (event->modifiers() & Qt::ShiftModifier) keys |= 0x0004;
  if (event->modifiers() & Qt::ControlModifier) keys |= 0x0008;
  return keys;
}

}  // namespace

HostWidget::HostWidget(HWND window, QWidget* parent) : QWidget(parent), window_(window) {
  // Qt paints a style sheet background on a QWidget subclass only with this attribute.
  setAttribute(Qt::WA_StyledBackground, true);
}

void HostWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Declared after the painter, so it is destroyed first and the map never holds a dead painter.
  PaintScope scope(window_, &painter);
  ::SendMessage(window_, WM_PAINT, 0, 0);
}

void HostWidget::mousePressEvent(QMouseEvent* event) {
  UINT message = event->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
  ::SendMessage(window_, message, buttons(event), position(event));
}

void HostWidget::mouseReleaseEvent(QMouseEvent* event) {
  UINT message = event->button() == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP;
  ::SendMessage(window_, message, buttons(event), position(event));
}

void HostWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    ::SendMessage(window_, WM_LBUTTONDBLCLK, buttons(event), position(event));
  }
}

void HostWidget::mouseMoveEvent(QMouseEvent* event) {
  ::SendMessage(window_, WM_MOUSEMOVE, buttons(event), position(event));
}

QPainter* paintingPainter(HWND window) {
  auto it = painters().find(window);
  return it == painters().end() ? nullptr : it->second;
}

// The earlier painter is read before the entry is overwritten, so nested scopes for one window
// restore each other in reverse order.
PaintScope::PaintScope(HWND window, QPainter* painter)
    : window_(window), previous_(paintingPainter(window)) {
  painters()[window] = painter;
}

PaintScope::~PaintScope() {
  if (previous_) {
    painters()[window_] = previous_;
  } else {
    painters().erase(window_);
  }
}

}  // namespace pelna::mfc
