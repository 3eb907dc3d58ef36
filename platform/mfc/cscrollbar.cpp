/*
 * Runs Windows scroll-bar semantics on top of QScrollBar. Messages to the control and the CWnd
 * scroll calls both find a Qt bar with barOf, read it with infoOf and change it with apply, so the
 * two routes share one conversion between the Windows range and Qt's. In the other direction,
 * ScrollBarWidget turns Qt slider actions into WM_HSCROLL or WM_VSCROLL for the parent, which is
 * expected to answer by setting the position. The Windows maximum and page live in dynamic
 * properties on the bar itself.
 */
#include "platform/mfc/cscrollbar.h"

#include "platform/mfc/widgetpeer.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

#define SBM_SETPOS 0x00E0
#define SBM_GETPOS 0x00E1
#define SBM_SETRANGE 0x00E2
#define SBM_GETRANGE 0x00E3
#define SBM_ENABLE_ARROWS 0x00E4
#define SBM_SETRANGEREDRAW 0x00E6
#define SBM_SETSCROLLINFO 0x00E9
#define SBM_GETSCROLLINFO 0x00EA

namespace {

// The Windows range of a bar: Qt's range is minimum .. limit, with the page as its page step.
const char* const maxProperty = "pelna.scrollMax";
// Stored separately because Qt's page step is kept at 1 or more, while a Windows page may be 0.
const char* const pageProperty = "pelna.scrollPage";

// A null bar yields a record of zeros. The position comes from value() and the track position from
// sliderPosition(), which can differ while the thumb is being dragged.
SCROLLINFO infoOf(const QScrollBar* bar) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  if (!bar) return info;
  info.nPos = bar->value();
  info.nTrackPos = bar->sliderPosition();
  info.nMin = bar->minimum();
  // The property exists once apply has run on the bar, and from then on it decides the maximum and
  // page.
  QVariant max = bar->property(maxProperty);
  if (max.isValid()) {
    info.nMax = max.toInt();
    info.nPage = bar->property(pageProperty).toUInt();
  } else if (bar->maximum() > bar->minimum()) {
    // A bar that its scroll area manages: Qt keeps the limit, Windows the last position.
    info.nPage = static_cast<UINT>(bar->pageStep());
    // The inverse of limitOf: a Qt maximum of 90 with a page of 10 gives 90 + 10 - 1 = 99.
    info.nMax = bar->maximum() + static_cast<int>(info.nPage) - 1;
  } else {
    // Nothing to scroll: the page stays 0 and the range is a single position.
    info.nMax = info.nMin;
  }
  return info;
}

// The highest position the thumb can reach. Range 0..99 with page 10 gives 99 - 9 = 90; page 0
// takes nothing off and gives 99; a page larger than the range, such as 20 in 0..5, falls back to
// the minimum.
int limitOf(const SCROLLINFO& info) {
  return std::max(info.nMin, info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0));
}

// Starts from the present state and overwrites just the parts named in fMask, so a position-only
// request keeps range and page. Signals are blocked so that a change made by the program is not
// reported as if the user had made it.
void apply(QScrollBar* bar, const SCROLLINFO& request) {
  if (!bar) return;
  QSignalBlocker quiet(bar);
  SCROLLINFO info = infoOf(bar);
  if (request.fMask & SIF_RANGE) {
    info.nMin = request.nMin;
    // A reversed range collapses onto its minimum: 10..3 becomes 10..10.
    info.nMax = std::max(request.nMin, request.nMax);
  }
  if (request.fMask & SIF_PAGE) info.nPage = request.nPage;
  bar->setProperty(maxProperty, info.nMax);
  bar->setProperty(pageProperty, info.nPage);
  // Qt pulls the current value into the new range here, so the position can change even without
  // SIF_POS.
  bar->setRange(info.nMin, limitOf(info));
  bar->setPageStep(std::max(1, static_cast<int>(info.nPage)));
  // std::clamp needs its bounds in order, which holds because limitOf never returns less than
  // nMin.
  if (request.fMask & SIF_POS) bar->setValue(std::clamp(request.nPos, info.nMin, limitOf(info)));
}

// SB_CTL means the window is itself the bar; SB_HORZ and SB_VERT pick a bar of a scroll area. The
// result is null when the widget is of another kind or the selector is unknown, and callers must
// check it.
QScrollBar* barOf(HWND window, int which) {
  QWidget* widget = pelna::mfc::widgetOf(window);
  if (which == SB_CTL) return qobject_cast<QScrollBar*>(widget);
  auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  if (!area) return nullptr;
  return which == SB_HORZ ? area->horizontalScrollBar() : which == SB_VERT ? area->verticalScrollBar() : nullptr;
}

