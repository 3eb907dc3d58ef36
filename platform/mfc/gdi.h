#pragma once
// The GDI names the code draws with, over QPainter: device-context handles, drawing-item records
// of owner-drawn controls, stock objects and the drawing functions that take an HDC.

#include "platform/mfc/cgeometry.h"

struct HDC__;
struct HGDIOBJ__;
using HDC = HDC__*;
using HGDIOBJ = HGDIOBJ__*;
using HFONT = HGDIOBJ;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HPALETTE = HGDIOBJ;
using HRGN = HGDIOBJ;

#define ODT_BUTTON 4
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010

struct DRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  ULONG_PTR itemData;
};

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5

#define TRANSPARENT 1
#define OPAQUE 2

#define ALTERNATE 1
#define WINDING 2

// What GetClipBox and SelectClipRgn answer about the clip region (0: failure).
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

#define FW_NORMAL 400
#define FW_BOLD 700
#define DEFAULT_CHARSET 1
#define SHIFTJIS_CHARSET 128

#define WHITE_BRUSH 0
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define BLACK_PEN 7
#define DEFAULT_GUI_FONT 17

#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define HORZRES 8
#define VERTRES 10

#define SRCCOPY 0x00CC0020
#define PATINVERT 0x005A0049

#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_NOCLIP 0x0100
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
#define DT_END_ELLIPSIS 0x8000

#define DFC_CAPTION 1
#define DFC_BUTTON 4
#define DFCS_CAPTIONCLOSE 0x0000
#define DFCS_BUTTONRADIO 0x0004
#define DFCS_BUTTONPUSH 0x0010
#define DFCS_INACTIVE 0x0100
#define DFCS_PUSHED 0x0200
#define DFCS_CHECKED 0x0400

#define DST_TEXT 0x0001
#define DST_PREFIXTEXT 0x0002
#define DST_ICON 0x0003
#define DST_BITMAP 0x0004
#define DSS_NORMAL 0x0000
#define DSS_DISABLED 0x0020

#define LF_FACESIZE 32

struct LOGFONT {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
};

// What a font enumeration tells of each face (the members this layer fills).
struct TEXTMETRIC {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
struct NEWTEXTMETRICEX {
  TEXTMETRIC ntmTm;
};
struct ENUMLOGFONTEX {
  LOGFONT elfLogFont;
  char elfFullName[64];
  char elfStyle[32];
  char elfScript[32];
};
using NEWTEXTMETRICEXA = NEWTEXTMETRICEX;
using ENUMLOGFONTEXA = ENUMLOGFONTEX;

#define TRUETYPE_FONTTYPE 4

// Called per face with the ENUMLOGFONTEX and NEWTEXTMETRICEX that begin with these; 0 stops.
using FONTENUMPROC = int (*)(const LOGFONT* font, const TEXTMETRIC* metrics, DWORD type, LPARAM lParam);
using FONTENUMPROCA = FONTENUMPROC;

HGDIOBJ GetStockObject(int object);
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
int GetObject(HGDIOBJ object, int size, void* buffer);
BOOL DrawFocusRect(HDC dc, const RECT* rect);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL DrawFrameControl(HDC dc, LPRECT rect, UINT type, UINT state);
// With DST_BITMAP `data` is the HBITMAP, with DST_TEXT/DST_PREFIXTEXT the text (`length` bytes,
// 0 for all). A width or height of 0 takes the bitmap's or the text's own.
BOOL DrawState(HDC dc, HBRUSH brush, void* callback, LPARAM data, WPARAM length, int x, int y,
               int width, int height, UINT flags);
BOOL GetTextExtentPoint32(HDC dc, LPCSTR text, int length, SIZE* size);
int DrawText(HDC dc, LPCSTR text, int length, LPRECT rect, UINT format);
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);
COLORREF SetTextColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);
int GetDeviceCaps(HDC dc, int index);
HBRUSH GetSysColorBrush(int index);
HFONT CreateFontIndirect(const LOGFONT* font);
inline HFONT CreateFontIndirectA(const LOGFONT* font) { return CreateFontIndirect(font); }
// The faces of `font->lfFaceName` ("@" for vertical writing kept; empty: every face), whatever
// the character set: the Windows faces this layer draws with its Japanese fonts, and the faces
// installed here. Answers the last value of `procedure`, 0 when no face matched.
int EnumFontFamiliesEx(HDC dc, LOGFONT* font, FONTENUMPROC procedure, LPARAM lParam, DWORD flags);
inline int EnumFontFamiliesExA(HDC dc, LOGFONT* font, FONTENUMPROCA procedure, LPARAM lParam, DWORD flags) {
  return EnumFontFamiliesEx(dc, font, procedure, lParam, flags);
}
