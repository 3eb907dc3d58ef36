#pragma once
// Control bars of a frame: toolbars (buttons that send their command ids to the frame) and the
// status bar (panes of text). The frame stacks them along its edges by their CBRS_ALIGN_ style.

#include "platform/mfc/cwnd.h"
#include "platform/win/resource.h"

#include <string>
#include <vector>

#define CBRS_ALIGN_LEFT 0x1000L
#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_ALIGN_RIGHT 0x4000L
#define CBRS_ALIGN_BOTTOM 0x8000L
#define CBRS_ALIGN_ANY 0xF000L
#define CBRS_BORDER_LEFT 0x0100L
#define CBRS_BORDER_TOP 0x0200L
#define CBRS_BORDER_RIGHT 0x0400L
#define CBRS_BORDER_BOTTOM 0x0800L
#define CBRS_BORDER_ANY 0x0F00L
#define CBRS_TOOLTIPS 0x0010L
#define CBRS_FLYBY 0x0020L
#define CBRS_SIZE_DYNAMIC 0x0004L
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#define CBRS_ALL 0x0040FFFFL
#define TBSTYLE_FLAT 0x0800
#define TBSTYLE_BUTTON 0x0000
#define TBSTYLE_SEP 0x0001
#define TBSTYLE_CHECK 0x0002
#define TBSTYLE_DROPDOWN 0x0008
#define TBBS_BUTTON TBSTYLE_BUTTON
#define TBBS_SEPARATOR TBSTYLE_SEP
#define TBSTYLE_EX_DRAWDDARROWS 0x00000001
#define TB_ENABLEBUTTON (WM_USER + 1)
#define TB_ISBUTTONENABLED (WM_USER + 9)
#define TB_GETRECT (WM_USER + 51)
#define TB_SETEXTENDEDSTYLE (WM_USER + 84)
#define TB_GETEXTENDEDSTYLE (WM_USER + 85)
#define TBN_FIRST (0U - 700U)
#define TBN_DROPDOWN (TBN_FIRST - 10)
#define TBDDRET_DEFAULT 0
#define TBDDRET_NODEFAULT 1
#define ID_SEPARATOR 0
#define AFX_IDW_TOOLBAR 0xE800
#define AFX_IDW_STATUS_BAR 0xE801
#define AFX_IDW_REBAR 0xE804
#define AFX_IDW_PANE_FIRST 0xE900
#define LM_STRETCH 0x01
#define LM_HORZ 0x02
#define LM_MRUWIDTH 0x04
#define LM_HORZDOCK 0x08
#define LM_VERTDOCK 0x10
#define LM_LENGTHY 0x20
#define LM_COMMIT 0x40

// Hit-test codes of a bar's parts.
#ifndef HTCLIENT
#define HTNOWHERE 0
#define HTCLIENT 1
#define HTCAPTION 2
#define HTSYSMENU 3
#define HTSIZE 4
#define HTMINBUTTON 8
#endif

// What a tool-tip hit test tells about the tool under the point. The text is held by value.
struct TOOLINFO {
  UINT cbSize = 0;
  UINT uFlags = 0;
  HWND hwnd = nullptr;
  UINT_PTR uId = 0;
  RECT rect{0, 0, 0, 0};
  HINSTANCE hinst = nullptr;
  std::string text;
};
struct TBBUTTON {
  int iBitmap;
  int idCommand;
  BYTE fsState;
  BYTE fsStyle;
  BYTE bReserved[6];
  DWORD_PTR dwData;
  INT_PTR iString;
};

// TBN_DROPDOWN: the drop-down button (iItem, its command id) whose arrow was pressed, and where.
struct NMTOOLBAR {
  NMHDR hdr;
  int iItem;
  TBBUTTON tbButton;
  int cchText;
  LPSTR pszText;
  RECT rcButton;
};
using LPNMTOOLBAR = NMTOOLBAR*;

// The timer by which a bar brings back the idle prompt once the cursor has left it.
#define AFX_TIMER_ID_STATUS 0xE001
// Prompts and tool tips are at most this many bytes.
#define AFX_TOOLTEXT_MAX 255

class CDockBar;

#define RT_TOOLBAR 241

namespace pelna::mfc {

// A TOOLBAR resource: the size of its button images and its command ids (ID_SEPARATOR: a
// separator). Its images are the BITMAP resource of the same id, a strip in button order.
struct ToolBarTemplate {
  int width = 16;
  int height = 15;
  std::vector<UINT> buttons;
};

// A library's toolbar resources, registered for the module while the object lives.
class ToolBarResources {
 public:
  ToolBarResources(HMODULE module, std::vector<std::pair<UINT, ToolBarTemplate>> toolbars);

 private:
  ResourceRegistration registration_;
};

}  // namespace pelna::mfc

