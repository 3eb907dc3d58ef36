#include "platform/mfc/cmdiframewnd.h"

#include "platform/mfc/cmdichildwnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/menu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>
#include <map>
#include <vector>
#include <string>

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

namespace {

const char* const clientClass = "MDICLIENT";

// The active child of each MDI client.
std::map<HWND, HWND>& activeChildren() {
  static auto* map = new std::map<HWND, HWND>;
  return *map;
}

HWND activeChild(HWND client) {
  auto it = activeChildren().find(client);
  return it != activeChildren().end() && ::IsWindow(it->second) ? it->second : nullptr;
}

void activate(HWND client, HWND child) {
  if (child && ::GetParent(child) != client) return;
  HWND previous = activeChild(client);
  if (previous == child) return;
  activeChildren()[client] = child;
  if (previous) ::SendMessage(previous, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), reinterpret_cast<LPARAM>(child));
  if (child) {
    ::SendMessage(child, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(previous), reinterpret_cast<LPARAM>(child));
    auto* area = qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(client));
    auto* sub = qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(child));
    if (area && sub && area->activeSubWindow() != sub) area->setActiveSubWindow(sub);
  }
}

LRESULT clientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_MDIACTIVATE:
      activate(window, reinterpret_cast<HWND>(wParam));
      return 0;
    case WM_MDIGETACTIVE:
      return reinterpret_cast<LRESULT>(activeChild(window));
    case WM_NCDESTROY:
      activeChildren().erase(window);
      break;
    default:
      break;
  }
  return ::DefWindowProc(window, message, wParam, lParam);
}

QWidget* makeClient(HWND window, const CREATESTRUCT&, QWidget* parent) {
  auto* area = new QMdiArea(parent);
  area->setBackground(QBrush(QColor(171, 171, 171)));
  // As an MDI client does, the area scrolls to a child that stands partly outside it (one opened
  // below the others, say), so that none of it is out of reach.
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // A subwindow the user picks becomes the active child; losing the window's focus changes nothing.
  QObject::connect(area, &QMdiArea::subWindowActivated, [window](QMdiSubWindow* sub) {
    if (HWND child = sub ? pelna::mfc::windowOf(sub) : nullptr; child && child != window) activate(window, child);
  });
  return area;
}

struct MdiClientRegistration {
  MdiClientRegistration() { pelna::mfc::registerWindowClass(clientClass, clientProc, makeClient); }
} mdiClientRegistration;

}  // namespace

CMDIFrameWnd::CMDIFrameWnd() {
  mapCommand(ID_WINDOW_CASCADE, [this] { MDICascade(); });
  mapCommand(ID_WINDOW_TILE_HORZ, [this] { MDITile(); });
}

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT create) {
  if (CFrameWnd::OnCreate(create) == -1) return -1;
  m_hWndMDIClient = ::CreateWindowEx(WS_EX_CLIENTEDGE, clientClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                                     0, 0, 100, 100, m_hWnd,
                                     reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
                                     nullptr, nullptr);
  return m_hWndMDIClient ? 0 : -1;
}

// The toolkit's own cascade sizes each window by its size hint, which a child frame laid out by
// its window procedure does not give: it would shrink every child to its title bar. Here each
// window steps a title bar's height down and right of the one before and keeps the area's size
// less the steps, at least two thirds of it; the steps start again at the top where a window
// would leave the area. The active child ends in front.
void CMDIFrameWnd::MDICascade() {
  auto* area = qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(m_hWndMDIClient));
  if (!area) return;
  std::vector<QMdiSubWindow*> windows;
  for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->isHidden() && !sub->isMinimized()) windows.push_back(sub);
  }
  if (windows.empty()) return;
  QMdiSubWindow* active = area->activeSubWindow();
  const QSize room = area->viewport()->size();
  const int step = std::max(windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()), 1);
  const auto count = static_cast<int>(windows.size());
  const int width = std::max(room.width() - (count - 1) * step, room.width() * 2 / 3);
  const int height = std::max(room.height() - (count - 1) * step, room.height() * 2 / 3);
  const int places = std::max(std::min((room.width() - width) / step, (room.height() - height) / step) + 1, 1);
  for (int i = 0; i < count; ++i) {
    QMdiSubWindow* sub = windows[static_cast<std::size_t>(i)];
    if (sub->isMaximized()) sub->showNormal();
    const int offset = (i % places) * step;
    sub->setGeometry(offset, offset, width, height);
    sub->raise();
  }
  if (active && std::find(windows.begin(), windows.end(), active) != windows.end()) {
    active->raise();
    area->setActiveSubWindow(active);
  }
}

void CMDIFrameWnd::MDITile() {
  if (auto* area = qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(m_hWndMDIClient))) area->tileSubWindows();
}

