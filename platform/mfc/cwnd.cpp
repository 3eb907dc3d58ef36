/*
 * Routes window messages to C++ objects and wraps the window functions as methods. CreateEx leaves
 * its object in a thread-local, the create hook binds it to the new handle, and from then on
 * AfxWndProc finds the object and passes messages through WindowProc and OnWndMsg to the handlers.
 * What they leave goes to DefWindowProc, and a handler reaches the same default through Default.
 * One mutex guards the handle maps. WM_NCDESTROY ends the binding and may delete the object, so
 * code that destroys a window must not touch members afterwards unchecked.
 */
#include "platform/mfc/cwnd.h"

#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cscrollbar.h"

#include "platform/mfc/afxwin.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/gdi.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/dropfiles.h"
#include "platform/win/messagebox.h"
#include <QIcon>
#include <QPixmap>
#include <QWidget>

#include <map>
#include <memory>
#include <mutex>
#include <typeindex>
#include <utility>
#include <unordered_map>
#include <vector>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// Guards the three maps below. It is not recursive, so nothing that runs under it may call
// FromHandle, bind or unbind.
std::mutex mapMutex;
// Objects that callers own, by window. The map is never freed, so a global CWnd destroyed at
// program exit can still look itself up.
std::unordered_map<HWND, CWnd*>& permanent() {
  static auto* map = new std::unordered_map<HWND, CWnd*>;
  return *map;
}
std::unordered_map<HWND, std::unique_ptr<CWnd>>& temporaries() {
  static auto* map = new std::unordered_map<HWND, std::unique_ptr<CWnd>>;
  return *map;
}

// Temporary objects of a control class, made for windows that have no object of that class.
std::map<std::pair<HWND, std::type_index>, std::unique_ptr<CWnd>>& classTemporaries() {
  static auto* map = new std::map<std::pair<HWND, std::type_index>, std::unique_ptr<CWnd>>;
  return *map;
}

// The casts to short keep the sign of coordinates left of or above the origin: 0x0005FFFE gives x
// -2 and y 5.
CPoint pointOf(LPARAM lParam) {
  return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

// Hands the object from CreateEx to the create hook, which has no other way to learn whose window
// is being made. Both run on the same thread.
thread_local CWnd* creating = nullptr;
// A stack, because a handler may send further messages before it returns; the last entry is the
// one being handled now.
thread_local std::vector<MSG> currentMessages;

// Erasing the temporary deletes it, so a pointer that FromHandle gave out earlier for this window
// is invalid from here on.
void bind(CWnd* object, HWND window) {
  std::lock_guard lock(mapMutex);
  permanent()[window] = object;
  temporaries().erase(window);
}

void unbind(HWND window) {
  std::lock_guard lock(mapMutex);
  permanent().erase(window);
}

}  // namespace

// A struct rather than a free function, so that CWnd can grant it access to m_pfnSuper and the
// other members it sets.
struct CWndCreateHook {
  // Binds the object being created to its new window before the window's first message, then
  // lets the user-interface side make the window's widget.
  static void install() {
    pelna::setWindowCreateHook([](HWND window, const CREATESTRUCT& create) {
      CWnd* object = creating;
      if (object) {
        // Cleared before anything else runs, so that a window made during the steps below is not
        // bound to this object too.
        creating = nullptr;
        object->m_hWnd = window;
        bind(object, window);
        // Messages now go to AfxWndProc, and the class's own procedure is kept as the default
        // action.
        object->m_pfnSuper = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
        // With AfxWndProc as its own super, DefWindowProc would call back into the object without
        // end; null selects the system default instead.
        if (object->m_pfnSuper == &AfxWndProc) object->m_pfnSuper = nullptr;
      }
      // The widget is made for windows without an object as well. PreSubclassWindow comes last,
      // when the handle, the binding and the widget are in place.
      pelna::mfc::createPeer(window, create);
      if (object) object->PreSubclassWindow();
    });
  }
};

namespace {
// Its constructor installs the hook during static initialisation, so no start-up code has to call
// it.
struct InstallCreateHook {
  InstallCreateHook() { CWndCreateHook::install(); }
} installCreateHook;
}  // namespace

