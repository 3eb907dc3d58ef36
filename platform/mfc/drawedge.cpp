/*
 * Draws a frame as an outer and an inner 3-D rectangle, each edge bit choosing its pair of system
 * colours.
 */
#include "platform/mfc/drawedge.h"

#include "platform/mfc/cdc.h"
#include "platform/win/window.h"

BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
  CDC* target = CDC::FromHandle(dc);
  // An edge of 0 passes this test, so nothing is drawn yet the answer is TRUE.
  if (!target || !rect || flags != BF_RECT || (edge & ~UINT{EDGE_RAISED | EDGE_SUNKEN}) != 0) return FALSE;
  RECT outer = *rect;
  if (edge & BDR_RAISEDOUTER) target->Draw3dRect(&outer, GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
  if (edge & BDR_SUNKENOUTER) target->Draw3dRect(&outer, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
  RECT inner = outer;
  // Without an outer edge there is no inset: a lone inner edge lands on the border itself.
  if (edge & (BDR_RAISEDOUTER | BDR_SUNKENOUTER)) {
    inner.left += 1;
    inner.top += 1;
    inner.right -= 1;
    inner.bottom -= 1;
  }
  if (edge & BDR_RAISEDINNER) target->Draw3dRect(&inner, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  if (edge & BDR_SUNKENINNER) target->Draw3dRect(&inner, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
  return TRUE;
}
