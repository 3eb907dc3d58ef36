/*
 * Binds the animation window class to a BusyAnimation widget. The CAnimateCtrl methods for
 * opening, playing and stopping send ACM_ messages, which animateProc turns into play() and stop()
 * on the widget; the two frame methods reach the widget directly. Whether it plays is kept in the
 * widget alone, not in CAnimateCtrl.
 */
#include "platform/mfc/canimatectrl.h"

#include "platform/mfc/busyanimation.h"
#include "platform/mfc/widgetpeer.h"


IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

namespace {

using pelna::mfc::BusyAnimation;

QWidget* makeAnimation(HWND, const CREATESTRUCT&, QWidget* parent) { return new BusyAnimation(parent); }

LRESULT animateProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  auto* animation = dynamic_cast<BusyAnimation*>(pelna::mfc::widgetOf(window));
  // Without a BusyAnimation behind the window, messages get the default treatment.
  if (!animation) return ::DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case ACM_OPEN:
      // A null clip closes the control.
      if (lParam && (::GetWindowLong(window, GWL_STYLE) & ACS_AUTOPLAY)) {
        animation->play();
      } else {
        // Opening a clip without ACS_AUTOPLAY also ends an animation that is already running.
        animation->stop();
      }
      return TRUE;
    case ACM_PLAY:
      animation->play();
      return TRUE;
    case ACM_STOP:
      animation->stop();
      return TRUE;
    case ACM_ISPLAYING:
      return animation->playing() ? TRUE : FALSE;
    case WM_DESTROY:
      // The widget may go later than its window: the clock stops with the window.
      animation->stop();
      return ::DefWindowProc(window, message, wParam, lParam);
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// The constructor of the static object below registers the class during static initialisation,
// before any control is created from main().
struct AnimateRegistration {
  AnimateRegistration() { pelna::mfc::registerWindowClass(ANIMATE_CLASS, animateProc, makeAnimation); }
} animateRegistration;

}  // namespace

BOOL CAnimateCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(ANIMATE_CLASS, "", style, rect, parent, id);
}

BOOL CAnimateCtrl::Open(UINT id) {
  // animateProc only tests the value for zero, so an id of 0 acts like Close().
  return static_cast<BOOL>(SendMessage(ACM_OPEN, 0, static_cast<LPARAM>(id)));
}

BOOL CAnimateCtrl::Open(LPCSTR file) { return static_cast<BOOL>(SendMessage(ACM_OPEN, 0, reinterpret_cast<LPARAM>(file))); }

BOOL CAnimateCtrl::Play(UINT from, UINT to, UINT repeat) {
  return static_cast<BOOL>(SendMessage(ACM_PLAY, repeat, MAKELPARAM(from, to)));
}

BOOL CAnimateCtrl::Stop() { return static_cast<BOOL>(SendMessage(ACM_STOP)); }
BOOL CAnimateCtrl::Close() { return Open(static_cast<LPCSTR>(nullptr)); }
BOOL CAnimateCtrl::IsPlaying() const { return static_cast<BOOL>(SendMessage(ACM_ISPLAYING)); }

unsigned CAnimateCtrl::framesShown() const {
  auto* animation = dynamic_cast<pelna::mfc::BusyAnimation*>(pelna::mfc::widgetOf(m_hWnd));
  return animation ? animation->framesShown() : 0;
}

bool CAnimateCtrl::waitForFrames(unsigned count, int milliseconds) const {
  auto* animation = dynamic_cast<pelna::mfc::BusyAnimation*>(pelna::mfc::widgetOf(m_hWnd));
  // Blocks the calling thread without handling messages; false also when the window has no
  // animation widget.
  return animation && animation->waitForFrames(count, milliseconds);
}