// The object may delete itself while it handles a message, as a view does on WM_NCDESTROY. After
// WindowProc only the thread's stack and the local result are used, not the object.
LRESULT AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* object = CWnd::FromHandlePermanent(window);
  if (!object) return ::DefWindowProc(window, message, wParam, lParam);
  currentMessages.push_back(MSG{window, message, wParam, lParam, 0, {0, 0}});
  LRESULT result = object->WindowProc(message, wParam, lParam);
  currentMessages.pop_back();
  return result;
}

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // A temporary does not own its window. It is also deleted while mapMutex is held, so going on to
  // FromHandlePermanent would lock the mutex twice.
  if (temporary_) return;
  if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
    // The handle is copied because OnNcDestroy clears m_hWnd during the call. Derived parts are
    // already gone here, so overrides in derived classes no longer see WM_DESTROY; a class that
    // needs it must destroy its window earlier.
    HWND window = m_hWnd;
    ::DestroyWindow(window);
    unbind(window);
    m_hWnd = nullptr;
  }
}

CWnd* CWnd::FromHandlePermanent(HWND window) {
  std::lock_guard lock(mapMutex);
  auto it = permanent().find(window);
  return it == permanent().end() ? nullptr : it->second;
}

// Gives the bound object or else a temporary, and null for a null or dead handle. Don't store the
// result: a temporary goes away after its window does, or as soon as an object is bound to the
// window.
CWnd* CWnd::FromHandle(HWND window) {
  if (!window) return nullptr;
  // Looked up before the lock below is taken, since FromHandlePermanent takes the same mutex.
  if (CWnd* object = FromHandlePermanent(window)) return object;
  if (!IsWindow(window)) return nullptr;
  std::lock_guard lock(mapMutex);
  // Each call that gets this far drops the temporaries of windows that are gone, which keeps the
  // map from growing.
  for (auto it = temporaries().begin(); it != temporaries().end();) {
    it = IsWindow(it->first) ? std::next(it) : temporaries().erase(it);
  }
  auto& slot = temporaries()[window];
  if (!slot) {
    slot = std::make_unique<CWnd>();
    slot->m_hWnd = window;
    slot->temporary_ = true;
  }
  return slot.get();
}

// Like FromHandle, but for a given control class. `make` runs with mapMutex held, so the
// constructor it calls must not look up windows.
CWnd* CWnd::temporaryOf(HWND window, const std::type_info& type, std::unique_ptr<CWnd> (*make)()) {
  if (!window || !IsWindow(window)) return nullptr;
  std::lock_guard lock(mapMutex);
  auto& map = classTemporaries();
  for (auto it = map.begin(); it != map.end();) {
    it = IsWindow(it->first.first) ? std::next(it) : map.erase(it);
  }
  auto& slot = map[{window, std::type_index(type)}];
  if (!slot) {
    slot = make();
    slot->m_hWnd = window;
    slot->temporary_ = true;
  }
  return slot.get();
}

// Binds the handle but leaves the window procedure alone, so messages don't start to reach the
// object; SubclassWindow adds that. Fails if the object already has a window.
BOOL CWnd::Attach(HWND window) {
  if (m_hWnd || !IsWindow(window)) return FALSE;
  m_hWnd = window;
  bind(this, window);
  return TRUE;
}

// The window lives on. With m_hWnd null, the destructor no longer destroys it.
HWND CWnd::Detach() {
  HWND window = m_hWnd;
  if (window) unbind(window);
  m_hWnd = nullptr;
  return window;
}

// Takes over an existing window: bind first, so that the object is found as soon as AfxWndProc
// gets messages, then swap the procedure and keep the old one for DefWindowProc.
BOOL CWnd::SubclassWindow(HWND window) {
  if (!Attach(window)) return FALSE;
  WNDPROC previous = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  m_pfnSuper = previous == &AfxWndProc ? nullptr : previous;
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  if (!parent) return FALSE;
  HWND control = ::GetDlgItem(parent->m_hWnd, static_cast<int>(id));
  return control ? SubclassWindow(control) : FALSE;
}

// The old procedure goes back while the handle is still known; Detach then clears it and returns
// the living window.
HWND CWnd::UnsubclassWindow() {
  if (!m_hWnd) return nullptr;
  SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, void*) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, nullptr);
}

