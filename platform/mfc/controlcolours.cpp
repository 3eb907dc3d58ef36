/*
 * Lets the parent window choose a control's colours just before the control paints. The control's
 * window class and style pick one WM_CTLCOLOR message, and an event filter on its widget sends
 * that message to the parent at each paint, then carries the answering brush and text colour over
 * into the widget's palette. The paint event itself goes on to the widget, which draws with the
 * new palette.
 */
#include "platform/mfc/controlcolours.h"

#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/widgetpeer.h"

#include <QEvent>
#include <QWidget>

namespace pelna::mfc {
namespace {

// Returns 0 for a class that has no colour message, and askColoursOfParent then installs no
// filter. Check boxes, radio buttons and group boxes ask as statics; only push, default push and
// owner-drawn buttons ask with WM_CTLCOLORBTN.
UINT colourMessage(HWND control) {
  std::string name = windowClassName(control);
  auto style = static_cast<DWORD>(::GetWindowLong(control, GWL_STYLE));
  if (name == WC_STATIC) return WM_CTLCOLORSTATIC;
  if (name == WC_EDIT) return (style & ES_READONLY) || !::IsWindowEnabled(control) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  if (name == "ListBox") return WM_CTLCOLORLISTBOX;
  if (name == "ScrollBar") return WM_CTLCOLORSCROLLBAR;
  if (name == WC_BUTTON) {
    DWORD type = style & BS_TYPEMASK;
    bool push = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON || type == BS_OWNERDRAW;
    return push ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
  }
  return 0;
}

class ColourFilter : public QObject {
 public:
  ColourFilter(HWND control, UINT message, QObject* parent) : QObject(parent), control_(control), message_(message) {}

  bool eventFilter(QObject* object, QEvent* event) override {
    // The parent's handler may cause another paint of the same widget; asking_ keeps that from
    // sending the message again.
    if (event->type() != QEvent::Paint || asking_ || !::IsWindow(control_)) return false;
    auto* widget = static_cast<QWidget*>(object);
    HWND parent = ::GetParent(control_);
    if (!parent) return false;
    asking_ = true;
    QPalette palette = widget->palette();
    QPalette::ColorRole text = widget->foregroundRole();
    QPalette::ColorRole back = widget->backgroundRole();
    CDC dc;
    // The colours of an enabled control: a control disabled at its first paint keeps the greyed
    // text of its disabled state only while it is disabled.
    QColor before = palette.color(QPalette::Active, text);
    // The context starts with the present text colour, so a parent that sets none gets the same
    // colour read back below.
    dc.SetTextColor(RGB(before.red(), before.green(), before.blue()));
    auto brush = reinterpret_cast<HGDIOBJ>(
        ::SendMessage(parent, message_, reinterpret_cast<WPARAM>(dc.m_hDC), reinterpret_cast<LPARAM>(control_)));
    QPalette wanted = palette;
    // A null answer or an object that is not a brush leaves the background as it is.
    if (brush && brush->kind == HGDIOBJ__::Brush) {
      wanted.setBrush(back, brush->brush);
      wanted.setBrush(QPalette::Base, brush->brush);
      widget->setAutoFillBackground(true);
    }
    // The Disabled group is left out, so a disabled control stays greyed.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      wanted.setColor(group, text, toQColor(dc.GetTextColor()));
      wanted.setColor(group, QPalette::Text, toQColor(dc.GetTextColor()));
    }
    // Setting a palette makes the widget update, so an unchanged one is not set again; otherwise
    // each paint would ask for the next.
    if (wanted != palette) widget->setPalette(wanted);
    asking_ = false;
    return false;
  }

 private:
  HWND control_;
  UINT message_;
  bool asking_ = false;
};

}  // namespace

void askColoursOfParent(HWND control, QWidget* widget) {
  UINT message = colourMessage(control);
  // The widget owns the filter, which therefore goes when the widget does.
  if (message && widget) widget->installEventFilter(new ColourFilter(control, message, widget));
}

}  // namespace pelna::mfc
