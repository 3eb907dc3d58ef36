/*
 * Runs a frame window as a QMainWindow whose central widget is the client area. Menu items become
 * Qt actions that send WM_COMMAND to the frame, and OnCmdMsg offers commands to the active view,
 * the frame and then the application. RecalcLayout shares the client area between the control bars
 * and the first pane; it runs again when the frame or central widget changes size, the menu bar is
 * rebuilt or an undocked bar is shown or hidden. Qt callbacks keep the window handle and look the
 * frame object up when they fire, so a frame that is gone is simply skipped.
 */
#include "platform/mfc/cframewnd.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/cview.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/hostwidget.h"
#include "platform/mfc/layerplaced.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/resource.h"

#include <QAction>
#include <QIcon>
#include <QPixmap>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>
#include <QEvent>
#include <QLayout>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

namespace {

const char* const frameClass = "AfxFrameOrView";

// Declared ahead because connectMenu and connectActions call each other to descend through nested
// popups.
void connectActions(HWND frame, const QList<QAction*>& actions, HMENU source);

// A menu item's action sends the command its data names at the time it is chosen.
void connectCommand(HWND frame, QAction* action) {
  QObject::connect(action, &QAction::triggered, [frame, action] {
    ::SendMessage(frame, WM_COMMAND, MAKEWPARAM(action->data().toUInt(), 0), 0);
  });
}

// Update handlers may insert, remove or rename items (the recent files do): the shown menu
// takes over the item list's texts, ids and count before it opens.
void syncActions(HWND frame, QMenu* menu, HMENU source) {
  // Items and actions are paired by position, and the action list is read again on each pass
  // because an insertion shifts what follows. With items A, separator, B and actions A, B, the
  // separator goes in before B at position 1, and B then matches at position 2.
  const auto items = pelna::menuItems(source);
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    const bool separator = (item.flags & MF_SEPARATOR) != 0;
    auto actions = menu->actions();
    QAction* action = i < static_cast<size_t>(actions.size()) ? actions[static_cast<qsizetype>(i)] : nullptr;
    // A popup's action is left as it is, with the submenu and connections it already has.
    if (item.popup) continue;
    if (action && !action->menu() && action->isSeparator() == separator) {
      if (!separator) {
        action->setText(QString::fromUtf8(item.text));
        // The connection made earlier reads this data when the action is triggered, so a new id
        // needs no second connection, which would send the command twice.
        action->setData(item.id);
      }
      continue;
    }
    auto* added = new QAction(menu);
    added->setSeparator(separator);
    if (!separator) {
      added->setText(QString::fromUtf8(item.text));
      added->setData(item.id);
      connectCommand(frame, added);
    }
    // When the menu has run out of actions, the position holds null and insertAction appends.
    menu->insertAction(action, added);
  }
  auto actions = menu->actions();
  // What lies beyond the item count is left over: with four items and six actions, positions 4 and
  // 5 go. The loop runs over a copy of the list, so removing one does not shift the next.
  for (auto i = static_cast<qsizetype>(items.size()); i < actions.size(); ++i) {
    menu->removeAction(actions[i]);
    // deleteLater leaves the deletion to the event loop, so an action still being used further up
    // the call stack stays valid until then.
    if (!actions[i]->menu()) actions[i]->deleteLater();
  }
}