// Turns the rectangle into position and size: (10, 20, 110, 70) becomes 100 by 50 at 10, 20. A
// child's id travels in the menu argument, as Windows has it.
BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param) {
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top,
                  rect.right - rect.left, rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU idOrMenu, LPVOID param) {
  if (m_hWnd) return FALSE;
  // Windows are made on the user-interface thread. The whole call is repeated there, so that
  // `creating` is set on the thread that runs the hook; the references in the lambda hold because
  // this thread waits.
  if (pelna::mfc::hasGui() && !pelna::mfc::onGuiThread()) {
    BOOL created = FALSE;
    pelna::mfc::runOnGui([&] {
      created = CreateEx(exStyle, className, windowName, style, x, y, width, height, parent,
                         idOrMenu, param);
    });
    return created;
  }
  // The structure below holds plain pointers, so both texts are copied into strings that outlive
  // it.
  std::string classText = className && *className ? className : AFX_WND_CLASS;
  std::string nameText = windowName ? windowName : "";
  // CREATESTRUCT lists height before width and y before x.
  CREATESTRUCT create{param, nullptr, idOrMenu, parent, height, width, y, x,
                      static_cast<LONG>(style), nameText.c_str(), classText.c_str(), exStyle};
  if (!PreCreateWindow(create)) return FALSE;
  // PreCreateWindow may have put in other names or null, so both are read back; a missing class
  // falls back to AFX_WND_CLASS.
  classText = create.lpszClass && *create.lpszClass ? create.lpszClass : AFX_WND_CLASS;
  nameText = create.lpszName ? create.lpszName : "";
  creating = this;
  HWND window = ::CreateWindowEx(create.dwExStyle, classText.c_str(), nameText.c_str(),
                                 static_cast<DWORD>(create.style), create.x, create.y, create.cx,
                                 create.cy, create.hwndParent, create.hMenu, create.hInstance,
                                 create.lpCreateParams);
  // If creation failed before the hook ran, the object would otherwise be bound to the next window
  // made on this thread.
  creating = nullptr;
  // A window that was made and refused its WM_CREATE is gone with its WM_NCDESTROY, which
  // unbound it and may have deleted this object: nothing of it may be touched here.
  return window ? TRUE : FALSE;
}

// The call may delete this object through PostNcDestroy. Members are therefore touched only if the
// map still binds the window to this pointer, which can be checked without reading the object.
BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  HWND window = m_hWnd;
  BOOL destroyed = ::DestroyWindow(window);
  if (FromHandlePermanent(window) == this) {
    unbind(window);
    m_hWnd = nullptr;
  }
  return destroyed;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
void CWnd::PostNcDestroy() {}
void CWnd::PreSubclassWindow() {}

// The result that OnWndMsg stored counts only when it returns TRUE; otherwise the default
// procedure supplies it.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  return result;
}

