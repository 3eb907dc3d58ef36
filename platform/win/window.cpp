#include "platform/win/window.h"

#include "platform/win/error.h"
#include "platform/win/menu.h"
#include "platform/win/message.h"
#include "platform/win/placedorigin.h"
#include "platform/win/windowprocedure.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <map>
#include <vector>
#include <memory>
#include <mutex>
#include <unordered_map>

struct HWND__ {
  std::string className;
  std::string text;
  DWORD style = 0;
  DWORD exStyle = 0;
  UINT_PTR id = 0;
  HWND parent = nullptr;
  std::vector<HWND> children;
  RECT rect{0, 0, 0, 0};
  RECT insets{0, 0, 0, 0};
  WNDPROC procedure = nullptr;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  HMENU menu = nullptr;
  HMENU systemMenu = nullptr;
  DWORD thread = 0;
  pelna::WindowPeer* peer = nullptr;
  bool destroying = false;
};

namespace {

std::recursive_mutex windowsMutex;

std::unordered_map<HWND, std::unique_ptr<HWND__>>& windows() {
  static auto* table = new std::unordered_map<HWND, std::unique_ptr<HWND__>>;
  return *table;
}
std::vector<HWND>& topLevel() {
  static auto* list = new std::vector<HWND>;
  return *list;
}
std::map<std::string, WNDCLASS>& classes() {
  static auto* table = new std::map<std::string, WNDCLASS>;
  return *table;
}
std::map<std::string, std::string>& classNames() {
  static auto* names = new std::map<std::string, std::string>;
  return *names;
}

pelna::WindowCreateHook& createHook() {
  static auto* hook = new pelna::WindowCreateHook;
  return *hook;
}
pelna::FocusQuery& focusQuery() {
  static auto* query = new pelna::FocusQuery;
  return *query;
}
pelna::PlacedOriginQuery& placedOriginQuery() {
  static auto* query = new pelna::PlacedOriginQuery;
  return *query;
}
pelna::InputDefault& inputDefault() {
  static auto* handler = new pelna::InputDefault;
  return *handler;
}

HWND__* find(HWND window) {
  auto it = windows().find(window);
  return it == windows().end() || it->second->destroying ? nullptr : it->second.get();
}

// Runs `operation` on the window's thread (at once when that is the calling thread).
// A window whose thread has ended is handled on the calling thread: nothing else can run for it.
template <typename F>
bool onOwner(HWND window, F&& operation) {
  DWORD owner = pelna::windowThread(window);
  if (owner == 0) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return false;
  }
  std::function<void()> call(std::forward<F>(operation));
  if (!pelna::callOnThread(owner, call)) call();
  return true;
}

POINT clientOrigin(HWND window) {
  struct Link {
    HWND handle;
    POINT offset;
  };
  std::vector<Link> chain;
  pelna::PlacedOriginQuery query;
  {
    std::lock_guard lock(windowsMutex);
    for (HWND__* w = find(window); w; w = find(w->parent)) {
      chain.push_back({w, POINT{w->rect.left + w->insets.left, w->rect.top + w->insets.top}});
      if (!(w->style & WS_CHILD)) break;
    }
    query = placedOriginQuery();
  }
  // The query may call back into the windows: it runs without the lock.
  POINT origin{0, 0};
  for (const Link& link : chain) {
    POINT placed{0, 0};
    if (query && query(link.handle, placed)) {
      origin.x += placed.x;
      origin.y += placed.y;
      break;
    }
    origin.x += link.offset.x;
    origin.y += link.offset.y;
  }
  return origin;
}

void notifySize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  SendMessage(window, WM_SIZE, SIZE_RESTORED,
              MAKELPARAM(client.right - client.left, client.bottom - client.top));
}

// The rectangle that `flags` leave of `rect` (SWP_NOMOVE keeps the position, SWP_NOSIZE the size).
RECT keptParts(RECT rect, const RECT& before, UINT flags) {
  if (flags & SWP_NOMOVE) {
    rect.right = before.left + (rect.right - rect.left);
    rect.bottom = before.top + (rect.bottom - rect.top);
    rect.left = before.left;
    rect.top = before.top;
  }
  if (flags & SWP_NOSIZE) {
    rect.right = rect.left + (before.right - before.left);
    rect.bottom = rect.top + (before.bottom - before.top);
  }
  return rect;
}

