#pragma once
// CImageList: a list of small images of one size (icons and bitmaps), drawn by index.

#include "platform/mfc/cgdiobject.h"

#include <vector>

struct HIMAGELIST__ {
  int cx = 16;
  int cy = 16;
  std::vector<QImage> images;
};
using HIMAGELIST = HIMAGELIST__*;

#define ILC_MASK 0x0001
#define ILC_COLOR 0x0000
#define ILC_COLORDDB 0x00FE
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020
#define ILD_NORMAL 0x0000
#define ILD_TRANSPARENT 0x0001
// No colour: a control's default colours, an image list without a mask colour.
#define CLR_NONE 0xFFFFFFFFU

class CDC;

class CImageList : public CObject {
 public:
  HIMAGELIST m_hImageList = nullptr;

  CImageList() = default;
  ~CImageList() override;
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  BOOL DeleteImageList();
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  operator HIMAGELIST() const { return m_hImageList; }
  static CImageList* FromHandle(HIMAGELIST list);

  int GetImageCount() const;
  // The image is scaled to the list's size; answers its index, -1 for a missing image. A bitmap
  // two or more images wide (a whole multiple of the list's width) adds one image per width and
  // answers the first one's index.
  int Add(HICON icon);
  int Add(CBitmap* bitmap, CBitmap* mask);
  int Add(CBitmap* bitmap, COLORREF maskColor);
  BOOL Replace(int index, HICON icon);
  BOOL Remove(int index);
  // A new icon of image `index` (the caller destroys it).
  HICON ExtractIcon(int index);
  BOOL Draw(CDC* dc, int index, POINT position, UINT style);
  QImage image(int index) const;

 private:
  int add(const QImage& image);
};

// The handle of an image list that may be null (null gives null).
HIMAGELIST GetSafeHandle(const CImageList* list);
