#include "platform/mfc/cmdiframewnd.h"

#include "platform/mfc/cmdichildwnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/menu.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <map>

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

void CMDIFrameWnd::MDICascade() {
  if (auto* area = qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(m_hWndMDIClient))) area->cascadeSubWindows();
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
  if (CMDIChildWnd* child = MDIGetActive(); child && child->OnCommand(wParam, lParam)) return TRUE;
  return CFrameWnd::OnCommand(wParam, lParam);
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