void applyPosition(HWND window, RECT rect, UINT flags, bool tellPeer) {
  pelna::WindowPeer* peer = nullptr;
  RECT before;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return;
    before = w->rect;
  }
  rect = keptParts(rect, before, flags);
  // The window may change the new position before it takes effect.
  WINDOWPOS changing{window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, flags};
  SendMessage(window, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&changing));
  RECT asked{changing.x, changing.y, changing.x + std::max(changing.cx, 0), changing.y + std::max(changing.cy, 0)};
  asked = keptParts(asked, before, changing.flags);
  if (!EqualRect(&asked, &rect)) tellPeer = true;
  rect = asked;
  flags = changing.flags;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return;
    w->rect = rect;
    peer = w->peer;
  }
  if (tellPeer && peer) peer->geometryChanged(window);
  WINDOWPOS pos{window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                flags};
  SendMessage(window, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
  bool moved = before.left != rect.left || before.top != rect.top;
  bool sized = before.right - before.left != rect.right - rect.left ||
               before.bottom - before.top != rect.bottom - rect.top;
  if (moved) SendMessage(window, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
  if (sized) notifySize(window);
}

void setVisible(HWND window, bool visible, bool tellPeer) {
  pelna::WindowPeer* peer = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w || ((w->style & WS_VISIBLE) != 0) == visible) return;
    if (visible) {
      w->style |= WS_VISIBLE;
    } else {
      w->style &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    peer = w->peer;
  }
  SendMessage(window, WM_SHOWWINDOW, visible ? TRUE : FALSE, 0);
  if (tellPeer && peer) peer->visibilityChanged(window);
}

void destroyTree(HWND window) {
  std::vector<HWND> children;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return;
    children = w->children;
  }
  SendMessage(window, WM_DESTROY, 0, 0);
  for (HWND child : children) destroyTree(child);
  SendMessage(window, WM_NCDESTROY, 0, 0);
  pelna::WindowPeer* peer = nullptr;
  HMENU menu = nullptr;
  HMENU systemMenu = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return;
    w->destroying = true;
    peer = w->peer;
    w->peer = nullptr;
    if (!(w->style & WS_CHILD)) menu = w->menu;
    systemMenu = std::exchange(w->systemMenu, nullptr);
  }
  if (peer) peer->detach(window);
  if (menu) DestroyMenu(menu);
  if (systemMenu) DestroyMenu(systemMenu);
  std::lock_guard lock(windowsMutex);
  auto it = windows().find(window);
  if (it == windows().end()) return;
  HWND__* w = it->second.get();
  if (HWND__* parent = find(w->parent)) {
    auto& siblings = parent->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  }
  auto& tops = topLevel();
  tops.erase(std::remove(tops.begin(), tops.end(), window), tops.end());
  windows().erase(it);
}

int copyText(const std::string& text, LPSTR buffer, int size) {
  if (!buffer || size <= 0) return 0;
  int length = std::min<int>(static_cast<int>(text.size()), size - 1);
  std::memcpy(buffer, text.data(), static_cast<size_t>(length));
  buffer[length] = '\0';
  return length;
}

}  // namespace

namespace pelna::detail {

DWORD currentThreadId() {
  thread_local DWORD id = static_cast<DWORD>(::syscall(SYS_gettid));
  return id;
}

LRESULT callWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC procedure = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    auto it = windows().find(window);
    if (it == windows().end()) return 0;
    procedure = it->second->procedure;
  }
  return procedure ? procedure(window, message, wParam, lParam)
                   : DefWindowProc(window, message, wParam, lParam);
}

}  // namespace pelna::detail

