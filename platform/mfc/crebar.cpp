/*
 * Implements the rebar window class and the CReBar wrapper that talks to it by RB_ messages. The
 * bands of each rebar are kept in a map by window handle, and each message that changes them ends
 * in layout, which moves the child windows into rows. The same row calculation serves layout and
 * barHeight, so the height given to the frame and the placing of the children follow one rule.
 * When the rows no longer match the bar's height, layout asks the parent frame to lay itself out
 * again.
 */
#include "platform/mfc/crebar.h"

#include "platform/mfc/cframewnd.h"
#include "platform/mfc/hostwidget.h"
#include "platform/mfc/widgetpeer.h"

#include <QEvent>

#include <cstring>
#include <map>
#include <vector>

IMPLEMENT_DYNAMIC(CReBar, CControlBar)

namespace {

struct Band {
  REBARBANDINFO info{};
};

// The map is never destroyed, so windows that close during program exit can still reach it.
// Looking up an unknown window adds an empty list. References to a list stay valid while other
// windows are added, which rebarProc relies on across its layout calls.
std::map<HWND, std::vector<Band>>& bands() {
  static auto* map = new std::map<HWND, std::vector<Band>>;
  return *map;
}

// The larger of the minimum set for the band and the widget's size hint; a child without a widget
// counts with the minimum alone.
int childHeight(const Band& band) {
  QWidget* widget = pelna::mfc::widgetOf(band.info.hwndChild);
  int natural = widget ? widget->sizeHint().height() : 0;
  return std::max<int>(static_cast<int>(band.info.cyMinChild), natural);
}

int childWidth(const Band& band) {
  QWidget* widget = pelna::mfc::widgetOf(band.info.hwndChild);
  int natural = widget ? widget->sizeHint().width() : 0;
  // A window without a layout of its own (a dialog bar) is as wide as its controls reach.
  if (widget && natural <= 0) natural = widget->childrenRect().right() + 1;
  return std::max<int>(static_cast<int>(band.info.cxMinChild), natural);
}

// All rows share the height of the tallest shown band plus 2 pixels above and 2 below: children of
// 22 and 26 give 30, and the child in the second row lies at y = 32, 26 high. Without a shown band
// the height is 0.
int rowHeight(HWND window) {
  int height = 0;
  for (const Band& band : bands()[window]) {
    if (!(band.info.fStyle & RBBS_HIDDEN)) height = std::max(height, childHeight(band));
  }
  return height ? height + 4 : 0;
}

struct Placed {
  HWND child;
  int x;
  int width;
  int row;
};

// The shown bands in rows across `width`, band 0 first: a gripper takes 10 pixels in front of
// the child, a band that no longer fits beside those before it starts a new row, and the last
// band of each row takes what the row leaves.
std::vector<Placed> arrange(HWND window, int width) {
  // For example, with grippers in a width of 300, children of 100, 150 and 120 go to x = 10 and
  // 122 in row 0 and x = 10 in row 1, since 274 + 10 + 120 passes 300. Filling the rows then
  // widens the second to 178 and the third to 290.
  std::vector<Placed> placed;
  int x = 0;
  int row = 0;
  for (const Band& band : bands()[window]) {
    if (!band.info.hwndChild || (band.info.fStyle & RBBS_HIDDEN)) continue;
    const int gripper = (band.info.fStyle & RBBS_GRIPPERALWAYS) ? 10 : 2;
    const int natural = childWidth(band);
    // The test for x > 0 keeps the first band of a row there even if it is wider than the bar;
    // otherwise it would leave an empty row behind.
    if (x > 0 && x + gripper + natural > width) {
      ++row;
      x = 0;
    }
    placed.push_back({band.info.hwndChild, x + gripper, natural, row});
    x += gripper + natural + 2;
  }
  for (size_t i = 0; i < placed.size(); ++i) {
    if (i + 1 == placed.size() || placed[i + 1].row != placed[i].row) placed[i].width = std::max(0, width - placed[i].x);
  }
  return placed;
}

// The height of the bands' rows across `width`.
int barsHeight(HWND window, int width) {
  const std::vector<Placed> placed = arrange(window, width);
  return placed.empty() ? 0 : (placed.back().row + 1) * rowHeight(window);
}

void layout(HWND window);

// A band's child that changes what it holds (a toolbar that gains a wider placeholder) gets the
// room it now needs, so that none of its buttons goes behind the toolbar's overflow button.
class BandChildFilter : public QObject {
 public:
  BandChildFilter(HWND rebar, QObject* parent) : QObject(parent), rebar_(rebar) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // The rebar may be gone before its former child, so its handle is checked first.
    if (event->type() == QEvent::LayoutRequest && ::IsWindow(rebar_)) layout(rebar_);
    return false;
  }

 private:
  HWND rebar_;
};

void watchChild(HWND rebar, HWND child) {
  QWidget* widget = pelna::mfc::widgetOf(child);
  if (!widget) return;
  for (QObject* object : widget->children()) {
    if (auto* filter = dynamic_cast<BandChildFilter*>(object)) delete filter;
  }
  // The filter belongs to the child's widget and is deleted with it.
  widget->installEventFilter(new BandChildFilter(rebar, widget));
}

