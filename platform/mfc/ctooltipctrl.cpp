/*
 * Shows a small label near the pointer when it rests on a registered window. AddTool records the
 * tool and installs the pop-up as an event filter on the tool's widget; from then on eventFilter
 * shows and hides the tip. Activate and Pop go through tipProc as messages, while the tool methods
 * work directly on the TipWidget.
 */
#include "platform/mfc/ctooltipctrl.h"

#include "platform/mfc/inputrouter.h"
#include "platform/mfc/widgetpeer.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QPointer>

#include <map>

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

namespace {

// One registered tip; `window` and `id` together identify it.
struct Tool {
  HWND window;
  UINT_PTR id;
  std::string text;
};

// The pop-up: it shows the tip of the tool the pointer rests on while the control is active.
class TipWidget : public QLabel {
 public:
  TipWidget() : QLabel(nullptr, Qt::ToolTip) {
    // Keeps Qt from reading markup in a tip's text.
    setTextFormat(Qt::PlainText);
    setMargin(2);
    setFrameShape(QFrame::Box);
  }
  std::vector<Tool> tools;
  bool active = true;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::ToolTip) {
      // The cast holds because AddTool installs this filter on widgets only. Returning true below
      // stops Qt's own tool-tip handling; returning false leaves the event to the widget.
      const Tool* tool = toolOf(pelna::mfc::windowOf(static_cast<QWidget*>(object)));
      if (!active || !tool || tool->text.empty()) return false;
      setText(QString::fromUtf8(tool->text));
      adjustSize();
      // Placed 20 pixels below the pointer so as not to lie under it.
      move(QCursor::pos() + QPoint(0, 20));
      show();
      raise();
      return true;
    }
    if (event->type() == QEvent::Leave) hide();
    return false;
  }

  const Tool* toolOf(HWND window) const {
    for (const Tool& tool : tools) {
      // The first match wins when a window has several tools.
      if (tool.window == window) return &tool;
    }
    return nullptr;
  }
};

TipWidget* tipOf(HWND window) { return dynamic_cast<TipWidget*>(pelna::mfc::widgetOf(window)); }

// Ignores the parent widget: the tip is a top-level window.
QWidget* makeTip(HWND window, const CREATESTRUCT&, QWidget*) {
  auto* tip = new TipWidget;
  pelna::mfc::routeInput(window, tip, pelna::mfc::InputRoute::All);
  return tip;
}

LRESULT tipProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  TipWidget* tip = tipOf(window);
  if (!tip) return ::DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case TTM_POP:
      tip->hide();
      return 0;
    case TTM_ACTIVATE:
      tip->active = wParam != 0;
      if (!tip->active) tip->hide();
      return 0;
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

struct ToolTipRegistration {
  ToolTipRegistration() { pelna::mfc::registerWindowClass(TOOLTIPS_CLASS, tipProc, makeTip); }
} toolTipRegistration;

}  // namespace

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
  return CWnd::CreateEx(0, TOOLTIPS_CLASS, "", WS_POPUP | style, 0, 0, 0, 0, parent ? parent->m_hWnd : nullptr, nullptr);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCSTR text, LPCRECT, UINT_PTR id) {
  HWND tool = window ? window->GetSafeHwnd() : nullptr;
  TipWidget* tip = tipOf(m_hWnd);
  QWidget* target = pelna::mfc::widgetOf(tool);
  if (!tip || !target) return FALSE;
  tip->tools.push_back(Tool{tool, id, text ? text : ""});
  // Installing the same filter again does not double it, so several tools on one window are fine.
  target->installEventFilter(tip);
  return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR id) {
  TipWidget* tip = tipOf(m_hWnd);
  HWND tool = window ? window->GetSafeHwnd() : nullptr;
  if (!tip) return;
  std::erase_if(tip->tools, [&](const Tool& t) { return t.window == tool && t.id == id; });
  // The filter serves all tools of a window, so it comes off only with the last one.
  if (!tip->toolOf(tool)) {
    if (QWidget* target = pelna::mfc::widgetOf(tool)) target->removeEventFilter(tip);
  }
}

void CToolTipCtrl::UpdateTipText(LPCSTR text, CWnd* window, UINT_PTR id) {
  TipWidget* tip = tipOf(m_hWnd);
  HWND tool = window ? window->GetSafeHwnd() : nullptr;
  if (!tip) return;
  for (Tool& t : tip->tools) {
    // Takes effect the next time the tip is shown.
    if (t.window == tool && t.id == id) t.text = text ? text : "";
  }
}

void CToolTipCtrl::Activate(BOOL activate) { SendMessage(TTM_ACTIVATE, activate); }
void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }
