#include "platform/mfc/canimatectrl.h"

#include "platform/mfc/widgetpeer.h"

#include <QProgressBar>

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

namespace {

// The busy indicator: an indefinite progress bar while playing, an empty one otherwise.
void setPlaying(QProgressBar* bar, bool playing) {
  bar->setRange(0, playing ? 0 : 1);
  bar->setValue(0);
  bar->setProperty("pelna.playing", playing);
}

QWidget* makeAnimation(HWND, const CREATESTRUCT&, QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setTextVisible(false);
  setPlaying(bar, false);
  return bar;
}

LRESULT animateProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  auto* bar = qobject_cast<QProgressBar*>(pelna::mfc::widgetOf(window));
  if (!bar) return ::DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case ACM_OPEN:
      // A null clip closes the control.
      setPlaying(bar, lParam && (::GetWindowLong(window, GWL_STYLE) & ACS_AUTOPLAY));
      return TRUE;
    case ACM_PLAY:
      setPlaying(bar, true);
      return TRUE;
    case ACM_STOP:
      setPlaying(bar, false);
      return TRUE;
    case ACM_ISPLAYING:
      return bar->property("pelna.playing").toBool() ? TRUE : FALSE;
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

struct AnimateRegistration {
  AnimateRegistration() { pelna::mfc::registerWindowClass(ANIMATE_CLASS, animateProc, makeAnimation); }
} animateRegistration;

}  // namespace

BOOL CAnimateCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(ANIMATE_CLASS, "", style, rect, parent, id);
}

BOOL CAnimateCtrl::Open(UINT id) {
  return static_cast<BOOL>(SendMessage(ACM_OPEN, 0, static_cast<LPARAM>(id)));
}

BOOL CAnimateCtrl::Open(LPCSTR file) { return static_cast<BOOL>(SendMessage(ACM_OPEN, 0, reinterpret_cast<LPARAM>(file))); }

BOOL CAnimateCtrl::Play(UINT from, UINT to, UINT repeat) {
  return static_cast<BOOL>(SendMessage(ACM_PLAY, repeat, MAKELPARAM(from, to)));
}

BOOL CAnimateCtrl::Stop() { return static_cast<BOOL>(SendMessage(ACM_STOP)); }
BOOL CAnimateCtrl::Close() { return Open(static_cast<LPCSTR>(nullptr)); }
BOOL CAnimateCtrl::IsPlaying() const { return static_cast<BOOL>(SendMessage(ACM_ISPLAYING)); }
