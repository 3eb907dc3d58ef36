#include "platform/mfc/cmdiframewnd.h"

#include "platform/mfc/widgetpeer.h"

#include <QMdiArea>

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)

namespace {

const char* const clientClass = "MDICLIENT";

QWidget* makeClient(HWND, const CREATESTRUCT&, QWidget* parent) {
  auto* area = new QMdiArea(parent);
  area->setBackground(QBrush(QColor(171, 171, 171)));
  return area;
}

struct Registration {
  Registration() { pelna::mfc::registerWindowClass(clientClass, ::DefWindowProc, makeClient); }
} registration;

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
