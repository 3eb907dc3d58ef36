/*
 * Builds MDI child frames on QMdiSubWindow and keeps the frame's menu bar in step with the active
 * child. LoadFrame gathers the resources and calls Create, which makes the window hidden, shows it
 * if asked and has the MDI client activate it. The client sends back WM_MDIACTIVATE, which
 * OnWndMsg turns into OnMDIActivate, where menu and view follow.
 */
#include "platform/mfc/cmdichildwnd.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cmdiframewnd.h"
#include "platform/mfc/cview.h"
#include "platform/mfc/hostwidget.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/menu.h"
#include "platform/win/resource.h"

#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

namespace {

const char* const childClass = "AfxMDIChildWnd";

QWidget* makeChild(HWND window, const CREATESTRUCT&, QWidget* parent) {
  auto* sub = new QMdiSubWindow;
  sub->setWidget(new pelna::mfc::HostWidget(window, sub));
  // The MDI client's windows live in the area's viewport.
  if (auto* area = parent ? qobject_cast<QMdiArea*>(parent->parentWidget()) : nullptr) area->addSubWindow(sub);
  QMargins m = sub->contentsMargins();
  pelna::setNonClientInsets(window, RECT{m.left(), m.top(), m.right(), m.bottom()});
  return sub;
}

struct MdiChildRegistration {
  MdiChildRegistration() { pelna::mfc::registerWindowClass(childClass, ::DefWindowProc, makeChild); }
} mdiChildRegistration;

// Without a line break find gives npos and the whole text is kept; "Chart\nData" gives "Chart".
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

CMDIChildWnd::CMDIChildWnd() { m_bAutoDelete = TRUE; }

CMDIChildWnd::~CMDIChildWnd() {
  if (m_hMenuShared) ::DestroyMenu(m_hMenuShared);
}

// A null, empty or AFX_WND_CLASS name becomes the MDI child class, so that makeChild builds the
// widget; other names stay.
BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& create) {
  if (!create.lpszClass || !*create.lpszClass || std::string(create.lpszClass) == AFX_WND_CLASS) {
    create.lpszClass = childClass;
  }
  create.style |= WS_CHILD;
  return TRUE;
}

BOOL CMDIChildWnd::Create(LPCSTR className, LPCSTR title, DWORD style, const RECT& rect,
                          CMDIFrameWnd* parent, CCreateContext* context) {
  CMDIFrameWnd* frame = parent ? parent : dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
  if (!frame || !frame->m_hWndMDIClient) return FALSE;
  RECT place = rect;
  if (place.left == CW_USEDEFAULT) {
    // New children cascade from the top left and take two thirds of the client area.
    RECT client{0, 0, 0, 0};
    ::GetClientRect(frame->m_hWndMDIClient, &client);
    // The start moves by 24 per existing child and wraps after eight: 9 children give a step of
    // 24, and a 900 by 600 client then gives the place 24, 24, 624, 424.
    int step = 24 * static_cast<int>(pelna::childWindows(frame->m_hWndMDIClient).size() % 8);
    place = RECT{step, step, step + std::max(200, static_cast<int>(client.right * 2 / 3)),
                 step + std::max(150, static_cast<int>(client.bottom * 2 / 3))};
  }
  HWND client = frame->m_hWndMDIClient;
  if (!CWnd::CreateEx(0, className, title, (style | WS_CHILD) & ~static_cast<DWORD>(WS_VISIBLE),
                      place.left, place.top, place.right - place.left, place.bottom - place.top,
                      client, nullptr, context)) {
    return FALSE;
  }
  if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
  ::SendMessage(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
  return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context) {
  std::string title = firstLine(pelna::loadString(nullptr, id));
  // Set before Create, whose activation already hands this menu to the frame. A menu from an
  // earlier load is freed; without a menu resource the old one stays.
  if (HMENU menu = ::LoadMenu(nullptr, id)) {
    if (m_hMenuShared) ::DestroyMenu(m_hMenuShared);
    m_hMenuShared = menu;
  }
  if (!m_hAccelTable) m_hAccelTable = ::LoadAccelerators(nullptr, id);
  HICON icon = ::LoadIcon(nullptr, id);
  // A child whose creation fails is gone with its window: nothing of it is touched after.
  BOOL created = Create(nullptr, title.c_str(), style, RECT{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT},
                        dynamic_cast<CMDIFrameWnd*>(parent), context);
  if (QWidget* widget = created ? pelna::mfc::widgetOf(m_hWnd) : nullptr) {
    // A child without an icon of its own shows the program's, never the toolkit's.
    QIcon shown = icon ? QIcon(QPixmap::fromImage(icon->image)) : QIcon();
    if (shown.isNull() && parent) {
      if (QWidget* main = pelna::mfc::widgetOf(parent->m_hWnd)) shown = main->window()->windowIcon();
    }
    if (shown.isNull()) {
      QPixmap blank(16, 16);
      blank.fill(Qt::transparent);
      shown = QIcon(blank);
    }
    widget->setWindowIcon(shown);
  }
  if (icon) DestroyIcon(icon);
  return created;
}

// The direct parent is the MDI client, and the frame is the parent of that.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
  return dynamic_cast<CMDIFrameWnd*>(CWnd::FromHandlePermanent(::GetParent(::GetParent(m_hWnd))));
}

void CMDIChildWnd::MDIActivate() {
  ::SendMessage(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The losing and the gaining child get the same pair, the loser in wParam and the gainer in
  // lParam, so comparing lParam with m_hWnd tells which side this is.
  if (message == WM_MDIACTIVATE) {
    auto activated = reinterpret_cast<HWND>(lParam);
    OnMDIActivate(activated == m_hWnd, CWnd::FromHandle(activated),
                  CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));
    if (result) *result = 0;
    return TRUE;
  }
  return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
}

// On a switch from A to B, A is told first and leaves the menu alone, then B sets its own. With no
// successor activateWnd is null and the frame's own menu returns.
void CMDIChildWnd::OnMDIActivate(BOOL activate, CWnd* activateWnd, CWnd*) {
  if (CMDIFrameWnd* frame = GetMDIFrame()) {
    // Another child that gains the activation shows its own menu.
    if (activate || !activateWnd) frame->showChildMenu(activate ? this : nullptr);
  }
  if (CView* view = GetActiveView()) view->OnActivateView(activate, view, view);
}

void CMDIChildWnd::OnDestroy() {
  // Runs while m_hWnd and its parents can still be looked up: if this child is active, the frame
  // activates another visible one or none, which takes this child's menu off the bar before the
  // destructor destroys it.
  if (CMDIFrameWnd* frame = GetMDIFrame()) frame->childDestroyed(this);
  CFrameWnd::OnDestroy();
}