void connectMenu(HWND frame, QMenu* menu, HMENU source) {
  QObject::connect(menu, &QMenu::aboutToShow, [frame, menu, source] {
    if (auto* object = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(frame))) {
      // The order matters: update handlers first change the item list, syncActions then brings the
      // actions into line with it, and the states below are applied by position to the result.
      object->updateMenu(source);
    }
    syncActions(frame, menu, source);
    auto items = pelna::menuItems(source);
    auto actions = menu->actions();
    for (int i = 0; i < actions.size() && i < static_cast<int>(items.size()); ++i) {
      actions[i]->setEnabled(!(items[static_cast<size_t>(i)].flags & (MF_GRAYED | MF_DISABLED)));
      if (items[static_cast<size_t>(i)].flags & MF_CHECKED) {
        // Qt ticks only checkable actions, so this has to come first. A click toggles such an
        // action by itself, but the next opening sets the tick from the item's flags again.
        actions[i]->setCheckable(true);
        actions[i]->setChecked(true);
      } else if (actions[i]->isCheckable()) {
        actions[i]->setChecked(false);
      }
    }
  });
  // Resting on an item shows its prompt; a closing menu brings back the idle prompt.
  QObject::connect(menu, &QMenu::hovered, [frame, menu, source](QAction* action) {
    auto items = pelna::menuItems(source);
    auto index = menu->actions().indexOf(action);
    if (index < 0 || index >= static_cast<qsizetype>(items.size())) return;
    const auto& item = items[static_cast<size_t>(index)];
    UINT flags = MF_HILITE | (item.popup ? MF_POPUP : 0) | (item.flags & MF_SEPARATOR);
    // WM_MENUSELECT names a popup by its position and a command by its id, and MF_POPUP in the
    // flags tells the receiver which of the two it got.
    UINT id = item.popup ? static_cast<UINT>(index) : item.id;
    ::SendMessage(frame, WM_MENUSELECT, MAKEWPARAM(id, flags), reinterpret_cast<LPARAM>(source));
  });
  // Flags of 0xFFFF with a null menu mean that the menu has closed; OnWndMsg answers them with the
  // idle message.
  QObject::connect(menu, &QMenu::aboutToHide, [frame] { ::SendMessage(frame, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0); });
  connectActions(frame, menu->actions(), source);
}

// Each item of `source` becomes a WM_COMMAND to the frame; popups get their own connections.
void connectActions(HWND frame, const QList<QAction*>& actions, HMENU source) {
  auto items = pelna::menuItems(source);
  // Pairs by position and stops at the shorter list. This covers the items present now; those
  // added later are connected by syncActions.
  for (int i = 0; i < actions.size() && i < static_cast<int>(items.size()); ++i) {
    const auto& item = items[static_cast<size_t>(i)];
    if (item.popup && actions[i]->menu()) {
      connectMenu(frame, actions[i]->menu(), item.popup);
    } else if (!(item.flags & MF_SEPARATOR)) {
      connectCommand(frame, actions[i]);
    }
  }
}

void buildMenuBar(HWND frame, QWidget* widget) {
  auto* main = qobject_cast<QMainWindow*>(widget);
  if (!main) return;
  HMENU menu = ::GetMenu(frame);
  auto* bar = new QMenuBar(main);
  if (menu) {
    pelna::mfc::fillQtMenuBar(bar, menu);
    connectActions(frame, bar->actions(), menu);
  }
  // A new bar is built on each call, and QMainWindow disposes of the one it replaces.
  main->setMenuBar(bar);
  bar->setVisible(menu != nullptr);
  int height = menu ? bar->sizeHint().height() : 0;
  // The bar's height becomes the top inset, so the client area starts below the menu: a bar 22
  // high gives {0, 22, 0, 0}. Without a menu the inset is 0 and the empty bar stays hidden.
  pelna::setNonClientInsets(frame, RECT{0, height, 0, 0});
  if (auto* object = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(frame))) object->RecalcLayout();
}

// The main window's layout gives its central widget the room beside the docked bars: the frame's
// panes and bars fill that room whenever it changes, so a docked bar never lies over them.
class CentralSize : public QObject {
 public:
  // The central widget is the parent, so the filter goes away together with what it watches.
  CentralSize(HWND frame, QWidget* central) : QObject(central), frame_(frame) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      if (auto* object = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(frame_))) object->RecalcLayout();
    }
    // False lets the resize go on to the widget itself.
    return false;
  }

 private:
  HWND frame_;
};