// Unpacks the two parameters and calls the matching handler. TRUE means handled, so the default
// action then happens only if the handler called Default itself.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  LRESULT ignored = 0;
  LRESULT& r = result ? *result : ignored;
  // Handlers set with mapMessage come first and hide the built-in case for the same message.
  if (auto it = messages_.find(message); it != messages_.end()) {
    r = it->second(wParam, lParam);
    return TRUE;
  }
  switch (message) {
    case WM_COMMAND:
      // A command that nobody took falls through to DefWindowProc.
      if (!OnCommand(wParam, lParam)) return FALSE;
      r = 0;
      return TRUE;
    case WM_NOTIFY:
      return OnNotify(wParam, lParam, &r);
    case WM_CREATE:
      r = OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
      return TRUE;
    case WM_DESTROY:
      OnDestroy();
      return TRUE;
    case WM_NCDESTROY:
      OnNcDestroy();
      return TRUE;
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return TRUE;
    case WM_PAINT:
      OnPaint();
      return TRUE;
    case WM_CLOSE:
      OnClose();
      return TRUE;
    case WM_TIMER:
      OnTimer(static_cast<UINT_PTR>(wParam));
      return TRUE;
    case WM_SYSCOMMAND:
      OnSysCommand(static_cast<UINT>(wParam), lParam);
      return TRUE;
    case WM_SHOWWINDOW:
      OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
      r = TRUE;
      return TRUE;
    case WM_CONTEXTMENU:
      // A menu asked for by keyboard carries -1 in both halves, which arrives as the point (-1,
      // -1).
      OnContextMenu(FromHandle(reinterpret_cast<HWND>(wParam)), pointOf(lParam));
      return TRUE;
    case WM_SETFOCUS:
      OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      return TRUE;
    case WM_KILLFOCUS:
      OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
      return TRUE;
    case WM_WINDOWPOSCHANGING:
      OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(lParam));
      return TRUE;
    case WM_WINDOWPOSCHANGED:
      OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(lParam));
      return TRUE;
    case WM_GETMINMAXINFO:
      OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
      return TRUE;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      // The difference is the CTLCOLOR_ code: WM_CTLCOLOREDIT, 0x0133, less 0x0132 gives 1,
      // CTLCOLOR_EDIT. The brush goes back as the message's result.
      r = reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                               FromHandle(reinterpret_cast<HWND>(lParam)),
                                               message - WM_CTLCOLORMSGBOX));
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      // A zero lParam means the window's own scroll bar, and the handler gets null. A position has
      // 16 bits here, so it can't exceed 65535.
      auto* bar = lParam ? FromHandleAs<CScrollBar>(reinterpret_cast<HWND>(lParam)) : nullptr;
      auto code = static_cast<UINT>(LOWORD(wParam));
      auto position = static_cast<UINT>(HIWORD(wParam));
      if (message == WM_HSCROLL) {
        OnHScroll(code, position, bar);
      } else {
        OnVScroll(code, position, bar);
      }
      return TRUE;
    }
    case WM_MOUSEWHEEL:
      // The distance is signed: a high word of 0xFF88 is -120, one notch towards the user.
      r = OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), pointOf(lParam));
      return TRUE;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wParam));
      return TRUE;
    case WM_LBUTTONDOWN:
      OnLButtonDown(static_cast<UINT>(wParam), pointOf(lParam));
      return TRUE;
    case WM_LBUTTONUP:
      OnLButtonUp(static_cast<UINT>(wParam), pointOf(lParam));
      return TRUE;
    case WM_LBUTTONDBLCLK:
      OnLButtonDblClk(static_cast<UINT>(wParam), pointOf(lParam));
      return TRUE;
    case WM_RBUTTONDOWN:
      OnRButtonDown(static_cast<UINT>(wParam), pointOf(lParam));
      return TRUE;
    case WM_RBUTTONUP:
      OnRButtonUp(static_cast<UINT>(wParam), pointOf(lParam));
      return TRUE;
    case WM_MOUSEMOVE:
      OnMouseMove(static_cast<UINT>(wParam), pointOf(lParam));
      return TRUE;
    case WM_KEYDOWN:
      // The low word is the repeat count, the high word the scan code and key flags.
      OnKeyDown(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
      return TRUE;
    default:
      return FALSE;
  }
}

// Runs the procedure that was replaced when the object took the window, so a subclassed control
// keeps its own behaviour.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return m_pfnSuper ? ::CallWindowProc(m_pfnSuper, m_hWnd, message, wParam, lParam)
                    : ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

// Repeats the current message with its original parameters, so changes a handler makes to its own
// arguments have no effect. Call it only while handling a message of this window, since the top of
// the stack may otherwise belong to another one.
LRESULT CWnd::Default() {
  const MSG* message = GetCurrentMessage();
  return message ? DefWindowProc(message->message, message->wParam, message->lParam) : 0;
}

// The pointer leads into the vector and may become invalid when a nested message is pushed.
const MSG* CWnd::GetCurrentMessage() {
  return currentMessages.empty() ? nullptr : &currentMessages.back();
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// Offers the message to the target window and then to its parents, up to and including `stop`;
// with a null `stop` it goes to the top. Windows without a bound object are passed over.
BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* message) {
  for (HWND window = message ? message->hwnd : nullptr; window; window = ::GetParent(window)) {
    if (CWnd* object = FromHandlePermanent(window); object && object->PreTranslateMessage(message)) {
      return TRUE;
    }
    if (window == stop) break;
  }
  return FALSE;
}

// A control's own object sees its notification first and can keep it from the parent. Otherwise it
// goes to OnCmdMsg with the id and the notification code.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  UINT id = LOWORD(wParam);
  int code = HIWORD(wParam);
  HWND control = reinterpret_cast<HWND>(lParam);
  if (control) {
    if (CWnd* child = FromHandlePermanent(control);
        child && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) {
      return TRUE;
    }
  } else {
    // Without a control the command came from a menu or an accelerator, whose high words are 0 and
    // 1; both become CN_COMMAND, so one handler serves both.
    code = CN_COMMAND;
  }
  return OnCmdMsg(id, code, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  if (!header) return FALSE;
  if (CWnd* child = FromHandlePermanent(header->hwndFrom);
      child && child->OnChildNotify(WM_NOTIFY, header->idFrom, lParam, result)) {
    return TRUE;
  }
  // Carries the result pointer along, so that a handler found by OnCmdMsg can answer the control,
  // for instance to refuse a change.
  AFX_NOTIFY notify{result, header};
  return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(header->code), &notify, nullptr);
}