ATOM RegisterClass(const WNDCLASS* windowClass) {
  if (!windowClass || !windowClass->lpszClassName || !*windowClass->lpszClassName) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  std::lock_guard lock(windowsMutex);
  auto [it, inserted] = classes().emplace(windowClass->lpszClassName, *windowClass);
  if (!inserted) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  classNames()[it->first] = it->first;
  it->second.lpszClassName = classNames()[it->first].c_str();
  return static_cast<ATOM>(0xC000 + classes().size());
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE) {
  std::lock_guard lock(windowsMutex);
  if (!className || classes().erase(className) == 0) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  return TRUE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* windowClass) {
  std::lock_guard lock(windowsMutex);
  auto it = className ? classes().find(className) : classes().end();
  if (it == classes().end()) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  if (windowClass) *windowClass = it->second;
  return TRUE;
}

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                    LPVOID param) {
  if ((style & WS_CHILD) && !IsWindow(parent)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  pelna::detail::ensureQueue();
  auto object = std::make_unique<HWND__>();
  HWND window = object.get();
  {
    std::lock_guard lock(windowsMutex);
    auto cls = className ? classes().find(className) : classes().end();
    if (cls == classes().end()) {
      SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
      return nullptr;
    }
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) {
      width = 640;
      height = 480;
    }
    object->className = cls->first;
    object->text = windowName ? windowName : "";
    object->style = style & ~static_cast<DWORD>(WS_VISIBLE);
    object->exStyle = exStyle;
    object->parent = IsWindow(parent) ? parent : nullptr;
    object->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
    object->procedure = cls->second.lpfnWndProc;
    object->instance = instance;
    object->thread = pelna::detail::currentThreadId();
    if (style & WS_CHILD) {
      object->id = reinterpret_cast<UINT_PTR>(menuOrId);
    } else {
      object->menu = menuOrId;
    }
    windows().emplace(window, std::move(object));
    if (HWND__* p = find(parent); p && (style & WS_CHILD)) {
      p->children.push_back(window);
    } else {
      topLevel().push_back(window);
    }
  }
  CREATESTRUCT create{param, instance, menuOrId, parent, height, width, y, x,
                      static_cast<LONG>(style), windowName, className, exStyle};
  if (createHook()) createHook()(window, create);
  if (!SendMessage(window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create))) {
    destroyTree(window);
    return nullptr;
  }
  if (SendMessage(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    destroyTree(window);
    return nullptr;
  }
  if (!IsWindow(window)) return nullptr;
  notifySize(window);
  if (style & WS_VISIBLE) ShowWindow(window, SW_SHOW);
  return window;
}

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menuOrId, HINSTANCE instance, LPVOID param) {
  return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId,
                        instance, param);
}

BOOL DestroyWindow(HWND window) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return onOwner(window, [window] { destroyTree(window); }) ? TRUE : FALSE;
}

BOOL IsWindow(HWND window) {
  std::lock_guard lock(windowsMutex);
  return find(window) ? TRUE : FALSE;
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE:
      return TRUE;
    case WM_SETTEXT: {
      pelna::WindowPeer* peer = nullptr;
      {
        std::lock_guard lock(windowsMutex);
        HWND__* w = find(window);
        if (!w) return FALSE;
        w->text = lParam ? reinterpret_cast<LPCSTR>(lParam) : "";
        peer = w->peer;
      }
      if (peer) peer->textChanged(window);
      return TRUE;
    }
    case WM_GETTEXT:
      return copyText(pelna::windowText(window), reinterpret_cast<LPSTR>(lParam),
                      static_cast<int>(wParam));
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(pelna::windowText(window).size());
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(window, WM_CLOSE, 0, 0);
      return 0;
    case WM_NOTIFY:
    case WM_COMMAND:
    case WM_DRAWITEM:
      return 0;
    default:
      if (const pelna::InputDefault& handler = inputDefault()) handler(window, message, wParam, lParam);
      return 0;
  }
}

LRESULT CallWindowProc(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return procedure ? procedure(window, message, wParam, lParam)
                   : DefWindowProc(window, message, wParam, lParam);
}

int GetWindowText(HWND window, LPSTR buffer, int size) {
  return static_cast<int>(
      SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) {
  return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

BOOL SetWindowText(HWND window, LPCSTR text) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) ? TRUE : FALSE;
}

int GetClassName(HWND window, LPSTR buffer, int size) {
  return copyText(pelna::windowClassName(window), buffer, size);
}