QWidget* makeFrame(HWND window, const CREATESTRUCT&, QWidget*) {
  auto* main = new QMainWindow();
  auto* client = new pelna::mfc::HostWidget(window, main);
  // The host widget is the client area. Create later registers this same widget as the frame's
  // client widget, which RecalcLayout checks before it uses its size.
  main->setCentralWidget(client);
  client->installEventFilter(new CentralSize(window, client));
  // Toolbar buttons follow their update handlers while the frame is idle, as with MFC.
  auto* idle = new QTimer(main);
  // In milliseconds, so the bars' update handlers run about four times a second.
  idle->setInterval(250);
  QObject::connect(idle, &QTimer::timeout, [window] {
    if (auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(window))) frame->OnIdleUpdateCmdUI();
  });
  idle->start();
  return main;
}

LRESULT frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return ::DefWindowProc(window, message, wParam, lParam);
}

// The constructor of the global object below runs during static initialization, so the frame class
// and the menu bar builder are registered without an explicit call.
struct FrameWndRegistration {
  FrameWndRegistration() {
    pelna::mfc::registerWindowClass(frameClass, frameProc, makeFrame);
    pelna::mfc::setMenuBarBuilder(buildMenuBar);
  }
} frameWndRegistration;

}  // namespace

namespace {

// The control bar of a window id among the frame's descendants (docked or in a rebar); null if none.
CControlBar* controlBar(HWND frame, UINT id) {
  // Searches the whole tree below the frame with a stack instead of recursion. A window that has
  // the id but is no control bar does not end the search; its children are still looked at.
  std::vector<HWND> pending = pelna::childWindows(frame);
  while (!pending.empty()) {
    HWND child = pending.back();
    pending.pop_back();
    if (static_cast<UINT>(::GetDlgCtrlID(child)) == id) {
      if (auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandlePermanent(child))) return bar;
    }
    for (HWND inner : pelna::childWindows(child)) pending.push_back(inner);
  }
  return nullptr;
}

}  // namespace

// The View menu's toggles of the toolbar and the status bar: ticked while the bar is shown, and
// showing or hiding it, as every frame does.
CFrameWnd::CFrameWnd() {
  // The handlers look the bar up whenever they run, since it may be created after the frame or not
  // at all. Without a bar the update handler passes the question on, so that another handler can
  // answer for the id.
  for (UINT id : {static_cast<UINT>(AFX_IDW_TOOLBAR), static_cast<UINT>(AFX_IDW_STATUS_BAR)}) {
    mapUpdateCommandUI(id, [this, id](CCmdUI* ui) {
      if (CControlBar* bar = controlBar(m_hWnd, id)) {
        ui->SetCheck(bar->IsWindowVisible() ? 1 : 0);
      } else {
        ui->ContinueRouting();
      }
    });
    mapCommand(id, [this, id] {
      if (CControlBar* bar = controlBar(m_hWnd, id)) ShowControlBar(bar, bar->IsWindowVisible() ? FALSE : TRUE, FALSE);
    });
  }
}

CFrameWnd::~CFrameWnd() {
  if (m_hAccelTable) DestroyAcceleratorTable(m_hAccelTable);
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& create) {
  // A missing, empty or default class name is replaced, because makeFrame is registered under
  // frameClass and builds the QMainWindow for it.
  if (!create.lpszClass || !*create.lpszClass || std::string(create.lpszClass) == AFX_WND_CLASS) {
    create.lpszClass = frameClass;
  }
  return TRUE;
}