// FALSE lets the parent handle the notification; a control class overrides this to handle its own.
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return FALSE; }

// A result of -1 makes the creation fail.
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }

// The last message of a window. The default action and the timers need the handle, so it is
// cleared after them. PostNcDestroy may delete the object and must stay the last statement.
void CWnd::OnNcDestroy() {
  Default();
  // Calls the peer's function directly, because the KillTimer method erases from timers_ and would
  // break this loop.
  for (auto& [id, unused] : timers_) pelna::mfc::killTimer(m_hWnd, id);
  timers_.clear();
  if (m_hWnd) unbind(m_hWnd);
  m_hWnd = nullptr;
  PostNcDestroy();
}

// This and the handlers below just do the default action. An override that does not call its base
// therefore suppresses it.
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT draw) {
  if (draw) {
    // The control's object gets the first chance to draw itself; otherwise the default action
    // follows.
    if (CWnd* control = FromHandlePermanent(draw->hwndItem);
        control && control->OnChildNotify(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(draw), nullptr)) {
      return;
    }
  }
  Default();
}

// One handler per message: a second call for the same message replaces the first.
void CWnd::mapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
  messages_[message] = std::move(handler);
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return ::PostMessage(m_hWnd, message, wParam, lParam);
}

// Sends to the direct children, and with `deep` to theirs as well, parents before children. A
// child that the message destroyed yields null from FromHandle and is not entered.
void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL deep) const {
  for (HWND child : pelna::childWindows(m_hWnd)) {
    ::SendMessage(child, message, wParam, lParam);
    if (deep) {
      if (CWnd* c = FromHandle(child)) c->SendMessageToDescendants(message, wParam, lParam, deep);
    }
  }
}

// The result may be a temporary, so it should be used at once and not kept.
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
int CWnd::SetDlgCtrlID(int id) { return static_cast<int>(::SetWindowLongPtr(m_hWnd, GWLP_ID, id)); }

void CWnd::SetDlgItemText(int id, LPCSTR text) { ::SetWindowText(::GetDlgItem(m_hWnd, id), text); }

int CWnd::GetDlgItemText(int id, CString& text) const {
  text = pelna::windowText(::GetDlgItem(m_hWnd, id)).c_str();
  return text.GetLength();
}

void CWnd::CheckDlgButton(int id, UINT check) {
  ::SendMessage(::GetDlgItem(m_hWnd, id), 0x00F1 /* BM_SETCHECK */, check, 0);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  return static_cast<UINT>(::SendMessage(::GetDlgItem(m_hWnd, id), 0x00F0 /* BM_GETCHECK */, 0, 0));
}

void CWnd::SetWindowText(LPCSTR text) { ::SetWindowText(m_hWnd, text); }
int CWnd::GetWindowText(LPSTR buffer, int size) const { return ::GetWindowText(m_hWnd, buffer, size); }

void CWnd::GetWindowText(CString& text) const {
  int length = ::GetWindowTextLength(m_hWnd);
  // One byte more than the text for the terminator, then cut to what was really copied: "abc"
  // needs 4 bytes and ends as 3.
  std::string buffer(static_cast<size_t>(length) + 1, '\0');
  int copied = ::GetWindowText(m_hWnd, buffer.data(), length + 1);
  buffer.resize(static_cast<size_t>(copied));
  text = buffer.c_str();
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }

BOOL CWnd::EnableWindow(BOOL enable) { return ::EnableWindow(m_hWnd, enable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsZoomed() const { return (GetStyle() & WS_MAXIMIZE) ? TRUE : FALSE; }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
  return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width, height, flags);
}

void CWnd::GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
void CWnd::GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
void CWnd::ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }

// A RECT is laid out as two POINTs, left-top and right-bottom, hence the count of 2. The null
// window stands for the screen.
void CWnd::ScreenToClient(LPRECT rect) const {
  ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
}

