#include "platform/mfc/cdockbar.h"

#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/mfc/layerplaced.h"
#include "platform/win/placedorigin.h"

#include <QChildEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QResizeEvent>

#include <map>

IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

namespace {

const char* const dockBarClass = "AfxDockBar";

// The client area of a dock bar: placed by the main window, it places the bars inside.
class DockContent : public QWidget {
 public:
  DockContent(HWND window, QWidget* parent) : QWidget(parent), window_(window) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    auto* dock = dynamic_cast<CDockBar*>(CWnd::FromHandlePermanent(window_));
    if (!dock) return;
    // The dock bar's rectangle, in the frame's client coordinates, follows what the main window did.
    QWidget* frameClient = pelna::mfc::clientWidgetOf(::GetParent(window_));
    QPoint origin = mapToGlobal(QPoint(0, 0)) - (frameClient ? frameClient->mapToGlobal(QPoint(0, 0)) : QPoint());
    pelna::peerMovedWindow(window_, RECT{origin.x(), origin.y(), origin.x() + width(), origin.y() + height()});
    dock->placeBars(event->size().width(), event->size().height());
  }

  // A bar destroyed (or taken elsewhere) gives its room back; once it is gone, as the side then
  // knows what is left.
  void childEvent(QChildEvent* event) override {
    QWidget::childEvent(event);
    if (event->type() != QEvent::ChildRemoved) return;
    HWND window = window_;
    QMetaObject::invokeMethod(
        this,
        [window] {
          if (auto* dock = dynamic_cast<CDockBar*>(CWnd::FromHandlePermanent(window))) dock->layoutBars();
        },
        Qt::QueuedConnection);
  }

 private:
  HWND window_;
};

struct DockWidgets {
  QPointer<QDockWidget> dock;
  QPointer<DockContent> content;
};

std::map<HWND, DockWidgets>& dockWidgets() {
  static auto* map = new std::map<HWND, DockWidgets>;
  return *map;
}

Qt::DockWidgetArea areaOf(UINT id) {
  switch (id) {
    case AFX_IDW_DOCKBAR_TOP: return Qt::TopDockWidgetArea;
    case AFX_IDW_DOCKBAR_LEFT: return Qt::LeftDockWidgetArea;
    case AFX_IDW_DOCKBAR_RIGHT: return Qt::RightDockWidgetArea;
    case AFX_IDW_DOCKBAR_BOTTOM: return Qt::BottomDockWidgetArea;
    default: return Qt::NoDockWidgetArea;
  }
}

// The window of a dock bar is an empty widget in the frame's client area that lets the mouse through;
// what shows is its QDockWidget in the main window.
QWidget* makeDockBar(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  auto* placeholder = new QWidget(parent);
  placeholder->setAttribute(Qt::WA_TransparentForMouseEvents);
  auto* main = parent ? qobject_cast<QMainWindow*>(parent->window()) : nullptr;
  if (!main) return placeholder;
  UINT id = static_cast<UINT>(reinterpret_cast<UINT_PTR>(create.hMenu));
  auto* dock = new QDockWidget(QString::fromUtf8(create.lpszName ? create.lpszName : ""), main);
  dock->setObjectName(QStringLiteral("dockbar%1").arg(id));
  auto* content = new DockContent(window, dock);
  dock->setWidget(content);
  Qt::DockWidgetArea area = areaOf(id);
  if (area == Qt::NoDockWidgetArea) {
    // A floating bar goes back to a side through DockControlBar only, not by Qt's own docking.
    dock->setAllowedAreas(Qt::NoDockWidgetArea);
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    main->addDockWidget(Qt::LeftDockWidgetArea, dock);
    dock->setFloating(true);
    dock->move(create.x, create.y);
  } else {
    // The bars draw their own grippers; the main window's separators size the side.
    auto* noTitle = new QWidget(dock);
    (new QHBoxLayout(noTitle))->setContentsMargins(0, 0, 0, 0);
    dock->setTitleBarWidget(noTitle);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    dock->setAllowedAreas(area);
    main->addDockWidget(area, dock);
  }
  dock->hide();
  QObject::connect(placeholder, &QObject::destroyed, dock, &QObject::deleteLater);
  dockWidgets()[window] = DockWidgets{dock, content};
  return placeholder;
}

LRESULT dockBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) dockWidgets().erase(window);
  return ::DefWindowProc(window, message, wParam, lParam);
}

std::map<HWND, QPointer<QWidget>>& placedWindows() {
  static auto* map = new std::map<HWND, QPointer<QWidget>>;
  return *map;
}

// A docked bar's windows lie where the main window's dock placed its content, not where the
// bar's placeholder sits in the client area; so do the bars the frame put above it.
bool placedOrigin(HWND window, POINT& origin) {
  if (!pelna::mfc::onGuiThread()) return false;
  QWidget* client = nullptr;
  if (auto it = dockWidgets().find(window); it != dockWidgets().end()) {
    if (it->second.dock && it->second.dock->isVisible()) client = it->second.content;
  } else if (auto placed = placedWindows().find(window); placed != placedWindows().end()) {
    client = placed->second;
  }
  if (!client) return false;
  const QPoint at = client->mapToGlobal(QPoint(0, 0));
  origin = POINT{at.x(), at.y()};
  return true;
}