BOOL CFrameWnd::Create(LPCSTR className, LPCSTR title, DWORD style, const RECT& rect, CWnd* parent,
                       LPCSTR, DWORD exStyle, CCreateContext* context) {
  // The window is created hidden and shown at the end, once its client widget is set.
  // FWS_ADDTOTITLE is an instruction to the frame rather than a window style, so it is taken out
  // as well.
  DWORD windowStyle = style & ~static_cast<DWORD>(FWS_ADDTOTITLE | WS_VISIBLE);
  if (!CWnd::CreateEx(exStyle, className ? className : frameClass, title, windowStyle, rect.left,
                      rect.top, rect.right - rect.left, rect.bottom - rect.top,
                      parent ? parent->m_hWnd : nullptr, nullptr, context)) {
    return FALSE;
  }
  if (QWidget* widget = pelna::mfc::widgetOf(m_hWnd)) {
    if (auto* main = qobject_cast<QMainWindow*>(widget)) pelna::mfc::setClientWidget(m_hWnd, main->centralWidget());
  }
  if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT id, DWORD style, CWnd* parent, CCreateContext* context) {
  // A document string holds its parts on lines: the window's title is the first.
  std::string title = pelna::loadString(nullptr, id);
  // "Editor\nDoc" gives "Editor"; without a line break find answers npos and substr keeps the
  // whole string.
  title = title.substr(0, title.find('\n'));
  if (!Create(nullptr, title.c_str(), style, RECT{0, 0, 800, 600}, parent, nullptr, 0, context)) return FALSE;
  if (HMENU menu = ::LoadMenu(nullptr, id)) ::SetMenu(m_hWnd, menu);
  m_hAccelTable = ::LoadAccelerators(nullptr, id);
  if (HICON icon = ::LoadIcon(nullptr, id)) {
    // The pixmap holds its own copy of the image, so the icon can be destroyed right after.
    if (QWidget* widget = pelna::mfc::widgetOf(m_hWnd)) widget->setWindowIcon(QIcon(QPixmap::fromImage(icon->image)));
    DestroyIcon(icon);
  }
  return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT create) {
  if (CWnd::OnCreate(create) == -1) return -1;
  // The context given to Create travels through the creation parameters to here, and on to
  // OnCreateClient. A failure there becomes -1, which makes the window's creation fail.
  auto* context = create ? static_cast<CCreateContext*>(create->lpCreateParams) : nullptr;
  return OnCreateClient(create, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* context) {
  // A frame without a view class is valid, so this is success with no pane made.
  if (!context || !context->m_pNewViewClass) return TRUE;
  return CreateView(context, AFX_IDW_PANE_FIRST) ? TRUE : FALSE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* context, UINT id) {
  if (!context || !context->m_pNewViewClass) return nullptr;
  CObject* object = context->m_pNewViewClass->CreateObject();
  auto* view = dynamic_cast<CWnd*>(object);
  if (!view) {
    // The created object is no window and nothing else holds it; deleting null, when CreateObject
    // gave nothing, does no harm.
    delete object;
    return nullptr;
  }
  // The view starts with no size. Under the id AFX_IDW_PANE_FIRST RecalcLayout finds it and gives
  // it the room between the bars.
  if (!view->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, id, context)) return nullptr;
  return view;
}

void CFrameWnd::SetActiveView(CView* view, BOOL notify) {
  CView* previous = activeView_;
  if (previous == view) return;
  // Stored before the views are told, so that GetActiveView-style state and command routing
  // already follow the new view while the handlers run. The old view is told first, then the new
  // one.
  activeView_ = view;
  if (!notify) return;
  if (previous) previous->OnActivateView(FALSE, view, previous);
  if (view) view->OnActivateView(TRUE, view, previous);
}

namespace {

// Keeps a hosted bar's window as large as the main window's layout makes its widget.
class HostedBarSize : public QObject {
 public:
  HostedBarSize(HWND window, QWidget* widget) : QObject(widget), window_(window) {}
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      auto* widget = static_cast<QWidget*>(object);
      RECT own;
      ::GetWindowRect(window_, &own);
      // The window is told of a new size only when it differs from its own, which spares it
      // repeated moves.
      if (own.right - own.left != widget->width() || own.bottom - own.top != widget->height()) {
        pelna::peerMovedWindow(window_, RECT{0, 0, widget->width(), widget->height()});
      }
    }
    return false;
  }

 private:
  HWND window_;
};

