#include "platform/mfc/crebar.h"

#include "platform/mfc/hostwidget.h"
#include "platform/mfc/widgetpeer.h"

#include <cstring>
#include <map>
#include <vector>

IMPLEMENT_DYNAMIC(CReBar, CControlBar)

namespace {

struct Band {
  REBARBANDINFO info{};
};

std::map<HWND, std::vector<Band>>& bands() {
  static auto* map = new std::map<HWND, std::vector<Band>>;
  return *map;
}

int childHeight(const Band& band) {
  QWidget* widget = pelna::mfc::widgetOf(band.info.hwndChild);
  int natural = widget ? widget->sizeHint().height() : 0;
  return std::max<int>(static_cast<int>(band.info.cyMinChild), natural);
}

int childWidth(const Band& band) {
  QWidget* widget = pelna::mfc::widgetOf(band.info.hwndChild);
  int natural = widget ? widget->sizeHint().width() : 0;
  return std::max<int>(static_cast<int>(band.info.cxMinChild), natural);
}

int rowHeight(HWND window) {
  int height = 0;
  for (const Band& band : bands()[window]) {
    if (!(band.info.fStyle & RBBS_HIDDEN)) height = std::max(height, childHeight(band));
  }
  return height ? height + 4 : 0;
}

// Band 0 first; a gripper takes 10 pixels in front of the child; the last band takes the rest.
void layout(HWND window) {
  RECT client;
  ::GetClientRect(window, &client);
  auto& list = bands()[window];
  int x = 0;
  int height = rowHeight(window);
  for (size_t i = 0; i < list.size(); ++i) {
    const Band& band = list[i];
    if (!band.info.hwndChild || (band.info.fStyle & RBBS_HIDDEN)) continue;
    int gripper = (band.info.fStyle & RBBS_GRIPPERALWAYS) ? 10 : 2;
    int width = i + 1 == list.size() ? std::max(0, static_cast<int>(client.right) - x - gripper) : childWidth(band);
    ::MoveWindow(band.info.hwndChild, x + gripper, 2, width, height - 4, TRUE);
    ::ShowWindow(band.info.hwndChild, SW_SHOW);
    x += gripper + width + 2;
  }
}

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
      index = index < 0 || index > count ? count : index;
      Band band;
      copyIn(band.info, *info);
      if (band.info.hwndChild) ::SetParent(band.info.hwndChild, window);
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
      layout(window);
      return 0;
    case WM_SIZE:
      layout(window);
      return 0;
    case WM_NCDESTROY:
      bands().erase(window);
      return 0;
    default:
      return ::DefWindowProc(window, message, wParam, lParam);
  }
}

QWidget* makeRebar(HWND window, const CREATESTRUCT&, QWidget* parent) {
  return new pelna::mfc::HostWidget(window, parent);
}

struct RebarRegistration {
  RebarRegistration() { pelna::mfc::registerWindowClass(REBARCLASSNAME, rebarProc, makeRebar); }
} rebarRegistration;

}  // namespace

BOOL CReBar::Create(CWnd* parent, DWORD controlStyle, DWORD style, UINT id) {
  barStyle_ = style & CBRS_ALL;
  return CWnd::CreateEx(0, REBARCLASSNAME, "", (style & ~CBRS_ALL) | controlStyle | WS_CHILD,
                        CRect(0, 0, 100, 30), parent, id);
}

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

int CReBar::barHeight() const { return rowHeight(m_hWnd); }
