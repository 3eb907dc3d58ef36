#pragma once
// CListBox: the list box "ListBox" over a Qt list: single selection, or several with LBS_MULTIPLESEL
// or LBS_EXTENDEDSEL, or none with LBS_NOSEL (the user moves through it and ticks its check boxes,
// but selects nothing). With LBS_NOTIFY the user's choices are told to the parent as LBN_SELCHANGE and
// LBN_DBLCLK (WM_COMMAND); the program's own changes tell nothing. With LBS_WANTKEYBOARDINPUT its keys
// and clicks reach the window first (WM_KEYDOWN, the mouse messages).
// CCheckListBox: a list box whose rows have check boxes; the user's toggling of one is told as
// CLBN_CHKCHANGE.

#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cwnd.h"

#define WC_LISTBOX "ListBox"
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_HASSTRINGS 0x0040L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L
#define LBS_DISABLENOSCROLL 0x1000L
#define LBS_NOSEL 0x4000L
#define LB_GETITEMHEIGHT 0x01A1
#define LB_SETITEMHEIGHT 0x01A0

#define LB_ERR (-1)
#define LB_ADDSTRING 0x0180
#define LB_INSERTSTRING 0x0181
#define LB_DELETESTRING 0x0182
#define LB_RESETCONTENT 0x0184
#define LB_SETSEL 0x0185
#define LB_SETCURSEL 0x0186
#define LB_GETSEL 0x0187
#define LB_GETCURSEL 0x0188
#define LB_GETTEXT 0x0189
#define LB_GETTEXTLEN 0x018A
#define LB_GETCOUNT 0x018B
#define LB_SELECTSTRING 0x018C
#define LB_GETTOPINDEX 0x018E
#define LB_FINDSTRING 0x018F
#define LB_GETSELCOUNT 0x0190
#define LB_GETSELITEMS 0x0191
#define LB_SETTOPINDEX 0x0197
#define LB_GETITEMRECT 0x0198
#define LB_GETITEMDATA 0x0199
#define LB_SETITEMDATA 0x019A
#define LB_FINDSTRINGEXACT 0x01A2

#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5
#define CLBN_CHKCHANGE 40

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int AddString(LPCSTR text);
  int InsertString(int index, LPCSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  // The row's rectangle in the list's coordinates; LB_ERR for a bad index.
  int GetItemRect(int index, LPRECT rect) const;
  int SetCurSel(int index);
  int GetSel(int index) const;
  int SetSel(int index, BOOL select = TRUE);
  int GetSelCount() const;
  int GetSelItems(int maximum, LPINT items) const;
  void GetText(int index, CString& text) const;
  int GetText(int index, LPSTR buffer) const;
  int GetTextLen(int index) const;
  int FindString(int start, LPCSTR text) const;
  int FindStringExact(int start, LPCSTR text) const;
  int SelectString(int start, LPCSTR text);
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  // The height of the rows in pixels (every row has the same).
  int GetItemHeight(int index) const;
  int SetItemHeight(int index, UINT height);
  int GetTopIndex() const;
  int SetTopIndex(int index);
};

class CCheckListBox : public CListBox {
  DECLARE_DYNAMIC(CCheckListBox)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // BS_CHECKBOX or BS_AUTOCHECKBOX: the user toggles the box either way.
  void SetCheckStyle(UINT style);
  UINT GetCheckStyle() const { return checkStyle_; }
  void SetCheck(int index, int check);
  int GetCheck(int index) const;
  // A disabled item shows greyed and its box cannot be toggled.
  void Enable(int index, BOOL enabled = TRUE);
  BOOL IsEnabled(int index) const;

 protected:
  void PreSubclassWindow() override;

 private:
  UINT checkStyle_ = BS_AUTOCHECKBOX;
};