BOOL GetWindowRect(HWND window, LPRECT rect) {
  if (!rect) return FALSE;
  POINT origin{0, 0};
  RECT own;
  HWND parent = nullptr;
  bool child = false;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return FALSE;
    }
    own = w->rect;
    parent = w->parent;
    child = (w->style & WS_CHILD) != 0;
  }
  if (child && parent) origin = clientOrigin(parent);
  *rect = RECT{own.left + origin.x, own.top + origin.y, own.right + origin.x, own.bottom + origin.y};
  return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  if (!w || !rect) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  LONG width = w->rect.right - w->rect.left - w->insets.left - w->insets.right;
  LONG height = w->rect.bottom - w->rect.top - w->insets.top - w->insets.bottom;
  *rect = RECT{0, 0, std::max<LONG>(width, 0), std::max<LONG>(height, 0)};
  return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
  return SetWindowPos(window, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
  if (!IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return onOwner(window, [=] {
    applyPosition(window, RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)}, flags, true);
    if (flags & SWP_SHOWWINDOW) setVisible(window, true, true);
    if (flags & SWP_HIDEWINDOW) setVisible(window, false, true);
  })
             ? TRUE
             : FALSE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
  if (!IsWindow(window) || !point) return FALSE;
  POINT origin = clientOrigin(window);
  point->x -= origin.x;
  point->y -= origin.y;
  return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point) {
  if (!IsWindow(window) || !point) return FALSE;
  POINT origin = clientOrigin(window);
  point->x += origin.x;
  point->y += origin.y;
  return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
  POINT a = from ? clientOrigin(from) : POINT{0, 0};
  POINT b = to ? clientOrigin(to) : POINT{0, 0};
  LONG dx = a.x - b.x;
  LONG dy = a.y - b.y;
  for (UINT i = 0; points && i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
  return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL ShowWindow(HWND window, int command) {
  BOOL wasVisible = IsWindowVisible(window);
  if (!IsWindow(window)) return FALSE;
  bool visible = command != SW_HIDE;
  onOwner(window, [=] { setVisible(window, visible, true); });
  return wasVisible;
}

BOOL IsWindowVisible(HWND window) {
  std::lock_guard lock(windowsMutex);
  for (HWND__* w = find(window); w; w = find(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return FALSE;
    if (!(w->style & WS_CHILD)) return TRUE;
  }
  return find(window) ? TRUE : FALSE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
  BOOL wasDisabled = FALSE;
  pelna::WindowPeer* peer = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return FALSE;
    wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    if ((wasDisabled == FALSE) == (enable != FALSE)) return wasDisabled;
  }
  onOwner(window, [&] {
    {
      std::lock_guard lock(windowsMutex);
      HWND__* w = find(window);
      if (!w) return;
      if (enable) {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
      } else {
        w->style |= WS_DISABLED;
      }
      peer = w->peer;
    }
    SendMessage(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (peer) peer->enabledChanged(window);
  });
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w && !(w->style & WS_DISABLED) ? TRUE : FALSE;
}

HWND GetParent(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w ? w->parent : nullptr;
}

HWND SetParent(HWND child, HWND newParent) {
  HWND previous = nullptr;
  if (!IsWindow(child) || (newParent && !IsWindow(newParent))) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  onOwner(child, [&] {
    pelna::WindowPeer* peer = nullptr;
    {
      std::lock_guard lock(windowsMutex);
      HWND__* w = find(child);
      if (!w) return;
      for (HWND p = newParent; p; p = find(p) ? find(p)->parent : nullptr) {
        if (p == child) return;
      }
      previous = w->parent;
      if (HWND__* old = find(previous)) {
        old->children.erase(std::remove(old->children.begin(), old->children.end(), child),
                            old->children.end());
      } else {
        topLevel().erase(std::remove(topLevel().begin(), topLevel().end(), child), topLevel().end());
      }
      w->parent = newParent;
      if (HWND__* p = find(newParent)) {
        p->children.push_back(child);
      } else {
        topLevel().push_back(child);
      }
      peer = w->peer;
    }
    if (peer) peer->parentChanged(child);
  });
  return previous;
}

BOOL IsChild(HWND parent, HWND window) {
  std::lock_guard lock(windowsMutex);
  for (HWND__* w = find(window); w && (w->style & WS_CHILD); w = find(w->parent)) {
    if (w->parent == parent) return TRUE;
  }
  return FALSE;
}

HWND GetWindow(HWND window, UINT relation) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  if (!w) return nullptr;
  if (relation == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
  if (relation == GW_OWNER) return (w->style & WS_CHILD) ? nullptr : w->parent;
  HWND__* parent = find(w->parent);
  const std::vector<HWND>& siblings = parent && (w->style & WS_CHILD) ? parent->children : topLevel();
  auto it = std::find(siblings.begin(), siblings.end(), window);
  if (it == siblings.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return it + 1 == siblings.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return it == siblings.begin() ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

HWND GetDlgItem(HWND dialog, int id) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(dialog);
  if (!w) return nullptr;
  for (HWND child : w->children) {
    HWND__* c = find(child);
    if (c && static_cast<int>(c->id) == id) return child;
  }
  return nullptr;
}

int GetDlgCtrlID(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w && (w->style & WS_CHILD) ? static_cast<int>(w->id) : 0;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC procedure, LPARAM lParam) {
  if (!procedure) return FALSE;
  for (HWND child : pelna::childWindows(parent)) {
    if (!IsWindow(child)) continue;
    if (!procedure(child, lParam)) return FALSE;
    if (!EnumChildWindows(child, procedure, lParam)) return FALSE;
  }
  return TRUE;
}

BOOL EnumWindows(WNDENUMPROC procedure, LPARAM lParam) {
  if (!procedure) return FALSE;
  for (HWND window : pelna::topLevelWindows()) {
    if (IsWindow(window) && !procedure(window, lParam)) return FALSE;
  }
  return TRUE;
}

HWND FindWindow(LPCSTR, LPCSTR) { return nullptr; }

LONG_PTR GetWindowLongPtr(HWND window, int index) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  if (!w) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  switch (index) {
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->procedure);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
      return reinterpret_cast<LONG_PTR>(w->parent);
    case GWLP_ID:
      return static_cast<LONG_PTR>(w->id);
    case GWL_STYLE:
      return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE:
      return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA:
      return w->userData;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
  }
}

LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value) {
  LONG_PTR previous = 0;
  pelna::WindowPeer* peer = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return 0;
    }
    switch (index) {
      case GWLP_WNDPROC:
        previous = reinterpret_cast<LONG_PTR>(w->procedure);
        w->procedure = reinterpret_cast<WNDPROC>(value);
        return previous;
      case GWLP_ID:
        previous = static_cast<LONG_PTR>(w->id);
        w->id = static_cast<UINT_PTR>(value);
        return previous;
      case GWLP_USERDATA:
        previous = w->userData;
        w->userData = value;
        return previous;
      case GWL_STYLE:
        previous = static_cast<LONG_PTR>(w->style);
        w->style = (static_cast<DWORD>(value) & ~static_cast<DWORD>(WS_VISIBLE)) |
                   (w->style & WS_VISIBLE);
        peer = w->peer;
        break;
      case GWL_EXSTYLE:
        previous = static_cast<LONG_PTR>(w->exStyle);
        w->exStyle = static_cast<DWORD>(value);
        peer = w->peer;
        break;
      default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
  }
  if (peer) onOwner(window, [=] { peer->styleChanged(window); });
  return previous;
}