void CMDIFrameWnd::MDIActivate(CWnd* child) {
  if (child) ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child->m_hWnd), 0);
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const {
  if (!m_hWndMDIClient) return nullptr;
  auto child = reinterpret_cast<HWND>(::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0));
  return dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(child));
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  return CFrameWnd::OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CMDIFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id >= AFX_IDM_FIRST_MDICHILD && lParam == 0) {
    const std::vector<CMDIChildWnd*> children = shownChildren();
    if (id - AFX_IDM_FIRST_MDICHILD < children.size()) {
      MDIActivate(children[id - AFX_IDM_FIRST_MDICHILD]);
      return TRUE;
    }
  }
  if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCommand(wParam, lParam)) return TRUE;
  return CFrameWnd::OnCommand(wParam, lParam);
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::shownChildren() const {
  std::vector<CMDIChildWnd*> children;
  if (!m_hWndMDIClient) return children;
  for (HWND window : pelna::childWindows(m_hWndMDIClient)) {
    auto* child = dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(window));
    if (child && ::IsWindowVisible(window)) children.push_back(child);
  }
  return children;
}

void CMDIFrameWnd::updateMenu(HMENU menu) {
  CFrameWnd::updateMenu(menu);
  if (::GetMenuState(menu, ID_WINDOW_CASCADE, MF_BYCOMMAND) != static_cast<UINT>(-1) ||
      ::GetMenuState(menu, ID_WINDOW_TILE_HORZ, MF_BYCOMMAND) != static_cast<UINT>(-1)) {
    listChildren(menu);
  }
}

void CMDIFrameWnd::listChildren(HMENU windowMenu) {
  // The list made when the menu last opened goes, with the separator before it.
  for (int i = ::GetMenuItemCount(windowMenu) - 1; i >= 0; --i) {
    const UINT id = ::GetMenuItemID(windowMenu, i);
    if (id >= AFX_IDM_FIRST_MDICHILD && id != static_cast<UINT>(-1)) {
      ::DeleteMenu(windowMenu, static_cast<UINT>(i), MF_BYPOSITION);
      if (i > 0 && (::GetMenuState(windowMenu, static_cast<UINT>(i - 1), MF_BYPOSITION) & MF_SEPARATOR)) {
        ::DeleteMenu(windowMenu, static_cast<UINT>(i - 1), MF_BYPOSITION);
        --i;
      }
    }
  }
  const std::vector<CMDIChildWnd*> children = shownChildren();
  if (children.empty()) return;
  ::AppendMenu(windowMenu, MF_SEPARATOR, 0, nullptr);
  const CMDIChildWnd* active = MDIGetActive();
  for (size_t i = 0; i < children.size(); ++i) {
    char title[256] = {};
    ::GetWindowText(children[i]->m_hWnd, title, sizeof title);
    const std::string text = "&" + std::to_string(i + 1) + " " + title;
    ::AppendMenu(windowMenu, MF_STRING | (children[i] == active ? MF_CHECKED : 0),
                 AFX_IDM_FIRST_MDICHILD + i, text.c_str());
  }
}

bool CMDIFrameWnd::isChildMenu(HMENU menu) const {
  if (!menu || !m_hWndMDIClient) return false;
  for (HWND window : pelna::childWindows(m_hWndMDIClient)) {
    auto* child = dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(window));
    if (child && child->m_hMenuShared == menu) return true;
  }
  return false;
}

void CMDIFrameWnd::showChildMenu(CMDIChildWnd* child) {
  HMENU current = ::GetMenu(m_hWnd);
  // Whatever the frame shows that is no child's menu is the frame's own.
  if (!isChildMenu(current)) m_hMenuDefault = current;
  HMENU wanted = child && child->m_hMenuShared ? child->m_hMenuShared : m_hMenuDefault;
  if (wanted == current) return;
  ::SetMenu(m_hWnd, wanted);
  DrawMenuBar();
}

void CMDIFrameWnd::childDestroyed(CMDIChildWnd* child) {
  if (!child || activeChild(m_hWndMDIClient) != child->m_hWnd) return;
  HWND next = nullptr;
  for (HWND window : pelna::childWindows(m_hWndMDIClient)) {
    if (window != child->m_hWnd && ::IsWindowVisible(window) && dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(window))) {
      next = window;
    }
  }
  activate(m_hWndMDIClient, next);
}

void CMDIFrameWnd::OnNcDestroy() {
  // The frame's own menu goes with the frame; the children's menus went with the children.
  HMENU current = ::GetMenu(m_hWnd);
  if (m_hMenuDefault && current != m_hMenuDefault && ::IsMenu(m_hMenuDefault)) ::SetMenu(m_hWnd, m_hMenuDefault);
  CFrameWnd::OnNcDestroy();
}