// The buttons of a toolbar window by command id, as a dialog that holds a toolbar changes them
// (no frame updates its buttons there).
class CToolBarCtrl : public CWnd {
 public:
  BOOL EnableButton(int id, BOOL enable = TRUE);
  BOOL IsButtonEnabled(int id) const;
};

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)
 public:
  ~CControlBar() override;
  DWORD GetBarStyle() const { return barStyle_; }
  void SetBarStyle(DWORD style) { barStyle_ = style; }
  // The bar's height when laid out along the frame's top or bottom.
  virtual int barHeight() const;
  // Asks `target` for the state of the bar's items (buttons, child controls).
  virtual void OnUpdateCmdUI(class CFrameWnd* target, BOOL disableIfNoHandler);

  // The sides (CBRS_ALIGN_) the bar may dock at.
  void EnableDocking(DWORD style) { m_dwDockStyle = style & CBRS_ALIGN_ANY; }
  DWORD m_dwDockStyle = 0;
  // The size docked along a side (horizontal: top or bottom); `stretch`: the whole side.
  virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
  // The size for a layout of LM_ `mode`; `length` is the width or (LM_LENGTHY) height asked for.
  virtual CSize CalcDynamicLayout(int length, DWORD mode);
  // The dock bar the bar sits in; null while not docked or floating.
  CDockBar* dockBar() const;
  BOOL IsFloating() const;
  // The frame whose dock bars hold the bar.
  CFrameWnd* GetDockingFrame() const;
  // The user made the side the bar sits in this wide (vertical side) or high (horizontal side).
  virtual void dockedExtentChanged(int) {}

  // The command under `point` (client coordinates) and, with `info`, its tool tip; -1: none.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
  // Shows the prompt of command `hit` in the frame's message pane; -1 brings back the idle prompt.
  virtual BOOL SetStatusText(INT_PTR hit);
  // The string of a command of the bar: its prompt, a line break and its tool tip.
  virtual std::string commandString(UINT id) const;

  // The bar that set the prompt last on the calling thread, and the command it showed.
  struct LastStatus {
    CControlBar* bar = nullptr;
    INT_PTR id = -1;
  };
  static LastStatus& lastStatus();

 protected:
  void OnTimer(UINT_PTR id) override;
  // A docked bar shown or hidden in any way gives or takes back its room in the side.
  void OnShowWindow(BOOL show, UINT status) override;
  // Whether the bar shows a prompt of its own in the message pane.
  bool statusShown_ = false;
  DWORD barStyle_ = 0;
};

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)
 public:
  ~CToolBar() override;
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT id = AFX_IDW_TOOLBAR);
  BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT,
                DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect borders = CRect(0, 0, 0, 0),
                UINT id = AFX_IDW_TOOLBAR);
  // Command ids in order; ID_SEPARATOR is a separator.
  BOOL SetButtons(const UINT* ids, int count);
  BOOL SetButtonText(int index, LPCSTR text);
  // Every button's width stays within these pixels.
  void SetButtonWidth(int minimum, int maximum);
  UINT GetItemID(int index) const;
  int CommandToIndex(UINT id) const;
  // TBSTYLE_DROPDOWN makes a drop-down button: pressing its arrow (the whole button without the
  // extended style TBSTYLE_EX_DRAWDDARROWS) sends TBN_DROPDOWN to the frame instead of a command.
  void SetButtonStyle(int index, UINT style);
  UINT GetButtonStyle(int index) const;
  // With TBBS_SEPARATOR the button becomes an empty place `image` pixels wide that keeps its id,
  // where a child window of the bar (an edit) can stand.
  void SetButtonInfo(int index, UINT id, UINT style, int image);
  void GetButtonInfo(int index, UINT& id, UINT& style, int& image) const;
  // The buttons' images: a strip of images `image` wide, one per button that is no separator, in order.
  void SetSizes(SIZE button, SIZE image);
  BOOL SetBitmap(HBITMAP bitmap);
  BOOL LoadBitmap(UINT id);
  // TOOLBAR `id` of the current resource module: its buttons, image size and BITMAP `id`.
  BOOL LoadToolBar(UINT id);
  CToolBarCtrl& GetToolBarCtrl() const;
  // The button's picture from the desktop's icon theme (a freedesktop icon name), the bitmap's
  // image where the theme has none.
  void SetButtonIcon(int index, LPCSTR themeName);
  void GetItemRect(int index, LPRECT rect) const;
  int buttonCount() const { return static_cast<int>(ids_.size()); }
  // The button under the point; its tool tip is the second line of the command's string.
  INT_PTR OnToolHitTest(CPoint point, TOOLINFO* info) const override;
  void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
  // From the library the bar was made in first: another library that happens to hold the
  // resources when the pointer rests on a button may have a string of the same id.
  std::string commandString(UINT id) const override;

 private:
  void showImages();
  HINSTANCE module_ = nullptr;
  std::vector<UINT> ids_;
  std::vector<UINT> styles_;
  std::vector<int> widths_;
  SIZE imageSize_{16, 15};
  HBITMAP bitmap_ = nullptr;
  // The bitmap LoadToolBar made, freed with the bar.
  HBITMAP loaded_ = nullptr;
  std::vector<std::string> themes_;
  bool texts_ = false;
};

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)
 public:
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
  // Pane ids; ID_SEPARATOR is the message pane, others show their string of the resource module.
  BOOL SetIndicators(const UINT* ids, int count);
  BOOL SetPaneText(int index, LPCSTR text, BOOL update = TRUE);
  CString GetPaneText(int index) const;
  int CommandToIndex(UINT id) const;
  void GetItemRect(int index, LPRECT rect) const;

 private:
  std::vector<UINT> ids_;
};
