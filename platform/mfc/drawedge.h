#pragma once
// DrawEdge: the raised or sunken edges of a rectangle in the system's 3-D colours.

#include "platform/mfc/gdi.h"
#include "platform/win/window.h"

#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)

// The outer edge on the rectangle's border, the inner one a pixel inside it. Only whole frames
// (BF_RECT) are drawn here: other sides or flags answer FALSE and draw nothing.
BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags);