// The control: every user action becomes a request to the parent, which moves the thumb.
class ScrollBarWidget : public QScrollBar {
 public:
  ScrollBarWidget(HWND window, Qt::Orientation orientation, QWidget* parent)
      : QScrollBar(orientation, parent), window_(window) {
    // Qt emits actionTriggered after moving the slider position but before copying it to the
    // value, which is what lets onAction take a step back.
    QObject::connect(this, &QAbstractSlider::actionTriggered, [this](int action) { onAction(action); });
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override {
    // Read before the base class handles the release, since that clears the slider-down state.
    bool thumb = isSliderDown();
    QScrollBar::mouseReleaseEvent(event);
    if (thumb) request(SB_THUMBPOSITION, sliderPosition());
    // Sent after every release, so a click on an arrow or the page area ends with it as well.
    request(SB_ENDSCROLL, 0);
  }

 private:
  void onAction(int action) {
    UINT code = SB_ENDSCROLL;
    switch (action) {
      case SliderSingleStepAdd:
        code = SB_LINEDOWN;
        break;
      case SliderSingleStepSub:
        code = SB_LINEUP;
        break;
      case SliderPageStepAdd:
        code = SB_PAGEDOWN;
        break;
      case SliderPageStepSub:
        code = SB_PAGEUP;
        break;
      case SliderToMinimum:
        code = SB_TOP;
        break;
      case SliderToMaximum:
        code = SB_BOTTOM;
        break;
      case SliderMove:
        // A drag keeps its slider position, so the thumb follows the cursor while the parent is
        // told.
        request(SB_THUMBTRACK, sliderPosition());
        return;
      default:
        return;
    }
    {
      QSignalBlocker quiet(this);
      // Undoes the step Qt has just made. It must come before the request: the parent may set a
      // new position while handling it, and a later reset would act on that position instead.
      setSliderPosition(value());
    }
    request(code, 0);
  }

  // The parent handles the message before this returns. The position travels in 16 bits, so 70000
  // arrives as 4464; nTrackPos in the scroll info carries the full value.
  void request(UINT code, int position) {
    UINT message = orientation() == Qt::Horizontal ? WM_HSCROLL : WM_VSCROLL;
    ::SendMessage(::GetParent(window_), message, MAKEWPARAM(code, static_cast<WORD>(position)),
                  reinterpret_cast<LPARAM>(window_));
  }

  HWND window_;
};

QWidget* makeScrollBar(HWND window, const CREATESTRUCT& create, QWidget* parent) {
  auto* bar = new ScrollBarWidget(window, create.style & SBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
  // Replaces Qt's default range by 0..0 with page 0 and records both properties from the start.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 0, 0, 0, 0};
  apply(bar, info);
  return bar;
}

LRESULT scrollProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A non-zero answer from fontMessage ends the handling here.
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  QScrollBar* bar = barOf(window, SB_CTL);
  if (!bar) return ::DefWindowProc(window, message, wParam, lParam);
  switch (message) {
    case SBM_SETPOS: {
      int previous = bar->value();
      // Out-of-range positions are clamped by apply; the reply is the position from before the
      // change.
      SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, static_cast<int>(wParam), 0};
      apply(bar, info);
      return previous;
    }
    case SBM_GETPOS:
      return bar->value();
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: {
      SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, static_cast<int>(wParam), static_cast<int>(lParam), 0, 0, 0};
      apply(bar, info);
      return TRUE;
    }
    case SBM_GETRANGE: {
      SCROLLINFO info = infoOf(bar);
      if (wParam) *reinterpret_cast<int*>(wParam) = info.nMin;
      if (lParam) *reinterpret_cast<int*>(lParam) = info.nMax;
      return TRUE;
    }
    case SBM_SETSCROLLINFO:
      if (lParam) apply(bar, *reinterpret_cast<const SCROLLINFO*>(lParam));
      // Returns the position after clamping, which may differ from the one asked for.
      return bar->value();
    case SBM_GETSCROLLINFO: {
      auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
      if (!info) return FALSE;
      // The caller's mask selects the fields to fill; the others keep what the caller had in them.
      UINT mask = info->fMask;
      SCROLLINFO state = infoOf(bar);
      if (mask & SIF_RANGE) {
        info->nMin = state.nMin;
        info->nMax = state.nMax;
      }
      if (mask & SIF_PAGE) info->nPage = state.nPage;
      if (mask & SIF_POS) info->nPos = state.nPos;
      if (mask & SIF_TRACKPOS) info->nTrackPos = state.nTrackPos;
      return TRUE;
    }
    case SBM_ENABLE_ARROWS:
      // Just the value 3 disables the bar; a value naming a single arrow leaves the whole bar
      // enabled.
      bar->setEnabled(wParam != ESB_DISABLE_BOTH);
      return TRUE;
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

// The constructor of the global object registers the window class during static initialization.
struct ScrollBarRegistration {
  ScrollBarRegistration() { pelna::mfc::registerWindowClass(WC_SCROLLBAR, scrollProc, makeScrollBar); }
} scrollBarRegistration;

}  // namespace

