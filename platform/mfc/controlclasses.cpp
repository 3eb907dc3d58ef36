// The window classes of the standard controls over Qt widgets: each class's window procedure
// answers its own messages from the widget, and the widget's signals become the notifications
// that the parent receives.

#include "platform/mfc/cdc.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cwnd.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/hostwidget.h"
#include "platform/mfc/widgetpeer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <map>

namespace {

using pelna::mfc::widgetOf;

// The id goes in the low word and the code in the high word: code 0x0300 from control 100 arrives
// as wParam 0x03000064. A window without a parent notifies nobody.
void notifyParent(HWND window, WORD code) {
  HWND parent = ::GetParent(window);
  if (parent) {
    ::SendMessage(parent, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(window), code),
                  reinterpret_cast<LPARAM>(window));
  }
}

// Messages every class of this layer answers the same way.
bool common(HWND window, UINT message, WPARAM wParam, LRESULT& result) {
  return pelna::mfc::fontMessage(window, message, wParam, result);
}

LRESULT CALLBACK_genericProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (common(window, message, wParam, result)) return result;
  return ::DefWindowProc(window, message, wParam, lParam);
}

// An owner-drawn button's paint: its parent draws it through WM_DRAWITEM. `lastState` is the
// state of the previous paint, so that a change of focus or of the press alone is told as such.
void paintOwnerDrawn(QAbstractButton* button, HWND window, UINT& lastState) {
  // The parent draws on the button through a CDC over this painter. The painter is declared first
  // so that it outlives the CDC.
  QPainter painter(button);
  painter.setFont(button->font());
  CDC dc(&painter);
  UINT state = 0;
  if (button->isDown()) state |= ODS_SELECTED;
  if (button->hasFocus()) state |= ODS_FOCUS;
  if (!button->isEnabled()) state |= ODS_DISABLED;
  UINT action = ODA_DRAWENTIRE;
  // ~0u stands for no earlier owner-drawn paint, which asks for a whole drawing. Otherwise the XOR
  // leaves the bits that changed: from ODS_FOCUS to ODS_FOCUS | ODS_SELECTED leaves ODS_SELECTED,
  // so the action is ODA_SELECT. No change, or two at once, means ODA_DRAWENTIRE.
  if (lastState != ~0u) {
    if ((lastState ^ state) == ODS_FOCUS) action = ODA_FOCUS;
    else if ((lastState ^ state) == ODS_SELECTED) action = ODA_SELECT;
  }
  lastState = state;
  DRAWITEMSTRUCT draw{ODT_BUTTON, static_cast<UINT>(::GetDlgCtrlID(window)), 0, action, state,
                      window, dc.m_hDC, RECT{0, 0, button->width(), button->height()}, 0};
  ::SendMessage(::GetParent(window), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
}

// Reads the style from the window each time, so a BM_SETSTYLE takes effect at the next paint.
bool ownerDrawn(HWND window) { return (::GetWindowLong(window, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW; }

// For buttons created with BS_OWNERDRAW; those switched to it later remain a PushButton.
class OwnerDrawButton : public QAbstractButton {
 public:
  OwnerDrawButton(HWND window, QWidget* parent) : QAbstractButton(parent), window_(window) {}

 protected:
  void paintEvent(QPaintEvent*) override { paintOwnerDrawn(this, window_, lastState_); }

 private:
  HWND window_;
  UINT lastState_ = ~0u;
};

// A push button that a control subclassing it switches to owner drawing (BM_SETSTYLE) is drawn
// by its parent from then on.
class PushButton : public QPushButton {
 public:
  PushButton(HWND window, QWidget* parent) : QPushButton(parent), window_(window) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (ownerDrawn(window_)) {
      paintOwnerDrawn(this, window_, lastState_);
    } else {
      // Qt draws this time, so the remembered state is dropped and the next owner-drawn paint is a
      // whole one.
      lastState_ = ~0u;
      QPushButton::paintEvent(event);
    }
  }

 private:
  HWND window_;
  UINT lastState_ = ~0u;
};

QWidget* makeButton(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  DWORD type = static_cast<DWORD>(create.style) & BS_TYPEMASK;
  QAbstractButton* button = nullptr;
  switch (type) {
    case BS_GROUPBOX:
      // A group box is no QAbstractButton. It returns before the click handler is connected, and
      // buttonProc later finds a null button for it.
      return new QGroupBox(parent);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      button = new QCheckBox(parent);
      break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      button = new QRadioButton(parent);
      // Qt would treat all radio buttons of one parent as a single group. Here the groups follow
      // WS_GROUP and are handled at the click below.
      button->setAutoExclusive(false);
      break;
    case BS_OWNERDRAW:
      button = new OwnerDrawButton(window, parent);
      break;
    default: {
      auto* push = new PushButton(window, parent);
      // In a dialog Qt makes push buttons auto-default, which lets the focused one take the Enter
      // key. Default here comes from BS_DEFPUSHBUTTON alone.
      push->setAutoDefault(false);
      push->setDefault(type == BS_DEFPUSHBUTTON);
      button = push;
      break;
    }
  }
  bool radio = type == BS_AUTORADIOBUTTON;
  // Qt emits clicked for a user's click and for click(), but not for setChecked, so the
  // BM_SETCHECK messages sent below do not come back here.
  QObject::connect(button, &QAbstractButton::clicked, [window, radio] {
    // With auto-exclusion off, Qt toggles a radio button like a check box, and a second click
    // would clear it. The BM_SETCHECK that ends this block sets it again.
    if (radio) {
      // Auto radio buttons clear the others of their group (up to the next WS_GROUP).
      HWND parent = ::GetParent(window);
      auto siblings = pelna::childWindows(parent);
      size_t self = 0;
      while (self < siblings.size() && siblings[self] != window) ++self;
      // Goes back to the nearest sibling with WS_GROUP, or to the first child. With children A
      // (WS_GROUP), B, C, D (WS_GROUP) and a click on C, it moves from 2 to 0; the loop then
      // clears A and B and stops at D.
      size_t first = self;
      while (first > 0 && !(::GetWindowLong(siblings[first], GWL_STYLE) & WS_GROUP)) --first;
      for (size_t i = first; i < siblings.size(); ++i) {
        // The first button may carry the WS_GROUP that opens this very group, so the test starts
        // after it.
        if (i > first && (::GetWindowLong(siblings[i], GWL_STYLE) & WS_GROUP)) break;
        // Other controls within the group, such as labels or push buttons, are passed over.
        if (siblings[i] != window && pelna::windowClassName(siblings[i]) == WC_BUTTON &&
            (::GetWindowLong(siblings[i], GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON) {
          ::SendMessage(siblings[i], BM_SETCHECK, BST_UNCHECKED, 0);
        }
      }
      ::SendMessage(window, BM_SETCHECK, BST_CHECKED, 0);
    }
    // Sent last, so a parent that asks for the check states in its handler sees the group already
    // settled.
    notifyParent(window, BN_CLICKED);
  });
  return button;
}

LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (common(window, message, wParam, result)) return result;
  // Null for a group box and for a window without a button widget, so each case below tests it.
  auto* button = qobject_cast<QAbstractButton*>(widgetOf(window));
  switch (message) {
    case BM_GETCHECK:
      return button && button->isCheckable() && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
      if (button && button->isCheckable()) button->setChecked(wParam == BST_CHECKED);
      return 0;
    case BM_GETSTATE:
      return button ? ((button->isDown() ? BST_PUSHED : 0) | (button->hasFocus() ? BST_FOCUS : 0) |
                       (button->isCheckable() && button->isChecked() ? BST_CHECKED : 0))
                    : 0;
    case BM_SETSTATE:
      // This changes the pressed look without emitting clicked, so the parent is not notified.
      if (button) button->setDown(wParam != 0);
      return 0;
    case BM_SETSTYLE:
      // The style's low word is the button's style, its kind among it.
      ::SetWindowLong(window, GWL_STYLE,
                      static_cast<LONG>((static_cast<DWORD>(::GetWindowLong(window, GWL_STYLE)) & ~0xFFFFu) |
                                        (static_cast<DWORD>(wParam) & 0xFFFFu)));
      // Qt keeps its own default flag, which has to follow the new style.
      if (auto* push = qobject_cast<QPushButton*>(button)) {
        push->setDefault((wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
      }
      // The repaint makes PushButton read the style again and choose between the parent's drawing
      // and Qt's.
      if (button) button->update();
      return 0;
    case BM_CLICK:
      if (button) {
        // click() runs the handler connected in makeButton, which settles radio groups and
        // notifies the parent; notifying here as well would send BN_CLICKED twice. A disabled
        // button ignores it.
        button->click();
      } else {
        notifyParent(window, BN_CLICKED);
      }
      return 0;
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

QWidget* makeEdit(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  auto style = static_cast<DWORD>(create.style);
  if (style & ES_MULTILINE) {
    auto* edit = new QPlainTextEdit(parent);
    edit->setReadOnly(style & ES_READONLY);
    // Qt emits textChanged for changes made by the program as well as by typing, so both lead to
    // EN_CHANGE. The window is given the new text first, because the parent's handler may ask for
    // it.
    QObject::connect(edit, &QPlainTextEdit::textChanged, [window, edit] {
      pelna::peerChangedText(window, edit->toPlainText().toStdString());
      notifyParent(window, EN_CHANGE);
    });
    return edit;
  }
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(style & ES_READONLY);
  // If both bits are set, ES_RIGHT wins over ES_CENTER.
  edit->setAlignment((style & ES_RIGHT) ? Qt::AlignRight : (style & ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
  if (style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
  QObject::connect(edit, &QLineEdit::textChanged, [window](const QString& text) {
    pelna::peerChangedText(window, text.toStdString());
    notifyParent(window, EN_CHANGE);
  });
  return edit;
}

LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (common(window, message, wParam, result)) return result;
  QWidget* widget = widgetOf(window);
  // At most one of these two is non-null, depending on whether makeEdit saw ES_MULTILINE.
  auto* line = qobject_cast<QLineEdit*>(widget);
  auto* text = qobject_cast<QPlainTextEdit*>(widget);
  switch (message) {
    case EM_SETREADONLY:
      if (line) line->setReadOnly(wParam != 0);
      if (text) text->setReadOnly(wParam != 0);
      return TRUE;
    case EM_LIMITTEXT:
      // Zero asks for the default limit, 32767. Qt cuts a text that is already longer than the new
      // limit.
      if (line) line->setMaxLength(wParam ? static_cast<int>(wParam) : 32767);
      return 0;
    case EM_SETSEL:
      if (line) {
        // A negative start removes the selection and a negative end means the end of the text. In
        // "abcdef", 2 and -1 become setSelection(2, 4), which selects "cdef"; Qt takes a length
        // here, not an end.
        int start = static_cast<int>(wParam);
        int end = static_cast<int>(lParam);
        if (start < 0) {
          line->deselect();
        } else {
          line->setSelection(start, (end < 0 ? line->text().size() : end) - start);
        }
      } else if (text) {
        QTextCursor cursor = text->textCursor();
        // The character count includes the final paragraph separator, so "abc" counts 4 and has
        // length 3.
        const int length = text->document()->characterCount() - 1;
        const int start = static_cast<int>(wParam);
        const int end = static_cast<int>(lParam);
        if (start < 0) {
          cursor.clearSelection();
        } else {
          // The first call places cursor and anchor together; the second moves the cursor alone,
          // which makes the selection. Both are held within the text because Qt rejects a position
          // outside it.
          cursor.setPosition(std::min(start, length));
          cursor.setPosition(end < 0 ? length : std::min(end, length), QTextCursor::KeepAnchor);
        }
        // textCursor() returned a copy, so nothing changes in the widget until it is set back.
        text->setTextCursor(cursor);
      }
      return 0;
    case EM_GETSEL: {
      int start = 0;
      int end = 0;
      if (line && line->hasSelectedText()) {
        start = line->selectionStart();
        end = start + static_cast<int>(line->selectedText().size());
      } else if (text) {
        QTextCursor cursor = text->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
      }
      // Either pointer may be null when the caller does not want that value.
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
      // The packed result keeps 16 bits of each position: 70000 comes back as 4464. For long texts
      // the values written through the pointers are the full ones.
      return MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    case WM_COPY:
      if (line) line->copy();
      if (text) text->copy();
      return 0;
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

QWidget* makeStatic(HWND, const CREATESTRUCT& create, QWidget* parent) {
  auto* label = new QLabel(parent);
  DWORD type = static_cast<DWORD>(create.style) & SS_TYPEMASK;
  label->setAlignment(Qt::AlignTop |
                      (type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft));
  label->setWordWrap(type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT);
  // Without this Qt guesses the format, and a text that looks like HTML would be shown as markup.
  label->setTextFormat(Qt::PlainText);
  if (type == SS_ETCHEDHORZ) label->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  return label;
}

LRESULT staticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Remembers the handle last set for each window, so that it can be returned as the previous
  // image. The map does not own the images.
  static std::map<HWND, HGDIOBJ> images;
  // Done before the message goes on, so that a later window given the same handle value does not
  // inherit the entry.
  if (message == WM_NCDESTROY) images.erase(window);
  LRESULT result = 0;
  if (common(window, message, wParam, result)) return result;
  if (message == STM_SETIMAGE || message == STM_SETICON) {
    HGDIOBJ previous = images[window];
    // STM_SETICON carries the handle in wParam, STM_SETIMAGE in lParam.
    auto image = reinterpret_cast<HGDIOBJ>(message == STM_SETICON ? static_cast<LPARAM>(wParam) : lParam);
    images[window] = image;
    if (auto* label = qobject_cast<QLabel*>(widgetOf(window))) {
      // The label gets a pixmap made from the image as it is now; drawing into the image later
      // does not show until it is set again. A null handle clears the label.
      label->setPixmap(image ? QPixmap::fromImage(image->image) : QPixmap());
    }
    return reinterpret_cast<LRESULT>(previous);
  }
  return ::DefWindowProc(window, message, wParam, lParam);
}

// A progress bar that a subclass of its window may draw itself: WM_PAINT goes to the window
// first, and only when it reaches the class's own procedure does the bar draw as Qt's.
class ProgressWidget : public QProgressBar {
 public:
  ProgressWidget(HWND window, QWidget* parent) : QProgressBar(parent), window_(window) {}
  // Called by progressProc when WM_PAINT gets that far, which means that no subclass has kept the
  // message for itself.
  void paintAsBar() { asBar_ = true; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Cleared before each paint, since a subclass may draw at one time and pass the message on at
    // another. SendMessage returns after the window has handled it, so the flag is settled when it
    // is tested below.
    asBar_ = false;
    {
      // The inner block ends this painter before Qt's paintEvent opens its own; a widget can have
      // only one active painter at a time.
      QPainter painter(this);
      pelna::mfc::PaintScope scope(window_, &painter);
      ::SendMessage(window_, WM_PAINT, 0, 0);
    }
    if (asBar_) QProgressBar::paintEvent(event);
  }

 private:
  HWND window_;
  bool asBar_ = false;
};

QWidget* makeProgress(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  auto* bar = new ProgressWidget(window, parent);
  bar->setRange(0, 100);
  bar->setValue(0);
  bar->setTextVisible(false);
  // The step has no counterpart in QProgressBar, so it is kept as a property of the widget, 10
  // until PBM_SETSTEP changes it.
  bar->setProperty("pelna.step", 10);
  if (create.style & PBS_VERTICAL) bar->setOrientation(Qt::Vertical);
  return bar;
}

LRESULT progressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (common(window, message, wParam, result)) return result;
  auto* bar = qobject_cast<QProgressBar*>(widgetOf(window));
  if (!bar) return ::DefWindowProc(window, message, wParam, lParam);
  // Read before anything changes, because several messages return the position they replaced.
  int previous = bar->value();
  // QProgressBar ignores a value outside its range, so the value is clamped to move the bar to the
  // nearer end.
  auto place = [bar](int value) { bar->setValue(std::clamp(value, bar->minimum(), bar->maximum())); };
  switch (message) {
    case WM_PAINT:
      if (auto* own = dynamic_cast<ProgressWidget*>(bar)) own->paintAsBar();
      return 0;
    case PBM_SETRANGE:
      // Both limits are packed in lParam as 16-bit values, so neither can exceed 65535 here;
      // PBM_SETRANGE32 takes them whole.
      bar->setRange(LOWORD(lParam), HIWORD(lParam));
      return MAKELPARAM(0, 100);
    case PBM_SETRANGE32:
      bar->setRange(static_cast<int>(wParam), static_cast<int>(lParam));
      return 0;
    case PBM_SETPOS:
      place(static_cast<int>(wParam));
      return previous;
    case PBM_DELTAPOS:
      // The cast to int lets a negative delta move the bar back.
      place(previous + static_cast<int>(wParam));
      return previous;
    case PBM_SETSTEP: {
      int old = bar->property("pelna.step").toInt();
      bar->setProperty("pelna.step", static_cast<int>(wParam));
      return old;
    }
    case PBM_STEPIT: {
      // Stepping past the end wraps to the start, as the native control does.
      int next = previous + bar->property("pelna.step").toInt();
      // In a range of 0 to 100, a step of 10 from 95 gives 105 and lands on 5. Reaching exactly
      // 100 does not wrap. A step longer than the range may still overshoot after the wrap, and
      // place then clamps it.
      if (next > bar->maximum()) next = bar->minimum() + (next - bar->maximum());
      place(next);
      return previous;
    }
    case PBM_GETPOS:
      return previous;
    case PBM_SETBARCOLOR:
    case PBM_SETBKCOLOR: {
      const char* key = message == PBM_SETBARCOLOR ? "pelna.bar" : "pelna.back";
      // The colour is kept as a property so that the next call can return it; an invalid value
      // means that none was set yet, and the answer is CLR_DEFAULT.
      const QVariant old = bar->property(key);
      const auto colour = static_cast<COLORREF>(lParam);
      bar->setProperty(key, static_cast<qulonglong>(colour));
      QPalette palette = bar->palette();
      palette.setColor(message == PBM_SETBARCOLOR ? QPalette::Highlight : QPalette::Base,
                       QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
      // The automatic background fill uses the Window role, so the background colour has to be set
      // there as well as in Base.
      if (message == PBM_SETBKCOLOR) palette.setColor(QPalette::Window, palette.color(QPalette::Base));
      bar->setPalette(palette);
      bar->setAutoFillBackground(true);
      bar->setTextVisible(false);
      return old.isValid() ? static_cast<LRESULT>(old.toULongLong()) : static_cast<LRESULT>(CLR_DEFAULT);
    }
    case PBM_GETRANGE:
      // A nonzero wParam asks for the low limit, zero for the high one.
      return wParam ? bar->minimum() : bar->maximum();
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// A top-level dialog: Escape and the close box become IDCANCEL as on Windows.
class DialogWidget : public QDialog {
 public:
  explicit DialogWidget(HWND window) : QDialog(nullptr), window_(window) {}
  // QDialog's own reject is not called, so the dialog stays open until the handler of IDCANCEL
  // closes it.
  void reject() override { ::SendMessage(window_, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

 protected:
  // The dialog's own painting (WM_PAINT, OnPaint) comes over its background, as for a child.
  void paintEvent(QPaintEvent* event) override {
    // Qt paints the background first; in the other order it would cover what WM_PAINT drew.
    QDialog::paintEvent(event);
    QPainter painter(this);
    pelna::mfc::PaintScope scope(window_, &painter);
    ::SendMessage(window_, WM_PAINT, 0, 0);
  }

 private:
  HWND window_;
};

QWidget* makeDialog(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  // A child dialog is hosted like a plain window. A top-level one ignores the given parent and is
  // made without a Qt parent.
  if (create.style & WS_CHILD) return new pelna::mfc::HostWidget(window, parent);
  return new DialogWidget(window);
}

QWidget* makeHost(HWND window, const CREATESTRUCT&, QWidget* parent) {
  return new pelna::mfc::HostWidget(window, parent);
}

// Its single object registers the classes from its constructor, during static initialisation, so
// registerWindowClass has to work before the statics of other files are sure to exist.
struct ControlRegistration {
  ControlRegistration() {
    pelna::mfc::registerWindowClass(AFX_WND_CLASS, CALLBACK_genericProc, makeHost);
    pelna::mfc::registerWindowClass(WC_DIALOG, CALLBACK_genericProc, makeDialog);
    // The procedure casts the widget to the types its factory makes, so the two must be changed
    // together. A widget of another type would fail the cast and leave the control's messages
    // without effect.
    pelna::mfc::registerWindowClass(WC_BUTTON, buttonProc, makeButton);
    pelna::mfc::registerWindowClass(WC_EDIT, editProc, makeEdit);
    pelna::mfc::registerWindowClass(WC_STATIC, staticProc, makeStatic);
    pelna::mfc::registerWindowClass(PROGRESS_CLASS, progressProc, makeProgress);
  }
} controlRegistration;

}  // namespace