void CWnd::ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }

void CWnd::ClientToScreen(LPRECT rect) const {
  ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
}

// Centres on `alternate`, else on the parent for a child window, else on the screen.
void CWnd::CenterWindow(CWnd* alternate) {
  CRect own;
  GetWindowRect(&own);
  CRect area(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  CWnd* around = alternate ? alternate : (GetStyle() & WS_CHILD ? GetParent() : nullptr);
  if (around && around->m_hWnd) around->GetWindowRect(&area);
  // Half of the spare space goes before the window: 300 wide in an area from 0 to 800 gives x 250.
  // A window larger than the area starts before its edge.
  int x = area.left + (area.Width() - own.Width()) / 2;
  int y = area.top + (area.Height() - own.Height()) / 2;
  // The sum is in screen coordinates, but a child is placed in its parent's client coordinates.
  if (GetStyle() & WS_CHILD) {
    CPoint p(x, y);
    ::ScreenToClient(::GetParent(m_hWnd), &p);
    x = p.x;
    y = p.y;
  }
  SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }

CWnd* CWnd::SetParent(CWnd* newParent) {
  return FromHandle(::SetParent(m_hWnd, newParent ? newParent->m_hWnd : nullptr));
}

// Climbs while the window is a child, so a popup ends the search and its owner is not followed.
CWnd* CWnd::GetTopLevelParent() const {
  HWND window = m_hWnd;
  while (window && (::GetWindowLong(window, GWL_STYLE) & WS_CHILD)) window = ::GetParent(window);
  return FromHandle(window);
}

// Starts at the parent, so a frame does not find itself. Temporaries are skipped, as they don't
// carry the frame's real class; IsKindOf makes the cast valid.
CFrameWnd* CWnd::GetParentFrame() const {
  for (HWND window = ::GetParent(m_hWnd); window; window = ::GetParent(window)) {
    CWnd* object = FromHandlePermanent(window);
    if (object && object->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(object);
  }
  return nullptr;
}

BOOL CWnd::IsChild(const CWnd* window) const { return window && ::IsChild(m_hWnd, window->m_hWnd); }
CWnd* CWnd::GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }

DWORD CWnd::GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }
DWORD CWnd::GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }

// Removes before it adds, so a bit given in both ends up set. FALSE means that nothing changed.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  DWORD style = GetStyle();
  DWORD next = (style & ~remove) | add;
  if (next == style) return FALSE;
  ::SetWindowLong(m_hWnd, GWL_STYLE, static_cast<LONG>(next));
  // Non-zero flags, such as SWP_FRAMECHANGED, are applied at once; the added ones keep size, place
  // and order.
  if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  DWORD style = GetExStyle();
  DWORD next = (style & ~remove) | add;
  if (next == style) return FALSE;
  ::SetWindowLong(m_hWnd, GWL_EXSTYLE, static_cast<LONG>(next));
  if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER);
  return TRUE;
}

// No pixels are moved: the whole client area is repainted, so the caller must have its new scroll
// position in place by then.
void CWnd::ScrollWindow(int, int, LPCRECT, LPCRECT) { Invalidate(FALSE); }
void CWnd::DragAcceptFiles(BOOL accept) { ::DragAcceptFiles(m_hWnd, accept); }

void CWnd::Invalidate(BOOL erase) { ::InvalidateRect(m_hWnd, nullptr, erase); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }

BOOL CWnd::RedrawWindow(LPCRECT rect, void* region, UINT flags) {
  return ::RedrawWindow(m_hWnd, rect, region, flags);
}

// The window gets just the handle, so the font must live as long as the window uses it.
void CWnd::SetFont(CFont* font, BOOL redraw) {
  ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

CFont* CWnd::GetFont() const {
  return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessage(m_hWnd, WM_GETFONT, 0, 0)));
}

CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
BOOL CWnd::SetMenu(CMenu* menu) { return ::SetMenu(m_hWnd, menu ? menu->m_hMenu : nullptr); }
void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }

CMenu* CWnd::GetSystemMenu(BOOL revert) const {
  HMENU menu = ::GetSystemMenu(m_hWnd, revert);
  return menu ? CMenu::FromHandle(menu) : nullptr;
}