// A bar at the top or the bottom of a main window goes into the window's own strip on that side,
// which spans its whole width outside the docked bars, as a frame's top bars and status bar do;
// false where there is no such strip.
bool hostBesideDocks(HWND frame, HWND barWindow, int width, int height, Qt::ToolBarArea side) {
  if (!pelna::mfc::onGuiThread()) return false;
  auto* main = qobject_cast<QMainWindow*>(pelna::mfc::widgetOf(frame));
  QWidget* widget = pelna::mfc::widgetOf(barWindow);
  // A child frame (an MDI child) has no docked bars: its bars stay in its client area. A frame not
  // yet shown has no layout of its own to give them: they move over once it is shown.
  if (!main || !widget || !main->isWindow() || !main->isVisible()) return false;
  // The name identifies the strip of each side, so a second top bar joins the strip that the first
  // one created.
  const QString name = side == Qt::TopToolBarArea ? QStringLiteral("pelnaTopBars") : QStringLiteral("pelnaBottomBars");
  auto* strip = main->findChild<QToolBar*>(name, Qt::FindDirectChildrenOnly);
  if (!strip) {
    strip = new QToolBar(main);
    strip->setObjectName(name);
    strip->setMovable(false);
    strip->setFloatable(false);
    strip->setContextMenuPolicy(Qt::PreventContextMenu);
    // QMainWindow offers its toolbars' toggle actions in a context menu; hiding this one keeps the
    // strip from being switched off there.
    strip->toggleViewAction()->setVisible(false);
    strip->setStyleSheet(QStringLiteral("QToolBar { border: 0px; padding: 0px; spacing: 0px; }"));
    strip->layout()->setContentsMargins(0, 0, 0, 0);
    main->addToolBar(side, strip);
  }
  widget->setFixedHeight(std::max(height, 1));
  // A bar already in the strip gets just its new height, because adding it again would install a
  // second event filter.
  if (widget->parentWidget() != strip) {
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    strip->addWidget(widget);
    widget->show();
    // Until the strip's layout has run, the bar is as wide as the frame, as it would be below it.
    widget->resize(std::max(width, 1), std::max(height, 1));
    pelna::peerMovedWindow(barWindow, RECT{0, 0, width, height});
    widget->installEventFilter(new HostedBarSize(barWindow, widget));
    pelna::mfc::setPlacedByLayer(barWindow, widget);
  }
  return true;
}

}  // namespace

