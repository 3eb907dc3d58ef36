/*
 * Turns Qt drag events on a window's widget into calls of the COleDropTarget registered for that
 * window, or into WM_DROPFILES. Register and Revoke keep the map from window to target and then
 * call updateDropAcceptance, which sets whether the widget takes drops and puts a DropFilter on
 * it. The filter looks the target up afresh at each event, so it can outlive the target. It also
 * keeps the last effect answered, because the drop is decided by it.
 */
#include "platform/mfc/coledroptarget.h"

#include "platform/mfc/cwnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/dropfiles.h"

#include <QAbstractScrollArea>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <map>

namespace {

// Never deleted, so a target destroyed during static destruction can still revoke itself.
std::map<HWND, COleDropTarget*>& targets() {
  static auto* map = new std::map<HWND, COleDropTarget*>;
  return *map;
}

COleDropTarget* targetOf(HWND window) {
  auto it = targets().find(window);
  return it == targets().end() ? nullptr : it->second;
}

bool acceptsFiles(HWND window) { return (::GetWindowLong(window, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0; }

// URLs that are not local files are left out, so a mixed drag yields fewer names than it has URLs.
std::vector<std::string> localFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (!data) return files;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
  }
  return files;
}

// Left button with Ctrl gives 0x0001 | 0x0008 = 0x0009. The call also hands the modifiers to
// setKeyModifiers, which is why a drop makes it too, although the flags are not used there.
DWORD keyStateOf(const QDropEvent& event) {
  DWORD keys = 0;
  Qt::MouseButtons buttons = event.buttons();
  Qt::KeyboardModifiers modifiers = event.modifiers();
  if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
  if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
  if (modifiers & Qt::AltModifier) keys |= MK_ALT;
  pelna::setKeyModifiers(modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier, modifiers & Qt::AltModifier);
  return keys;
}

// With several bits set, move wins over copy and copy over link: an effect of 3 becomes
// MoveAction. DROPEFFECT_SCROLL alone gives IgnoreAction.
Qt::DropAction actionOf(DROPEFFECT effect) {
  if (effect & DROPEFFECT_MOVE) return Qt::MoveAction;
  if (effect & DROPEFFECT_COPY) return Qt::CopyAction;
  if (effect & DROPEFFECT_LINK) return Qt::LinkAction;
  return Qt::IgnoreAction;
}

// Drags over a window's widget (or its viewport) become calls of its drop target and the
// dropped-files message.
class DropFilter : public QObject {
 public:
  DropFilter(HWND window, QObject* parent) : QObject(parent), window_(window) {}

  bool eventFilter(QObject* object, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        // The enter and move events derive from QDropEvent, so one cast serves all three types.
        return dragged(static_cast<QWidget*>(object), static_cast<QDropEvent*>(event));
      case QEvent::DragLeave:
        if (COleDropTarget* target = targetOf(window_)) target->OnDragLeave(CWnd::FromHandle(window_));
        effect_ = DROPEFFECT_NONE;
        // True keeps the event from the widget, whose own drag handling would otherwise run as
        // well.
        return true;
      default:
        return false;
    }
  }