// Must run after each change to the bands or the bar's width. Coordinates are relative to the
// rebar, so the children must already have it as parent.
void layout(HWND window) {
  RECT client;
  ::GetClientRect(window, &client);
  const int height = rowHeight(window);
  const std::vector<Placed> placed = arrange(window, static_cast<int>(client.right));
  for (const Placed& band : placed) {
    ::MoveWindow(band.child, band.x, band.row * height + 2, band.width, height - 4, TRUE);
    ::ShowWindow(band.child, SW_SHOW);
  }
  // Rows gained or lost change the bar's height: the frame lays its bars and view out again.
  const int rows = placed.empty() ? 0 : placed.back().row + 1;
  // RecalcLayout can resize this bar and so come back here through WM_SIZE; the flag, shared by
  // all rebars, stops that inner call from asking the frame again.
  static bool relaying = false;
  // A bar that has no width yet is left alone, as its row count would mean nothing.
  if (rows * height != static_cast<int>(client.bottom) && client.right > 0 && !relaying) {
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(window)))) {
      relaying = true;
      frame->RecalcLayout();
      relaying = false;
    }
  }
}

// Takes over only the fields named in the source's mask, so a band can be changed in part. The
// target's mask gathers all fields set so far.
void copyIn(REBARBANDINFO& target, const REBARBANDINFO& source) {
  if (source.fMask & RBBIM_STYLE) target.fStyle = source.fStyle;
  if (source.fMask & RBBIM_CHILD) target.hwndChild = source.hwndChild;
  if (source.fMask & RBBIM_CHILDSIZE) {
    target.cxMinChild = source.cxMinChild;
    target.cyMinChild = source.cyMinChild;
  }
  if (source.fMask & RBBIM_SIZE) target.cx = source.cx;
  if (source.fMask & RBBIM_ID) target.wID = source.wID;
  if (source.fMask & RBBIM_IDEALSIZE) target.cxIdeal = source.cxIdeal;
  target.fMask |= source.fMask;
}

LRESULT rebarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (LRESULT font = 0; pelna::mfc::fontMessage(window, message, wParam, font)) return font;
  auto& list = bands()[window];
  int count = static_cast<int>(list.size());
  switch (message) {
    case RB_INSERTBAND: {
      auto* info = reinterpret_cast<const REBARBANDINFO*>(lParam);
      if (!info) return FALSE;
      int index = static_cast<int>(static_cast<INT_PTR>(wParam));
      // A negative index, such as the -1 from AddBar, or one past the end appends: with 3 bands, 7
      // becomes 3.
      index = index < 0 || index > count ? count : index;
      Band band;
      copyIn(band.info, *info);
      if (band.info.hwndChild) {
        ::SetParent(band.info.hwndChild, window);
        watchChild(window, band.info.hwndChild);
      }
      list.insert(list.begin() + index, band);
      layout(window);
      return TRUE;
    }
    case RB_DELETEBAND: {
      int index = static_cast<int>(wParam);
      if (index < 0 || index >= count) return FALSE;
      list.erase(list.begin() + index);
      layout(window);
      return TRUE;
    }
    case RB_GETBANDINFO:
    case RB_SETBANDINFO: {
      auto* info = reinterpret_cast<REBARBANDINFO*>(lParam);
      int index = static_cast<int>(wParam);
      if (!info || index < 0 || index >= count) return FALSE;
      if (message == RB_SETBANDINFO) {
        copyIn(list[static_cast<size_t>(index)].info, *info);
        layout(window);
      } else {
        // The caller's mask and size are put back after the whole record is copied; the other
        // fields are filled whatever the mask asks for.
        UINT mask = info->fMask;
        UINT size = info->cbSize;
        *info = list[static_cast<size_t>(index)].info;
        info->fMask = mask;
        info->cbSize = size;
      }
      return TRUE;
    }
    case RB_GETBANDCOUNT:
      return count;
    case RB_MAXIMIZEBAND:
      // No band is singled out: the rows are just laid out anew.
      layout(window);
      return 0;
    case WM_SIZE:
      layout(window);
      return 0;
    case WM_NCDESTROY:
      // Drops the bands with the window, so that a later window given the same handle starts
      // empty.
      bands().erase(window);
      return 0;
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

QWidget* makeRebar(HWND window, const CREATESTRUCT&, QWidget* parent) {
  return new pelna::mfc::HostWidget(window, parent);
}

// The static object registers the class during program start, before CReBar::Create needs it.
struct RebarRegistration {
  RebarRegistration() { pelna::mfc::registerWindowClass(REBARCLASSNAME, rebarProc, makeRebar); }
} rebarRegistration;

}  // namespace

BOOL CReBar::Create(CWnd* parent, DWORD controlStyle, DWORD style, UINT id) {
  // The CBRS_ bits describe the bar to the frame and are not window styles, so they are kept here
  // and masked out of the style passed on.
  barStyle_ = style & CBRS_ALL;
  return CWnd::CreateEx(0, REBARCLASSNAME, "", (style & ~CBRS_ALL) | controlStyle | WS_CHILD,
                        CRect(0, 0, 100, 30), parent, id);
}

// The text and bitmap are ignored. The bar needs a window already, because the band holds its
// handle; the rebar then becomes its parent.
BOOL CReBar::AddBar(CWnd* bar, LPCSTR, CBitmap*, DWORD style) {
  if (!bar || !bar->m_hWnd) return FALSE;
  REBARBANDINFO info{};
  info.cbSize = sizeof info;
  info.fMask = RBBIM_STYLE | RBBIM_CHILD;
  info.fStyle = style;
  info.hwndChild = bar->m_hWnd;
  return static_cast<BOOL>(SendMessage(RB_INSERTBAND, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&info)));
}

UINT CReBar::GetBandCount() const { return static_cast<UINT>(SendMessage(RB_GETBANDCOUNT)); }

// The height depends on the width: a narrower frame can push a band into a second row and turn 30
// into 60.
int CReBar::barHeight() const {
  // The bar spans its frame's width.
  RECT parent{0, 0, 0, 0};
  ::GetClientRect(::GetParent(m_hWnd), &parent);
  return barsHeight(m_hWnd, static_cast<int>(parent.right));
}