BOOL CScrollBar::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(WC_SCROLLBAR, "", style, rect, parent, id);
}

// The CWnd:: qualifier is needed because the members declared here hide the base versions that
// take a bar selector.
int CScrollBar::GetScrollPos() const { return CWnd::GetScrollPos(SB_CTL); }
int CScrollBar::SetScrollPos(int position, BOOL redraw) { return CWnd::SetScrollPos(SB_CTL, position, redraw); }
void CScrollBar::GetScrollRange(LPINT minimum, LPINT maximum) const { CWnd::GetScrollRange(SB_CTL, minimum, maximum); }

void CScrollBar::SetScrollRange(int minimum, int maximum, BOOL redraw) {
  CWnd::SetScrollRange(SB_CTL, minimum, maximum, redraw);
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT mask) { return CWnd::GetScrollInfo(SB_CTL, info, mask); }
BOOL CScrollBar::SetScrollInfo(LPSCROLLINFO info, BOOL redraw) { return CWnd::SetScrollInfo(SB_CTL, info, redraw); }
int CScrollBar::GetScrollLimit() { return CWnd::GetScrollLimit(SB_CTL); }
void CScrollBar::ShowScrollBar(BOOL show) { ShowWindow(show ? SW_SHOW : SW_HIDE); }

BOOL CScrollBar::EnableScrollBar(UINT arrows) {
  return static_cast<BOOL>(SendMessage(SBM_ENABLE_ARROWS, arrows));
}

// The window's own scroll bars and a scroll-bar control's (SB_CTL) share these.

BOOL CWnd::GetScrollInfo(int bar, SCROLLINFO* info, UINT mask) const {
  if (!info) return FALSE;
  BOOL found = FALSE;
  HWND window = m_hWnd;
  // The lambda writes to locals by reference and found is read right after, so this relies on
  // runOnGui finishing the work before it returns.
  pelna::mfc::runOnGui([&] {
    QScrollBar* scroll = barOf(window, bar);
    if (!scroll) return;
    SCROLLINFO state = infoOf(scroll);
    if (mask & SIF_RANGE) {
      info->nMin = state.nMin;
      info->nMax = state.nMax;
    }
    if (mask & SIF_PAGE) info->nPage = state.nPage;
    if (mask & SIF_POS) info->nPos = state.nPos;
    if (mask & SIF_TRACKPOS) info->nTrackPos = state.nTrackPos;
    found = TRUE;
  });
  return found;
}

// The unnamed redraw flag has no effect. The fields to change are chosen by info->fMask, and FALSE
// means no record or no such bar.
BOOL CWnd::SetScrollInfo(int bar, SCROLLINFO* info, BOOL) {
  if (!info) return FALSE;
  BOOL found = FALSE;
  HWND window = m_hWnd;
  pelna::mfc::runOnGui([&] {
    QScrollBar* scroll = barOf(window, bar);
    if (!scroll) return;
    apply(scroll, *info);
    found = TRUE;
  });
  return found;
}

int CWnd::GetScrollPos(int bar) const {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  return GetScrollInfo(bar, &info, SIF_POS) ? info.nPos : 0;
}

int CWnd::SetScrollPos(int bar, int position, BOOL redraw) {
  int previous = GetScrollPos(bar);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, position, 0};
  SetScrollInfo(bar, &info, redraw);
  return previous;
}

// Without a bar the zeros set up here are what the caller receives; either pointer may be null.
void CWnd::GetScrollRange(int bar, LPINT minimum, LPINT maximum) const {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, 0, 0, 0, 0, 0};
  GetScrollInfo(bar, &info, SIF_RANGE);
  if (minimum) *minimum = info.nMin;
  if (maximum) *maximum = info.nMax;
}

void CWnd::SetScrollRange(int bar, int minimum, int maximum, BOOL redraw) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, minimum, maximum, 0, 0, 0};
  SetScrollInfo(bar, &info, redraw);
}

// Asks for range and page together because limitOf needs both; 0 is also the answer when there is
// no bar.
int CWnd::GetScrollLimit(int bar) const {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
  return GetScrollInfo(bar, &info, SIF_RANGE | SIF_PAGE) ? limitOf(info) : 0;
}