 private:
  bool dragged(QWidget* receiver, QDropEvent* event) {
    if (!IsWindow(window_)) return false;
    QWidget* client = pelna::mfc::clientWidgetOf(window_);
    // The receiver may be a scroll area's viewport, so the point goes through global coordinates
    // to reach those of the client widget.
    QPoint at = client ? client->mapFromGlobal(receiver->mapToGlobal(event->position().toPoint()))
                       : event->position().toPoint();
    CPoint point(at.x(), at.y());
    COleDataObject data(event->mimeData());
    COleDropTarget* target = targetOf(window_);
    std::vector<std::string> files = localFiles(event->mimeData());
    bool takesFiles = acceptsFiles(window_) && !files.empty();
    DWORD keys = keyStateOf(*event);
    CWnd* window = CWnd::FromHandle(window_);
    if (event->type() == QEvent::Drop) {
      // The drop uses the effect answered at the last enter or move. A target whose last answer
      // was none is not asked, and local files can then still go out as WM_DROPFILES.
      BOOL taken = target && effect_ != DROPEFFECT_NONE ? target->OnDrop(window, &data, effect_, point) : FALSE;
      effect_ = DROPEFFECT_NONE;
      if (!taken && takesFiles) {
        RECT area{0, 0, 0, 0};
        ::GetClientRect(window_, &area);
        // The last argument tells whether the point lies in the client area.
        HDROP drop = pelna::makeDrop(files, POINT{point.x, point.y}, PtInRect(&area, POINT{point.x, point.y}) != FALSE);
        ::SendMessage(window_, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        DragFinish(drop);
        taken = TRUE;
      }
      if (taken) {
        event->acceptProposedAction();
      } else {
        event->ignore();
      }
      return true;
    }
    if (target) {
      effect_ = event->type() == QEvent::DragEnter ? target->OnDragEnter(window, &data, keys, point)
                                                   : target->OnDragOver(window, &data, keys, point);
    } else {
      effect_ = takesFiles ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    }
    // A window that accepts files wants the drag even when its target answers none, since the drop
    // falls back to WM_DROPFILES; the effect shown is then a copy.
    bool wanted = effect_ != DROPEFFECT_NONE || takesFiles;
    if (!wanted && !(target && event->type() == QEvent::DragEnter)) {
      event->ignore();
      return true;
    }
    // An entered target keeps receiving moves, whatever it answered at first.
    event->setDropAction(wanted ? actionOf(effect_ ? effect_ : DROPEFFECT_COPY) : Qt::IgnoreAction);
    event->accept();
    return true;
  }

  HWND window_;
  DROPEFFECT effect_ = DROPEFFECT_NONE;
};

void watch(HWND window, QWidget* widget, bool accept) {
  widget->setAcceptDrops(accept);
  if (!accept) return;
  // The filter is a child of the widget it watches, so it is found here on a second call and not
  // installed twice, and Qt deletes it with the widget. When acceptance is switched off the filter
  // stays in place for later.
  for (QObject* child : widget->children()) {
    if (dynamic_cast<DropFilter*>(child)) return;
  }
  widget->installEventFilter(new DropFilter(window, widget));
}

}  // namespace

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT format) const {
  if (!data_) return FALSE;
  if (format == CF_HDROP) return localFiles(data_).empty() ? FALSE : TRUE;
  if (format == CF_TEXT) return data_->hasText() ? TRUE : FALSE;
  return FALSE;
}

std::vector<std::string> COleDataObject::GetFiles() const { return localFiles(data_); }

COleDropTarget::~COleDropTarget() { Revoke(); }

BOOL COleDropTarget::Register(CWnd* window) {
  HWND handle = window ? window->GetSafeHwnd() : nullptr;
  // A target serves one window at a time: Revoke must come before it is registered for another.
  if (!handle || !IsWindow(handle) || window_) return FALSE;
  if (COleDropTarget* other = targetOf(handle); other && other != this) return FALSE;
  targets()[handle] = this;
  window_ = handle;
  pelna::mfc::updateDropAcceptance(handle);
  return TRUE;
}

void COleDropTarget::Revoke() {
  if (!window_) return;
  HWND handle = window_;
  window_ = nullptr;
  // The entry has to go before updateDropAcceptance runs, because that function reads the map to
  // decide whether the widget still takes drops.
  if (targetOf(handle) == this) targets().erase(handle);
  if (IsWindow(handle)) pelna::mfc::updateDropAcceptance(handle);
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
void COleDropTarget::OnDragLeave(CWnd*) {}
BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }

namespace pelna::mfc {

void updateDropAcceptance(HWND window) {
  // Entries of destroyed windows are removed on every call, so the map does not keep pointers for
  // windows that are gone.
  for (auto it = targets().begin(); it != targets().end();) {
    it = IsWindow(it->first) ? std::next(it) : targets().erase(it);
  }
  QWidget* widget = widgetOf(window);
  if (!widget) return;
  bool accept = targetOf(window) || acceptsFiles(window);
  watch(window, widget, accept);
  // In a scroll area the drag events go to the viewport, so it needs a filter of its own beside
  // the area's.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) watch(window, area->viewport(), accept);
}

}  // namespace pelna::mfc