struct DockBarRegistration {
  DockBarRegistration() {
    pelna::mfc::registerWindowClass(dockBarClass, dockBarProc, makeDockBar);
    pelna::setPlacedOriginQuery(placedOrigin);
  }
} dockBarRegistration;

}  // namespace

BOOL CDockBar::Create(CWnd* frame, UINT id, POINT position) {
  if (!frame || !frame->m_hWnd) return FALSE;
  barStyle_ = 0;
  if (!CWnd::CreateEx(0, dockBarClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                      CRect(position.x, position.y, position.x, position.y), frame, id)) {
    return FALSE;
  }
  HWND window = m_hWnd;
  bool hosted = false;
  pelna::mfc::runOnGui([&] {
    auto it = dockWidgets().find(window);
    if (it == dockWidgets().end() || !it->second.content) return;
    pelna::mfc::setClientWidget(window, it->second.content);
    hosted = true;
  });
  if (!hosted) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

BOOL CDockBar::IsHorzDock() const {
  UINT id = static_cast<UINT>(GetDlgCtrlID());
  return id == AFX_IDW_DOCKBAR_TOP || id == AFX_IDW_DOCKBAR_BOTTOM;
}

std::vector<CControlBar*> CDockBar::bars() const {
  std::vector<CControlBar*> result;
  for (HWND child : pelna::childWindows(m_hWnd)) {
    if (auto* bar = dynamic_cast<CControlBar*>(FromHandlePermanent(child))) {
      if (::GetWindowLong(child, GWL_STYLE) & WS_VISIBLE) result.push_back(bar);
    }
  }
  return result;
}

void CDockBar::layoutBars() {
  HWND window = m_hWnd;
  std::vector<CControlBar*> shown = bars();
  CSize wanted(0, 0);
  for (CControlBar* bar : shown) {
    CSize size = m_bFloating ? bar->CalcDynamicLayout(-1, LM_HORZ | LM_MRUWIDTH)
                             : bar->CalcFixedLayout(FALSE, IsHorzDock());
    if (m_bFloating || IsHorzDock()) {
      wanted.cx = std::max(wanted.cx, size.cx);
      wanted.cy += size.cy;
    } else {
      wanted.cx += size.cx;
      wanted.cy = std::max(wanted.cy, size.cy);
    }
  }
  bool floating = m_bFloating != FALSE;
  bool horizontal = IsHorzDock() != FALSE;
  pelna::mfc::runOnGui([&] {
    auto it = dockWidgets().find(window);
    if (it == dockWidgets().end() || !it->second.dock) return;
    QDockWidget* dock = it->second.dock;
    auto* main = qobject_cast<QMainWindow*>(dock->parentWidget());
    dock->setVisible(!shown.empty());
    if (shown.empty()) return;
    if (floating) {
      QSize frame = dock->size() - it->second.content->size();
      if (!dock->isVisible() || frame.width() < 0 || frame.height() < 0) frame = QSize(0, 0);
      dock->resize(wanted.cx + frame.width(), wanted.cy + frame.height());
    } else if (main) {
      main->resizeDocks({dock}, {horizontal ? wanted.cy : wanted.cx}, horizontal ? Qt::Vertical : Qt::Horizontal);
    }
  });
  CRect client;
  GetClientRect(&client);
  placeBars(client.Width(), client.Height());
}

void CDockBar::placeBars(int width, int height) {
  if (placing_) return;
  placing_ = true;
  // Only the user, dragging a separator of the main window, changes what a side holds.
  bool dragged = (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
  std::vector<CControlBar*> shown = bars();
  int offset = 0;
  for (CControlBar* bar : shown) {
    if (m_bFloating) {
      if (dragged) {
        bar->CalcDynamicLayout(width, LM_HORZ | LM_COMMIT);
        bar->CalcDynamicLayout(height, LM_HORZ | LM_LENGTHY);
      }
      bar->MoveWindow(0, 0, width, height);
      continue;
    }
    CSize size = bar->CalcFixedLayout(FALSE, IsHorzDock());
    if (IsHorzDock()) {
      // A lone bar takes what the user made of the side.
      int extent = shown.size() == 1 ? height : size.cy;
      if (dragged && extent != size.cy) bar->dockedExtentChanged(extent);
      bar->MoveWindow(0, offset, width, extent);
      offset += extent;
    } else {
      int extent = shown.size() == 1 ? width : size.cx;
      if (dragged && extent != size.cx) bar->dockedExtentChanged(extent);
      bar->MoveWindow(offset, 0, extent, height);
      offset += extent;
    }
  }
  placing_ = false;
}

void CDockBar::moveFloating(POINT point) {
  if (!m_bFloating) return;
  HWND window = m_hWnd;
  pelna::mfc::runOnGui([&] {
    auto it = dockWidgets().find(window);
    if (it != dockWidgets().end() && it->second.dock) it->second.dock->move(point.x, point.y);
  });
}

void CDockBar::PostNcDestroy() {
  delete this;
}

namespace pelna::mfc {

void setPlacedByLayer(HWND window, QWidget* client) {
  if (client) {
    placedWindows()[window] = client;
  } else {
    placedWindows().erase(window);
  }
}

}  // namespace pelna::mfc
