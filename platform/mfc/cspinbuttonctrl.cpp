/*
 * Builds the up-down control from two Qt tool buttons and keeps its range, position and buddy in
 * SpinWidget. A click runs step, which takes over the number in the buddy, asks the parent, then
 * stores, shows and reports the new position. Messages sent by the CSpinButtonCtrl methods reach
 * spinProc, which works on the same fields. The buddy's text counts as the current position
 * whenever it can be read, so it is read before a step and before a position is returned.
 */
#include "platform/mfc/cspinbuttonctrl.h"

#include "platform/mfc/scrollinfo.h"
#include "platform/mfc/widgetpeer.h"

#include <QBoxLayout>
#include <QToolButton>

#include <algorithm>
#include <string>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

class SpinWidget : public QWidget {
 public:
  SpinWidget(HWND window, DWORD style, QWidget* parent) : QWidget(parent), window_(window), style_(style) {
    // The style is copied at creation, and layout, buddy text and alignment go by that copy.
    bool horizontal = style & UDS_HORZ;
    auto* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* down = new QToolButton(this);
    auto* up = new QToolButton(this);
    up->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    down->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    for (QToolButton* button : {up, down}) {
      // Holding a button down repeats clicked, and with it the whole of step.
      button->setAutoRepeat(true);
      button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // The widget added first is on the left or on top: down then up when horizontal, up then down
    // when vertical.
    layout->addWidget(horizontal ? down : up);
    layout->addWidget(horizontal ? up : down);
    QObject::connect(up, &QToolButton::clicked, [this] { step(1); });
    QObject::connect(down, &QToolButton::clicked, [this] { step(-1); });
  }

  // The minimum may be larger than the maximum; step then reverses the arrows so that up still
  // moves towards the maximum.
  int minimum = 100;
  int maximum = 0;
  int position = 0;
  HWND buddy = nullptr;

  // Sorts the two ends first, because std::clamp requires the lower bound to come first and the
  // range may run downwards.
  int clamp(int value) const { return std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum)); }

  void showInBuddy() {
    if (buddy && (style_ & UDS_SETBUDDYINT)) ::SetWindowText(buddy, std::to_string(position).c_str());
  }

  // The position the buddy shows; false when its text is no number in the range.
  bool readBuddy(int& value) const {
    if (!buddy || !(style_ & UDS_SETBUDDYINT)) return false;
    std::string text = pelna::windowText(buddy);
    // Thousands separators are dropped, so "1,500" reads as 1500.
    std::erase(text, ',');
    try {
      size_t used = 0;
      int read = std::stoi(text, &used);
      // stoi stops at the first character that is no digit, so "12px" uses 2 of 4 characters and
      // is refused. Empty text and numbers too large for int throw and end up in the catch; on
      // every failure value is left as it was.
      if (used != text.size() || read != clamp(read)) return false;
      value = read;
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  // A null window detaches the buddy. Without an alignment style the buddy is just remembered and
  // nothing moves.
  void attach(HWND window) {
    buddy = window;
    if (!buddy || !(style_ & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
    // The arrows go inside the buddy's edge, which gives up their width.
    RECT own;
    RECT other;
    ::GetWindowRect(window_, &own);
    ::GetWindowRect(buddy, &other);
    // Window rectangles are in screen coordinates, while child windows are placed in the parent's
    // client area, hence the mapping.
    HWND parent = ::GetParent(window_);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&other), 2);
    int width = own.right - own.left;
    int height = other.bottom - other.top;
    // With a buddy from 10 to 110 and arrows 16 wide, right alignment puts the arrows at 94 and
    // leaves the buddy 10..94; left alignment puts them at 10 and the buddy at 26..110. Right wins
    // if both styles are set.
    int x = (style_ & UDS_ALIGNRIGHT) ? other.right - width : other.left;
    ::SetWindowPos(buddy, nullptr, (style_ & UDS_ALIGNRIGHT) ? other.left : other.left + width, other.top,
                   other.right - other.left - width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    ::SetWindowPos(window_, nullptr, x, other.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }

 private:
  void step(int direction) {
    // Picks up a number typed into the buddy; unreadable text keeps the last position.
    readBuddy(position);
    // With the initial range of 100 to 0, the up arrow gives -1.
    int delta = minimum <= maximum ? direction : -direction;
    NMUPDOWN change{{window_, static_cast<UINT_PTR>(::GetDlgCtrlID(window_)), UDN_DELTAPOS}, position, delta};
    HWND parent = ::GetParent(window_);
    if (::SendMessage(parent, WM_NOTIFY, change.hdr.idFrom, reinterpret_cast<LPARAM>(&change))) return;
    // iDelta is read back from the record because the parent can change it while handling the
    // notification. A step past an end stays at that end.
    position = clamp(position + change.iDelta);
    showInBuddy();
    ::SendMessage(parent, (style_ & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL,
                  MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(window_));
  }

  HWND window_;
  DWORD style_;
};

// Null when the window has no widget or one of another type.
SpinWidget* spinOf(HWND window) { return dynamic_cast<SpinWidget*>(pelna::mfc::widgetOf(window)); }

QWidget* makeSpin(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  return new SpinWidget(window, static_cast<DWORD>(create.style), parent);
}

LRESULT spinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  SpinWidget* spin = spinOf(window);
  if (!spin) return ::DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      if (::GetWindowLong(window, GWL_STYLE) & UDS_AUTOBUDDY) {
        auto siblings = pelna::childWindows(::GetParent(window));
        auto self = std::find(siblings.begin(), siblings.end(), window);
        // The buddy is the entry just before this window in the parent's child list; the first
        // child has none, and stepping back from begin() would be invalid.
        if (self != siblings.begin() && self != siblings.end()) spin->attach(*(self - 1));
      }
      return 0;
    case UDM_SETRANGE:
      // The lower end is in the high word and the upper in the low word; the cast to short
      // restores the sign, so -5 survives.
      spin->minimum = static_cast<short>(HIWORD(lParam));
      spin->maximum = static_cast<short>(LOWORD(lParam));
      return 0;
    case UDM_SETRANGE32:
      spin->minimum = static_cast<int>(wParam);
      spin->maximum = static_cast<int>(lParam);
      return 0;
    case UDM_GETRANGE:
      return MAKELONG(static_cast<WORD>(spin->maximum), static_cast<WORD>(spin->minimum));
    case UDM_GETRANGE32:
      if (wParam) *reinterpret_cast<int*>(wParam) = spin->minimum;
      if (lParam) *reinterpret_cast<int*>(lParam) = spin->maximum;
      return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
      int previous = spin->position;
      // The short form carries a signed 16-bit position, the 32-bit form a whole int; both are
      // clamped.
      spin->position = spin->clamp(message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam));
      spin->showInBuddy();
      return previous;
    }
    case UDM_GETPOS: {
      // Distinguishes a failed read from having no buddy to read, which is no error.
      bool fromBuddy = spin->buddy && (::GetWindowLong(window, GWL_STYLE) & UDS_SETBUDDYINT);
      bool read = spin->readBuddy(spin->position);
      // The low word is the position and the high word the error flag: position 7 with unreadable
      // buddy text gives 0x00010007.
      return MAKELONG(static_cast<WORD>(spin->position), fromBuddy && !read ? 1 : 0);
    }
    case UDM_GETPOS32: {
      bool fromBuddy = spin->buddy && (::GetWindowLong(window, GWL_STYLE) & UDS_SETBUDDYINT);
      bool read = spin->readBuddy(spin->position);
      if (lParam) *reinterpret_cast<BOOL*>(lParam) = fromBuddy && !read ? TRUE : FALSE;
      return spin->position;
    }
    case UDM_SETBUDDY: {
      HWND previous = spin->buddy;
      spin->attach(reinterpret_cast<HWND>(wParam));
      // The reply is the former buddy, so it is saved before attach replaces it.
      return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
      return reinterpret_cast<LRESULT>(spin->buddy);
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

struct SpinRegistration {
  SpinRegistration() { pelna::mfc::registerWindowClass(UPDOWN_CLASS, spinProc, makeSpin); }
} spinRegistration;

}  // namespace

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(UPDOWN_CLASS, "", style, rect, parent, id);
}

void CSpinButtonCtrl::SetRange(short lower, short upper) {
  // MAKELPARAM takes the low word first, so the upper end precedes the lower, matching how
  // spinProc unpacks them.
  SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
  SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), static_cast<LPARAM>(upper));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  // Uses the 32-bit message so that ends beyond 16 bits come back whole.
  SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::SetPos(int position) {
  return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(position), 0)));
}

int CSpinButtonCtrl::GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }

int CSpinButtonCtrl::SetPos32(int position) {
  return static_cast<int>(SendMessage(UDM_SETPOS32, 0, static_cast<LPARAM>(position)));
}

int CSpinButtonCtrl::GetPos32(BOOL* error) const {
  return static_cast<int>(SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  // A null buddy is passed on as a null handle, which detaches the present one.
  return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