LONG GetWindowLong(HWND window, int index) {
  return static_cast<LONG>(GetWindowLongPtr(window, index));
}

LONG SetWindowLong(HWND window, int index, LONG value) {
  return static_cast<LONG>(SetWindowLongPtr(window, index, value));
}

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId) {
  DWORD thread = pelna::windowThread(window);
  if (processId) *processId = thread ? static_cast<DWORD>(getpid()) : 0;
  return thread;
}

HWND GetFocus() { return focusQuery() ? focusQuery()() : nullptr; }

HWND SetFocus(HWND window) {
  HWND previous = GetFocus();
  pelna::WindowPeer* peer = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return nullptr;
    peer = w->peer;
  }
  if (peer) onOwner(window, [=] { peer->focus(window); });
  return previous;
}

HWND GetActiveWindow() {
  HWND window = GetFocus();
  while (window && (GetWindowLong(window, GWL_STYLE) & WS_CHILD)) window = GetParent(window);
  return window;
}

HWND SetActiveWindow(HWND window) {
  HWND previous = GetActiveWindow();
  SetFocus(window);
  return previous;
}

HWND GetForegroundWindow() { return GetActiveWindow(); }

BOOL SetForegroundWindow(HWND window) {
  if (!IsWindow(window)) return FALSE;
  SetFocus(window);
  return TRUE;
}

