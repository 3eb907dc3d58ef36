#pragma once
// CWnd: a C++ object bound to a window of the platform layer. Messages reach WindowProc, which
// hands the common ones to the virtual handlers (OnCreate, OnSize, OnPaint, ...), commands to
// OnCommand/OnCmdMsg and anything mapped with mapMessage to its handler. A window created from a
// thread other than the user-interface thread is created there while the caller waits.

#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/cgeometry.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/scrollinfo.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"

#include <functional>
#include <map>
#include <memory>
#include <typeinfo>

class CDataExchange;
class CFont;
class CFrameWnd;
class CMenu;
class CDC;
class CScrollBar;
struct DRAWITEMSTRUCT;
struct HDROP__;
struct HGDIOBJ__;
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
using LPCREATESTRUCT = CREATESTRUCT*;

// The class of a window made without a class name.
#define AFX_WND_CLASS "AfxWnd"

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)
 public:
  HWND m_hWnd = nullptr;

  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  operator HWND() const { return m_hWnd; }
  HWND GetSafeHwnd() const { return m_hWnd; }

  // The object made by this layer for the window; null when the window has none.
  static CWnd* FromHandlePermanent(HWND window);
  // The permanent object, or a temporary one that lives until the window is destroyed.
  static CWnd* FromHandle(HWND window);
  // The same for a control class: the permanent object when it is a T, else a temporary T.
  template <class T>
  static T* FromHandleAs(HWND window) {
    if (auto* object = dynamic_cast<T*>(FromHandlePermanent(window))) return object;
    return static_cast<T*>(temporaryOf(window, typeid(T), [] { return std::unique_ptr<CWnd>(new T); }));
  }
  BOOL Attach(HWND window);
  HWND Detach();
  // Routes the window's messages through this object (a control made by a dialog template).
  BOOL SubclassWindow(HWND window);
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow();

  virtual BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, void* context = nullptr);
  BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect,
                CWnd* parent, UINT id, LPVOID param = nullptr);
  virtual BOOL CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x,
                        int y, int width, int height, HWND parent, HMENU idOrMenu,
                        LPVOID param = nullptr);
  virtual BOOL DestroyWindow();
  virtual BOOL PreCreateWindow(CREATESTRUCT& create);
  virtual void PostNcDestroy();
  // The object has just been bound to its window (created or subclassed).
  virtual void PreSubclassWindow();

  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  virtual BOOL PreTranslateMessage(MSG* message);
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
  // A notification of this control that its parent reflects back to it.
  virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Offers the current message to the window procedure below this object.
  LRESULT Default();
  static const MSG* GetCurrentMessage();

  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
  void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0,
                                BOOL deep = TRUE) const;

  CWnd* GetDlgItem(int id) const;
  int GetDlgCtrlID() const;
  int SetDlgCtrlID(int id);
  void SetDlgItemText(int id, LPCSTR text);
  int GetDlgItemText(int id, CString& text) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;

  void SetWindowText(LPCSTR text);
  int GetWindowText(LPSTR buffer, int size) const;
  void GetWindowText(CString& text) const;
  int GetWindowTextLength() const;

  BOOL EnableWindow(BOOL enable = TRUE);
  BOOL IsWindowEnabled() const;
  BOOL ShowWindow(int command);
  BOOL IsWindowVisible() const;
  // Maximised (WS_MAXIMIZE).
  BOOL IsZoomed() const;
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags);
  void GetWindowRect(LPRECT rect) const;
  void GetClientRect(LPRECT rect) const;
  void ScreenToClient(LPPOINT point) const;
  void ScreenToClient(LPRECT rect) const;
  void ClientToScreen(LPPOINT point) const;
  void ClientToScreen(LPRECT rect) const;
  void CenterWindow(CWnd* alternate = nullptr);

  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* newParent);
  CWnd* GetTopLevelParent() const;
  CFrameWnd* GetParentFrame() const;
  BOOL IsChild(const CWnd* window) const;
  CWnd* GetWindow(UINT relation) const;

  DWORD GetStyle() const;
  DWORD GetExStyle() const;
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

  // The window's own scroll bars (SB_HORZ, SB_VERT) or, for a scroll-bar control, SB_CTL.
  int GetScrollPos(int bar) const;
  int SetScrollPos(int bar, int position, BOOL redraw = TRUE);
  void GetScrollRange(int bar, LPINT minimum, LPINT maximum) const;
  void SetScrollRange(int bar, int minimum, int maximum, BOOL redraw = TRUE);
  BOOL GetScrollInfo(int bar, SCROLLINFO* info, UINT mask = SIF_ALL) const;
  BOOL SetScrollInfo(int bar, SCROLLINFO* info, BOOL redraw = TRUE);
  int GetScrollLimit(int bar) const;
  // Contents are drawn where the window's painting puts them, so scrolling repaints.
  void ScrollWindow(int dx, int dy, LPCRECT rect = nullptr, LPCRECT clip = nullptr);
  void DragAcceptFiles(BOOL accept = TRUE);

  void Invalidate(BOOL erase = TRUE);
  void UpdateWindow();
  BOOL RedrawWindow(LPCRECT rect = nullptr, void* region = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  void SetFont(CFont* font, BOOL redraw = TRUE);
  CFont* GetFont() const;
  CWnd* SetFocus();
  static CWnd* GetFocus();

  CMenu* GetMenu() const;
  BOOL SetMenu(CMenu* menu);
  void DrawMenuBar();
  // The window menu (Alt+Space); its own items send WM_SYSCOMMAND (OnSysCommand).
  CMenu* GetSystemMenu(BOOL revert) const;
  // The big icon is the one the desktop shows for the window; both are kept, not owned.
  HICON SetIcon(HICON icon, BOOL big);
  HICON GetIcon(BOOL big) const;

  // WM_TIMER arrives every `elapse` milliseconds on the window's thread until KillTimer.
  UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* procedure);
  BOOL KillTimer(UINT_PTR id);

  // Asks `target` for the state of each child control with an id; buttons without a handler are
  // disabled when asked to.
  void UpdateDialogControls(CCmdTarget* target, BOOL disableIfNoHandler);
  BOOL UpdateData(BOOL saveAndValidate = TRUE);
  virtual void DoDataExchange(CDataExchange* exchange);

  int MessageBox(LPCSTR text, LPCSTR caption = nullptr, UINT type = MB_OK);
  // The id of the visible child window with an id under `point` (client coordinates); -1: none.
  virtual INT_PTR OnToolHitTest(CPoint point, struct TOOLINFO* info) const;

  // Walks from `window` up to this object, offering the message to each PreTranslateMessage.
  static BOOL WalkPreTranslateTree(HWND stop, MSG* message);

 protected:
  virtual int OnCreate(LPCREATESTRUCT create);
  virtual void OnDestroy();
  virtual void OnNcDestroy();
  virtual void OnSize(UINT type, int cx, int cy);
  virtual void OnPaint();
  virtual void OnClose();
  virtual void OnTimer(UINT_PTR id);
  virtual void OnSysCommand(UINT id, LPARAM lParam);
  virtual void OnDrawItem(int id, LPDRAWITEMSTRUCT draw);
  virtual void OnShowWindow(BOOL show, UINT status);
  virtual void OnContextMenu(CWnd* window, CPoint point);
  virtual void OnSetFocus(CWnd* oldWindow);
  virtual void OnKillFocus(CWnd* newWindow);
  virtual void OnWindowPosChanging(WINDOWPOS* position);
  virtual void OnWindowPosChanged(WINDOWPOS* position);
  virtual void OnGetMinMaxInfo(MINMAXINFO* info);
  // The brush that paints the background of control `window` (kind CTLCOLOR_); null: the default.
  virtual HGDIOBJ__* OnCtlColor(CDC* dc, CWnd* window, UINT kind);
  // A scroll request (SB_) of the window's scroll bar (`bar` null) or of a scroll-bar control.
  virtual void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  virtual void OnVScroll(UINT code, UINT position, CScrollBar* bar);
  virtual BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
  virtual void OnDropFiles(HDROP__* drop);
  virtual void OnLButtonDown(UINT flags, CPoint point);
  virtual void OnLButtonUp(UINT flags, CPoint point);
  virtual void OnLButtonDblClk(UINT flags, CPoint point);
  virtual void OnRButtonDown(UINT flags, CPoint point);
  virtual void OnRButtonUp(UINT flags, CPoint point);
  virtual void OnMouseMove(UINT flags, CPoint point);
  virtual void OnKeyDown(UINT key, UINT repeat, UINT flags);

  // A handler for `message` ahead of the virtual handlers.
  void mapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);

  WNDPROC m_pfnSuper = nullptr;

 private:
  friend LRESULT AfxWndProc(HWND, UINT, WPARAM, LPARAM);
  friend struct CWndCreateHook;
  static CWnd* temporaryOf(HWND window, const std::type_info& type, std::unique_ptr<CWnd> (*make)());
  std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> messages_;
  std::map<UINT_PTR, void*> timers_;
  HICON icons_[2] = {nullptr, nullptr};
  bool temporary_ = false;
};

// The handle of a window object that may be null: a null object gives a null
// handle. A member cannot answer for a null object without undefined behaviour.
HWND GetSafeHwnd(const CWnd* window);

// The window procedure of every window that has a CWnd.
LRESULT AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// What DoDataExchange gets: the direction and the dialog.
class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL saveAndValidate)
      : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
  void Fail() { failed_ = true; }
  bool failed() const { return failed_; }

 private:
  bool failed_ = false;
};

// Binds `control` to the dialog's control `id` (subclassing it once).
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);
void DDX_Text(CDataExchange* exchange, int id, CString& value);
void DDX_Check(CDataExchange* exchange, int id, int& value);
