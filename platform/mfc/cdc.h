#pragma once
// CDC: a device context over QPainter, drawing into a window being painted, into a bitmap
// selected into a memory context, or, as a printer context, into the pages of a PDF file.
// Logical coordinates map to device pixels by the viewport origin less the window origin; the
// clip region is in device pixels. CPaintDC is the context of the window's WM_PAINT, CClientDC
// the one of a window's client area: Qt widgets draw only while they are painted, so outside a
// paint of its window a client context measures text but draws nothing (the drawing calls
// answer FALSE).

#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cstring.h"

#include <memory>

class QPainter;
class CWnd;

#define SP_ERROR (-1)

struct DOCINFO {
  int cbSize;
  LPCSTR lpszDocName;
  // The PDF file the document goes to; null: the printer context's own output.
  LPCSTR lpszOutput;
  LPCSTR lpszDatatype;
  DWORD fwType;
};
using LPDOCINFO = DOCINFO*;

class CDC : public CObject {
 public:
  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  BOOL m_bPrinting = FALSE;

  CDC();
  ~CDC() override;
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  // A context drawing with `painter` (not owned).
  explicit CDC(QPainter* painter);
  static CDC* FromHandle(HDC dc);
  HDC GetSafeHdc() const { return m_hDC; }
  QPainter* painter() const;

  BOOL CreateCompatibleDC(CDC* dc);
  // A printer context whose documents are PDF files: `output` names the file (a document's
  // DOCINFO may name another). Pages are A4 portrait at 600 pixels per inch.
  BOOL CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const void* initData);
  BOOL DeleteDC();
  BOOL IsPrinting() const { return m_bPrinting; }
  // A job number above 0, or SP_ERROR when the file cannot be written.
  int StartDoc(LPDOCINFO info);
  int StartDoc(LPCSTR name);
  int StartPage();
  int EndPage();
  int EndDoc();
  // Ends the document and removes its file.
  int AbortDoc();

  CGdiObject* SelectObject(CGdiObject* object);
  CBitmap* SelectObject(CBitmap* bitmap);
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  HGDIOBJ SelectObject(HGDIOBJ object);
  CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;

  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
  // A copy of `region` becomes the clip region; null: no clip region.
  int SelectClipRgn(CRgn* region);
  // The smallest rectangle, in logical coordinates, around what can be drawn.
  int GetClipBox(LPRECT rect) const;
  int SetPolyFillMode(int mode);
  int GetPolyFillMode() const;

  CPoint MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT rect);
  BOOL Ellipse(LPCRECT rect);
  BOOL Polyline(const POINT* points, int count);
  BOOL Polygon(const POINT* points, int count);
  // `polygons` closed outlines, `counts[i]` points each, filled by the polygon fill mode.
  BOOL PolyPolygon(const POINT* points, const int* counts, int polygons);
  void FillRect(LPCRECT rect, CBrush* brush);
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int width, int height, COLORREF color);
  void FrameRect(LPCRECT rect, CBrush* brush);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void DrawFocusRect(LPCRECT rect);
  BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state);
  BOOL DrawState(CPoint position, CSize size, HBITMAP bitmap, UINT flags, HBRUSH brush = nullptr);
  BOOL DrawState(CPoint position, CSize size, LPCSTR text, UINT flags, BOOL prefixText = TRUE,
                 int length = 0, HBRUSH brush = nullptr);
  // The cell's top left at (x, y); a font with an escapement turns the line about that point.
  BOOL TextOut(int x, int y, LPCSTR text, int length);
  BOOL TextOut(int x, int y, const CString& text);
  // The DT_ formats; vertical alignment needs DT_SINGLELINE, text is clipped to the rectangle
  // unless DT_NOCLIP. Answers the height of the text.
  int DrawText(LPCSTR text, int length, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format);
  CSize GetTextExtent(LPCSTR text, int length) const;
  CSize GetTextExtent(const CString& text) const;
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY, DWORD rop);
  BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                  int sourceWidth, int sourceHeight, DWORD rop);
  int GetDeviceCaps(int index) const;
  // Saves the selected objects, colours, modes, origins and clip region; RestoreDC(level) goes
  // back to a saved level (-1: the last one) and drops the ones after it.
  int SaveDC();
  BOOL RestoreDC(int saved);

 protected:
  struct State;
  std::unique_ptr<State> state_;

 private:
  void usePainter(QPainter* painter);
  void apply();
};

// The handle of a context that may be null (null gives null).
HDC GetSafeHdc(const CDC* dc);

// The context of the window's current WM_PAINT; it draws nothing outside one.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* window);
  ~CPaintDC() override;
  RECT m_rcPaint{0, 0, 0, 0};
};

// The context of a window's client area (null: the screen). See CDC for what it can draw.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* window);
  ~CClientDC() override;
};