BOOL InvalidateRect(HWND window, LPCRECT, BOOL) {
  pelna::WindowPeer* peer = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return FALSE;
    peer = w->peer;
  }
  if (peer) onOwner(window, [=] { peer->invalidate(window, false); });
  return TRUE;
}

BOOL UpdateWindow(HWND window) {
  pelna::WindowPeer* peer = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return FALSE;
    peer = w->peer;
  }
  if (peer) onOwner(window, [=] { peer->invalidate(window, true); });
  return TRUE;
}

BOOL RedrawWindow(HWND window, LPCRECT, void*, UINT flags) {
  if (!IsWindow(window)) return FALSE;
  if (flags & RDW_INVALIDATE) InvalidateRect(window, nullptr, (flags & RDW_ERASE) ? TRUE : FALSE);
  if (flags & RDW_UPDATENOW) UpdateWindow(window);
  if (flags & RDW_ALLCHILDREN) {
    for (HWND child : pelna::childWindows(window)) RedrawWindow(child, nullptr, nullptr, flags);
  }
  return TRUE;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return 1920;
    case SM_CYSCREEN:
      return 1080;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
      return 17;
    case SM_CYCAPTION:
      return 23;
    case SM_CXBORDER:
    case SM_CYBORDER:
      return 1;
    case SM_CXICON:
    case SM_CYICON:
      return 32;
    case SM_CYMENU:
      return 20;
    case SM_CXMIN:
      return 136;
    case SM_CYMIN:
      return 39;
    case SM_CXFRAME:
    case SM_CYFRAME:
      return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
      return 2;
    case SM_CXSMICON:
    case SM_CYSMICON:
      return 16;
    case SM_CYSMCAPTION:
      return 19;
    default:
      return 0;
  }
}

DWORD GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW:
      return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_BTNTEXT:
      return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT:
      return RGB(0, 120, 215);
    case COLOR_HIGHLIGHTTEXT:
    case COLOR_BTNHIGHLIGHT:
      return RGB(255, 255, 255);
    case COLOR_BTNFACE:
      return RGB(240, 240, 240);
    case COLOR_BTNSHADOW:
      return RGB(160, 160, 160);
    case COLOR_GRAYTEXT:
      return RGB(109, 109, 109);
    case COLOR_3DDKSHADOW:
      return RGB(105, 105, 105);
    case COLOR_3DLIGHT:
      return RGB(227, 227, 227);
    default:
      return RGB(192, 192, 192);
  }
}

BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom) {
  if (!rect) return FALSE;
  *rect = RECT{left, top, right, bottom};
  return TRUE;
}

BOOL SetRectEmpty(LPRECT rect) { return SetRect(rect, 0, 0, 0, 0); }

BOOL IsRectEmpty(LPCRECT rect) {
  return !rect || rect->right <= rect->left || rect->bottom <= rect->top ? TRUE : FALSE;
}

BOOL OffsetRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  rect->left += dx;
  rect->right += dx;
  rect->top += dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL InflateRect(LPRECT rect, int dx, int dy) {
  if (!rect) return FALSE;
  rect->left -= dx;
  rect->right += dx;
  rect->top -= dy;
  rect->bottom += dy;
  return TRUE;
}

BOOL PtInRect(LPCRECT rect, POINT point) {
  return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
                 point.y < rect->bottom
             ? TRUE
             : FALSE;
}

BOOL IntersectRect(LPRECT result, LPCRECT a, LPCRECT b) {
  if (!result || !a || !b) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  if (IsRectEmpty(&r)) {
    SetRectEmpty(result);
    return FALSE;
  }
  *result = r;
  return TRUE;
}

BOOL UnionRect(LPRECT result, LPCRECT a, LPCRECT b) {
  if (!result || !a || !b) return FALSE;
  if (IsRectEmpty(a)) {
    *result = *b;
  } else if (IsRectEmpty(b)) {
    *result = *a;
  } else {
    *result = RECT{std::min(a->left, b->left), std::min(a->top, b->top),
                   std::max(a->right, b->right), std::max(a->bottom, b->bottom)};
  }
  return IsRectEmpty(result) ? FALSE : TRUE;
}

BOOL EqualRect(LPCRECT a, LPCRECT b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
                 a->bottom == b->bottom
             ? TRUE
             : FALSE;
}

