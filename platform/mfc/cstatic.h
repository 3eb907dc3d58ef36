#pragma once
// CStatic: a text, or a bitmap with SS_BITMAP.

#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cwnd.h"

class CStatic : public CWnd {
  DECLARE_DYNAMIC(CStatic)
 public:
  BOOL Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
  HBITMAP SetBitmap(HBITMAP bitmap);
};
