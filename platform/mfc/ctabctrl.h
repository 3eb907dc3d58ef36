#pragma once
// CTabCtrl: the tab control "SysTabControl32". Its pages are separate windows placed in the
// display area (TCM_ADJUSTRECT); a change of tab is announced to the parent with WM_NOTIFY
// TCN_SELCHANGING (a non-zero answer keeps the tab) and TCN_SELCHANGE.

#include "platform/mfc/cimagelist.h"
#include "platform/mfc/cwnd.h"

#define WC_TABCONTROL "SysTabControl32"
#define TCS_BOTTOM 0x0002
#define TCM_FIRST 0x1300
#define TCM_GETIMAGELIST (TCM_FIRST + 2)
#define TCM_SETIMAGELIST (TCM_FIRST + 3)
#define TCM_GETITEMCOUNT (TCM_FIRST + 4)
#define TCM_GETITEMRECT (TCM_FIRST + 10)
#define TCM_GETITEM (TCM_FIRST + 5)
#define TCM_SETITEM (TCM_FIRST + 6)
#define TCM_INSERTITEM (TCM_FIRST + 7)
#define TCM_DELETEITEM (TCM_FIRST + 8)
#define TCM_DELETEALLITEMS (TCM_FIRST + 9)
#define TCM_GETCURSEL (TCM_FIRST + 11)
#define TCM_SETCURSEL (TCM_FIRST + 12)
#define TCM_ADJUSTRECT (TCM_FIRST + 40)
#define TCIF_TEXT 0x0001
#define TCIF_IMAGE 0x0002
#define TCIF_PARAM 0x0008
#define TCN_FIRST (0U - 550U)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)

struct TCITEM {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
using LPTCITEM = TCITEM*;

class CTabCtrl : public CWnd {
  DECLARE_DYNAMIC(CTabCtrl)
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  LONG InsertItem(int index, const TCITEM* item);
  LONG InsertItem(int index, LPCSTR text);
  BOOL GetItem(int index, TCITEM* item) const;
  BOOL SetItem(int index, const TCITEM* item);
  BOOL DeleteItem(int index);
  BOOL DeleteAllItems();
  int GetItemCount() const;
  // The tab's rectangle in the control, laid out at its full width (where the strip scrolls, a
  // tab beyond its end lies outside the control).
  BOOL GetItemRect(int index, LPRECT rect) const;
  int GetCurSel() const;
  int SetCurSel(int index);
  void AdjustRect(BOOL larger, LPRECT rect);
  CImageList* SetImageList(CImageList* list);
  CImageList* GetImageList() const;
};