BOOL CopyRect(LPRECT destination, LPCRECT source) {
  if (!destination || !source) return FALSE;
  *destination = *source;
  return TRUE;
}

namespace pelna {

WindowCreateHook setWindowCreateHook(WindowCreateHook hook) {
  std::lock_guard lock(windowsMutex);
  WindowCreateHook previous = std::move(createHook());
  createHook() = std::move(hook);
  return previous;
}

void setWindowPeer(HWND window, WindowPeer* peer) {
  std::lock_guard lock(windowsMutex);
  if (HWND__* w = find(window)) w->peer = peer;
}

WindowPeer* windowPeer(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w ? w->peer : nullptr;
}

void setNonClientInsets(HWND window, const RECT& insets) {
  std::lock_guard lock(windowsMutex);
  if (HWND__* w = find(window)) w->insets = insets;
}

RECT nonClientInsets(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w ? w->insets : RECT{0, 0, 0, 0};
}

void peerMovedWindow(HWND window, const RECT& rect) {
  if (!IsWindow(window)) return;
  applyPosition(window, rect, SWP_NOZORDER | SWP_NOACTIVATE, false);
}

void peerChangedText(HWND window, const std::string& text) {
  std::lock_guard lock(windowsMutex);
  if (HWND__* w = find(window)) w->text = text;
}

void peerChangedVisibility(HWND window, bool visible) { setVisible(window, visible, false); }

DWORD windowThread(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w ? w->thread : 0;
}

std::string windowClassName(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w ? w->className : std::string();
}

std::string windowText(HWND window) {
  WindowPeer* peer = nullptr;
  std::string text;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return {};
    peer = w->peer;
    text = w->text;
  }
  std::string live;
  if (peer && windowThread(window) == detail::currentThreadId() && peer->readText(window, live)) {
    return live;
  }
  return text;
}

std::string storedWindowText(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w ? w->text : std::string();
}

std::vector<HWND> childWindows(HWND parent) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(parent);
  return w ? w->children : std::vector<HWND>{};
}

std::vector<HWND> topLevelWindows() {
  std::lock_guard lock(windowsMutex);
  return topLevel();
}

void setFocusQuery(FocusQuery query) {
  std::lock_guard lock(windowsMutex);
  focusQuery() = std::move(query);
}

void setInputDefault(InputDefault handler) { inputDefault() = std::move(handler); }

void setPlacedOriginQuery(PlacedOriginQuery query) {
  std::lock_guard lock(windowsMutex);
  placedOriginQuery() = std::move(query);
}

}  // namespace pelna

HMENU GetMenu(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w && !(w->style & WS_CHILD) ? w->menu : nullptr;
}

BOOL SetMenu(HWND window, HMENU menu) {
  pelna::WindowPeer* peer = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w || (w->style & WS_CHILD) || (menu && !IsMenu(menu))) return FALSE;
    w->menu = menu;
    peer = w->peer;
  }
  if (peer) onOwner(window, [=] { peer->menuChanged(window); });
  return TRUE;
}

HMENU GetSystemMenu(HWND window, BOOL revert) {
  HMENU dropped = nullptr;
  HMENU made = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w || !(w->style & WS_SYSMENU)) return nullptr;
    if (revert) {
      dropped = std::exchange(w->systemMenu, nullptr);
    } else if (w->systemMenu) {
      return w->systemMenu;
    } else {
      made = w->systemMenu = CreatePopupMenu();
    }
  }
  if (dropped) DestroyMenu(dropped);
  if (made) AppendMenu(made, MF_STRING, SC_CLOSE, "閉じる(&C)\tAlt+F4");
  return made;
}

namespace pelna {

HMENU madeWindowMenu(HWND window) {
  std::lock_guard lock(windowsMutex);
  HWND__* w = find(window);
  return w ? w->systemMenu : nullptr;
}

}  // namespace pelna

BOOL DrawMenuBar(HWND window) {
  pelna::WindowPeer* peer = nullptr;
  {
    std::lock_guard lock(windowsMutex);
    HWND__* w = find(window);
    if (!w) return FALSE;
    peer = w->peer;
  }
  if (peer) onOwner(window, [=] { peer->menuChanged(window); });
  return TRUE;
}
