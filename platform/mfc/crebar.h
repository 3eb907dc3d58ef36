/*
 * Declares the band record of the rebar control, the messages and flag bits used with it, and a
 * CControlBar subclass with calls to create the window and add bars to it as bands.
 */
#pragma once
// CReBar: the band container "ReBarWindow32". Each band holds one child window (a toolbar); the
// bands stand side by side in one row along the top of the frame, band 0 first.

#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cgdiobject.h"

#define REBARCLASSNAME "ReBarWindow32"
#define RBS_BANDBORDERS 0x0400
#define RBBS_BREAK 0x0001
#define RBBS_FIXEDSIZE 0x0002
#define RBBS_CHILDEDGE 0x0004
#define RBBS_HIDDEN 0x0008
#define RBBS_FIXEDBMP 0x0020
#define RBBS_GRIPPERALWAYS 0x0080
// The RBBIM_ bits go into fMask and say which REBARBANDINFO fields count; they combine with OR, so
// style, child and width together are 0x0001 | 0x0010 | 0x0040 = 0x0051.
#define RBBIM_STYLE 0x0001
#define RBBIM_TEXT 0x0004
#define RBBIM_CHILD 0x0010
#define RBBIM_CHILDSIZE 0x0020
#define RBBIM_SIZE 0x0040
#define RBBIM_ID 0x0100
#define RBBIM_IDEALSIZE 0x0200
#define RB_INSERTBAND (WM_USER + 1)
#define RB_DELETEBAND (WM_USER + 2)
#define RB_GETBANDINFO (WM_USER + 5)
#define RB_SETBANDINFO (WM_USER + 6)
#define RB_GETBANDCOUNT (WM_USER + 12)
#define RB_MAXIMIZEBAND (WM_USER + 31)

struct REBARBANDINFO {
  // Set to the structure's size before the record is sent; as on Windows, the control tells record
  // layouts apart by it.
  UINT cbSize;
  UINT fMask;
  UINT fStyle;
  COLORREF clrFore;
  COLORREF clrBack;
  LPSTR lpText;
  UINT cch;
  int iImage;
  HWND hwndChild;
  UINT cxMinChild;
  UINT cyMinChild;
  UINT cx;
  HBITMAP hbmBack;
  UINT wID;
  UINT cyChild;
  UINT cyMaxChild;
  UINT cyIntegral;
  UINT cxIdeal;
  LPARAM lParam;
  UINT cxHeader;
};
using LPREBARBANDINFO = REBARBANDINFO*;

class CReBar : public CControlBar {
  DECLARE_DYNAMIC(CReBar)
 public:
  BOOL Create(CWnd* parent, DWORD controlStyle = RBS_BANDBORDERS,
              DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
              UINT id = AFX_IDW_REBAR);
  BOOL AddBar(CWnd* bar, LPCSTR text = nullptr, CBitmap* background = nullptr,
              DWORD style = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
  UINT GetBandCount() const;
  int barHeight() const override;
};