HICON CWnd::SetIcon(HICON icon, BOOL big) {
  HICON previous = std::exchange(icons_[big ? 1 : 0], icon);
  // The widget shows one icon. The big one wins, and a small one is shown only while no big one is
  // set.
  if (big || !icons_[1]) {
    // The lambda holds copies of the handle and the image, so it depends neither on this object
    // nor on the icon. A window without a widget is passed over.
    HWND window = m_hWnd;
    QImage image = icon ? icon->image : QImage();
    pelna::mfc::runOnGui([window, image] {
      if (QWidget* widget = pelna::mfc::widgetOf(window))
        widget->setWindowIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
    });
  }
  return previous;
}

HICON CWnd::GetIcon(BOOL big) const { return icons_[big ? 1 : 0]; }

// The id is remembered so that OnNcDestroy can stop the timer. Setting the same id again replaces
// its entry; 0 means failure.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void* procedure) {
  if (!m_hWnd || !pelna::mfc::setTimer(m_hWnd, id, elapse)) return 0;
  timers_[id] = procedure;
  return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
  timers_.erase(id);
  return pelna::mfc::killTimer(m_hWnd, id) ? TRUE : FALSE;
}

void CWnd::UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler) {
  for (HWND child : pelna::childWindows(m_hWnd)) {
    int id = ::GetDlgCtrlID(child);
    // Only ids from 1 to 0xFFFE can name a command; 0xFFFF is the id that static controls share.
    if (id <= 0 || id >= 0xFFFF) continue;
    CCmdUI state;
    state.m_nID = static_cast<UINT>(id);
    state.m_pOther = FromHandle(child);
    bool button = pelna::windowClassName(child) == "Button";
    // Only buttons may be disabled for want of a handler. An edit field without one stays usable.
    state.DoUpdate(target, disableIfNoHandler && button);
  }
}

// One DoDataExchange serves both directions: TRUE reads the controls into the variables, FALSE
// fills the controls. The result is FALSE once an exchange step has called Fail.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
  CDataExchange exchange(this, saveAndValidate);
  DoDataExchange(&exchange);
  return exchange.failed() ? FALSE : TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// Takes a client point and returns the id of the first visible child under it, or -1. Children
// with id 0 don't count.
INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFO* info) const {
  for (HWND child : pelna::childWindows(m_hWnd)) {
    int id = ::GetDlgCtrlID(child);
    if (!id || !(::GetWindowLong(child, GWL_STYLE) & WS_VISIBLE)) continue;
    CRect rect;
    ::GetWindowRect(child, &rect);
    ScreenToClient(&rect);
    if (!rect.PtInRect(point)) continue;
    if (info) {
      info->hwnd = m_hWnd;
      // The tool is identified by the child's handle, while the return value is its id.
      info->uId = reinterpret_cast<UINT_PTR>(child);
      info->rect = rect;
    }
    return id;
  }
  return -1;
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type) {
  return ::MessageBox(m_hWnd, text, caption ? caption : AfxGetAppName(), type);
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
  // A control that already has its window is left alone, so repeated UpdateData calls in either
  // direction attach it just once.
  if (!exchange || !exchange->m_pDlgWnd || control.m_hWnd) return;
  // No control with this id in the dialog, or one that can't be attached, fails the exchange.
  if (!control.SubclassDlgItem(static_cast<UINT>(id), exchange->m_pDlgWnd)) exchange->Fail();
}

// Copies from the control when saving and to it otherwise; DDX_Check follows the same pattern with
// the button's check state.
void DDX_Text(CDataExchange* exchange, int id, CString& value) {
  if (!exchange || !exchange->m_pDlgWnd) return;
  if (exchange->m_bSaveAndValidate) {
    exchange->m_pDlgWnd->GetDlgItemText(id, value);
  } else {
    exchange->m_pDlgWnd->SetDlgItemText(id, value);
  }
}

void DDX_Check(CDataExchange* exchange, int id, int& value) {
  if (!exchange || !exchange->m_pDlgWnd) return;
  if (exchange->m_bSaveAndValidate) {
    value = static_cast<int>(exchange->m_pDlgWnd->IsDlgButtonChecked(id));
  } else {
    exchange->m_pDlgWnd->CheckDlgButton(id, static_cast<UINT>(value));
  }
}

// Accepts a null object, which a call through the pointer would not.
HWND GetSafeHwnd(const CWnd* window) { return window ? window->GetSafeHwnd() : nullptr; }
