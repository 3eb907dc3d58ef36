#pragma once
// GDI objects over Qt: pens, brushes, fonts and bitmaps (bitmaps are QImages, so workers may make
// them). Bitmap and icon resources are registered per module as images.

#include "platform/mfc/cobject.h"
#include "platform/mfc/gdi.h"
#include "platform/win/resource.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRegion>

#include <vector>

struct HGDIOBJ__ {
  enum Kind { Pen, Brush, Font, Bitmap, Icon, Region } kind;
  QPen pen;
  QBrush brush;
  QFont font;
  // A font's angle of its base line, in tenths of a degree counter-clockwise.
  int escapement = 0;
  QImage image;
  QRegion region;
  bool stock = false;
};
struct HBITMAP__ : HGDIOBJ__ {};
struct HICON__ : HGDIOBJ__ {};

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

HBITMAP LoadBitmap(HINSTANCE module, UINT id);
HICON LoadIcon(HINSTANCE module, UINT id);
BOOL DestroyIcon(HICON icon);

namespace pelna::mfc {

// The family that stands in for a Windows font name (the Japanese fonts of this machine).
QString fontFamily(const std::string& faceName);
// Whether `faceName` is one of the Windows Japanese faces drawn with those fonts.
bool standsInFor(const std::string& faceName);
// A font of `pointSize` points as a dialog uses it.
QFont pointFont(const std::string& faceName, int pointSize, bool bold = false);
QColor toQColor(COLORREF color);

// A library's bitmap (RT_BITMAP) or icon (RT_ICON) resources, registered while the object lives.
class ImageResources {
 public:
  ImageResources(HMODULE module, ResourceKind kind, std::vector<std::pair<UINT, QImage>> images);

 private:
  static std::vector<ResourceRegistration::Entry> entries(std::vector<std::pair<UINT, QImage>> images);
  ResourceRegistration registration_;
};

HBITMAP makeBitmap(const QImage& image);
HICON makeIcon(const QImage& image);

}  // namespace pelna::mfc

class CGdiObject : public CObject {
 public:
  HGDIOBJ m_hObject = nullptr;
  CGdiObject() = default;
  ~CGdiObject() override;
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;
  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
};

// The handle of an object that may be null (null gives null).
HGDIOBJ GetSafeHandle(const CGdiObject* object);

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;
  COLORREF lopnColor;
};

#define BS_SOLID 0
#define BS_NULL 1

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  ULONG_PTR lbHatch;
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color);
  int GetLogPen(LOGPEN* pen);
  operator HPEN() const { return m_hObject; }
  // A wrapper of the handle that lives as long as the handle.
  static CPen* FromHandle(HPEN pen);
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateSysColorBrush(int index);
  int GetLogBrush(LOGBRUSH* brush);
  operator HBRUSH() const { return m_hObject; }
  static CBrush* FromHandle(HBRUSH brush);
};

// A region of device pixels (a clip region of a device context).
class CRgn : public CGdiObject {
 public:
  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(LPCRECT rect);
  operator HRGN() const { return m_hObject; }
};

class CFont : public CGdiObject {
 public:
  // `height` negative: character height in pixels; positive: cell height.
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                  BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR faceName);
  BOOL CreateFontIndirect(const LOGFONT* font);
  // `pointSize` in tenths of a point.
  BOOL CreatePointFont(int pointSize, LPCSTR faceName);
  int GetLogFont(LOGFONT* font);
  operator HFONT() const { return m_hObject; }
  static CFont* FromHandle(HFONT font);
};

class CBitmap : public CGdiObject {
 public:
  BOOL LoadBitmap(UINT id);
  BOOL CreateCompatibleBitmap(class CDC* dc, int width, int height);
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
  int GetBitmap(BITMAP* info);
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  static CBitmap* FromHandle(HBITMAP bitmap);
};