void CFrameWnd::RecalcLayout(BOOL) {
  if (!m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  // A shown main window's panes get what its layout leaves beside the docked bars.
  if (auto* main = qobject_cast<QMainWindow*>(pelna::mfc::widgetOf(m_hWnd)); main && main->isVisible()) {
    if (QWidget* central = main->centralWidget(); central && central == pelna::mfc::clientWidgetOf(m_hWnd)) {
      // Bars hosted in the strips lie outside the central widget, so its size is already what is
      // left for the panes.
      client = CRect(0, 0, central->width(), central->height());
    }
  }
  int top = 0;
  int bottom = client.Height();
  CWnd* pane = nullptr;
  for (HWND child : pelna::childWindows(m_hWnd)) {
    // Top bars are stacked downwards from top and bottom bars upwards from bottom. In a client
    // area of 800 by 600, a top bar 28 high and a status bar 20 high leave top at 28 and bottom at
    // 580, so the pane gets 552.
    CWnd* object = FromHandlePermanent(child);
    auto* bar = dynamic_cast<CControlBar*>(object);
    if (!bar) {
      if (::GetDlgCtrlID(child) == AFX_IDW_PANE_FIRST) pane = FromHandle(child);
      continue;
    }
    // A hidden bar takes no room, which is why ShowControlBar has to lay out again.
    if (!bar->IsWindowVisible()) continue;
    int height = bar->barHeight();
    if (bar->GetBarStyle() & CBRS_ALIGN_BOTTOM) {
      // A bar taken into the strip uses no client area, so bottom stays as it was.
      if (hostBesideDocks(m_hWnd, child, client.Width(), height, Qt::BottomToolBarArea)) continue;
      bottom -= height;
      bar->MoveWindow(0, bottom, client.Width(), height);
    } else if (bar->GetBarStyle() & CBRS_ALIGN_TOP) {
      if (hostBesideDocks(m_hWnd, child, client.Width(), height, Qt::TopToolBarArea)) continue;
      bar->MoveWindow(0, top, client.Width(), height);
      top += height;
    }
  }
  // The pane comes after all bars, whatever the order of the children. Bars taller than the client
  // area leave it a height of 0, not a negative one.
  if (pane) pane->MoveWindow(0, top, client.Width(), std::max(0, bottom - top));
  for (HWND child : pelna::childWindows(m_hWnd)) {
    if (auto* dock = dynamic_cast<CDockBar*>(FromHandlePermanent(child))) dock->layoutBars();
  }
}

namespace {

struct DockSide {
  DWORD align;
  UINT id;
};
// The order in which a bar looks for its side.
const DockSide dockSides[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
                              {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
                              {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
                              {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT}};

}  // namespace

void CFrameWnd::EnableDocking(DWORD style) {
  for (const DockSide& side : dockSides) {
    // A side that already has its dock bar is skipped, so docking can be enabled again with
    // further sides.
    if (!(style & side.align) || dockBar(side.id)) continue;
    auto* dock = new CDockBar;
    if (!dock->Create(this, side.id)) delete dock;
  }
}

CDockBar* CFrameWnd::dockBar(UINT id) const {
  return dynamic_cast<CDockBar*>(FromHandlePermanent(::GetDlgItem(m_hWnd, static_cast<int>(id))));
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, LPCRECT) {
  if (!bar || !bar->m_hWnd) return;
  CDockBar* target = nullptr;
  if (dockBarId) {
    target = dockBar(dockBarId);
  } else {
    // The bar's present side is preferred if its dock style permits it. If a bar aligned to the
    // top permits only left and right, nothing is left in common, so the permitted sides are tried
    // in table order, left first.
    DWORD allowed = bar->m_dwDockStyle & bar->GetBarStyle();
    if (!(allowed & CBRS_ALIGN_ANY)) allowed = bar->m_dwDockStyle;
    for (const DockSide& side : dockSides) {
      if ((allowed & side.align) && (target = dockBar(side.id))) break;
    }
  }
  if (!target) return;
  CDockBar* previous = bar->dockBar();
  if (previous == target) return;
  // The bar moves before anything else, since destroying a floating dock bar that still held it
  // would destroy the bar too.
  bar->SetParent(target);
  for (const DockSide& side : dockSides) {
    if (side.id == static_cast<UINT>(target->GetDlgCtrlID())) {
      // The alignment bits are replaced by those of the new side, and the other style bits are
      // kept.
      bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | side.align);
    }
  }
  if (previous && previous->m_bFloating) {
    previous->DestroyWindow();
  } else if (previous) {
    previous->layoutBars();
  }
  target->layoutBars();
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD style) {
  if (!bar || !bar->m_hWnd) return;
  CDockBar* previous = bar->dockBar();
  if (previous && previous->m_bFloating) {
    // A floating bar just moves with the dock bar that holds it; the style is not applied in this
    // case.
    previous->moveFloating(point);
    return;
  }
  auto* floating = new CDockBar(TRUE);
  if (!floating->Create(this, AFX_IDW_DOCKBAR_FLOAT, point)) {
    delete floating;
    return;
  }
  bar->SetParent(floating);
  bar->SetBarStyle((bar->GetBarStyle() & ~CBRS_ALIGN_ANY) | (style & CBRS_ALIGN_ANY));
  // Laid out after the bar has left, so that the old dock bar closes the gap.
  if (previous) previous->layoutBars();
  floating->layoutBars();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL) {
  if (!bar || !bar->m_hWnd) return;
  bar->ShowWindow(show ? SW_SHOW : SW_HIDE);
  if (CDockBar* dock = bar->dockBar()) {
    // A docked bar changes the room within its dock bar; any other bar takes its room from the
    // frame.
    dock->layoutBars();
  } else {
    RecalcLayout();
  }
}

void CFrameWnd::SetMessageText(LPCSTR text) {
  // Without a status bar the cast gives null and the text is dropped.
  if (auto* bar = dynamic_cast<CStatusBar*>(GetMessageBar())) bar->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(UINT id) {
  // A command's string is its prompt, then a line break and its short name.
  std::string text = pelna::loadString(nullptr, id);
  // "Opens a file\nOpen" shows "Opens a file".
  SetMessageText(text.substr(0, text.find('\n')).c_str());
}

CWnd* CFrameWnd::GetMessageBar() { return FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_STATUS_BAR)); }

// A handler may take items out of the menu: each item is found again by its id before it is asked.
void CFrameWnd::updateMenu(HMENU menu) {
  CMenu* wrapper = CMenu::FromHandle(menu);
  std::vector<UINT> ids;
  for (const auto& item : pelna::menuItems(menu)) {
    // The ids are collected before any handler runs, so items that a handler inserts are not asked
    // in this round.
    if (!item.popup && !(item.flags & MF_SEPARATOR)) ids.push_back(item.id);
  }
  for (UINT id : ids) {
    auto items = pelna::menuItems(menu);
    size_t i = 0;
    while (i < items.size() && (items[i].popup || (items[i].flags & MF_SEPARATOR) || items[i].id != id)) ++i;
    // An earlier handler has removed this item, so there is nothing left to update.
    if (i == items.size()) continue;
    CCmdUI state;
    state.m_nID = id;
    state.m_nIndex = static_cast<UINT>(i);
    state.m_nIndexMax = static_cast<UINT>(items.size());
    state.m_pMenu = wrapper;
    state.DoUpdate(this, FALSE);
  }
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  std::vector<HWND> pending = pelna::childWindows(m_hWnd);
  while (!pending.empty()) {
    HWND child = pending.back();
    pending.pop_back();
    if (auto* bar = dynamic_cast<CControlBar*>(FromHandlePermanent(child))) {
      if (bar->IsWindowVisible()) bar->OnUpdateCmdUI(this, TRUE);
    }
    for (HWND inner : pelna::childWindows(child)) {
      std::string name = pelna::windowClassName(child);
      // The walk goes down through rebars and dock bars and leaves other subtrees, such as a
      // view's children, alone, because it runs on every tick of the idle timer.
      if (name == "ReBarWindow32" || name == "AfxDockBar") pending.push_back(inner);
    }
  }
}

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
  // The first to answer TRUE ends the routing, so the active view can take over a command that the
  // frame or the application also handles.
  if (activeView_ && activeView_->OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  if (CWnd::OnCmdMsg(id, code, extra, handlerInfo)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app && app->OnCmdMsg(id, code, extra, handlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* message) {
  if (message && m_hAccelTable && (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN)) {
    // TRUE means that the key has become a command and must not be dispatched as a key press as
    // well.
    return ::TranslateAccelerator(m_hWnd, m_hAccelTable, message) ? TRUE : FALSE;
  }
  return FALSE;
}

BOOL CFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  // The message map goes first, so a handler there takes the place of the prompt handling below.
  if (CWnd::OnWndMsg(message, wParam, lParam, result)) return TRUE;
  if (message == WM_MENUSELECT) {
    UINT flags = HIWORD(wParam);
    if (flags == 0xFFFF && !lParam) {
      SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    } else if (!(flags & (MF_POPUP | MF_SEPARATOR))) {
      SendMessage(WM_SETMESSAGESTRING, LOWORD(wParam));
    }
    if (result) *result = 0;
    return TRUE;
  }
  if (message == WM_SETMESSAGESTRING) {
    // A non-null lParam is the text itself; otherwise wParam is the id of a string to load.
    if (lParam) {
      SetMessageText(reinterpret_cast<LPCSTR>(lParam));
    } else {
      SetMessageText(static_cast<UINT>(wParam));
    }
    if (result) *result = 0;
    return TRUE;
  }
  return FALSE;
}

void CFrameWnd::OnSize(UINT, int, int) { RecalcLayout(); }

void CFrameWnd::OnClose() {
  CWinApp* app = AfxGetApp();
  // Worked out before DestroyWindow, because PostNcDestroy may delete this object during that
  // call. After it, only the local variable is used.
  bool main = app && app->m_pMainWnd == this;
  DestroyWindow();
  if (main) PostQuitMessage(0);
}

void CFrameWnd::PostNcDestroy() {
  // With m_bAutoDelete set the frame must have been created with new, and nothing may use it once
  // its window is destroyed.
  if (m_bAutoDelete) delete this;
}
