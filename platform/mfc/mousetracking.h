#pragma once
// Mouse moves and the pointer's leaving, for a window that asks: Windows sends every window
// WM_MOUSEMOVE, and WM_MOUSELEAVE once after TrackMouseEvent; the widgets here tell a window of
// moves only when it asked for them.

#include "platform/win/types.h"

#define TME_LEAVE 0x00000002

struct TRACKMOUSEEVENT {
  DWORD cbSize;
  DWORD dwFlags;
  HWND hwndTrack;
  DWORD dwHoverTime;
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;

// TME_LEAVE: the window gets WM_MOUSELEAVE once, when the pointer next leaves it.
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT track);

namespace pelna::mfc {

// From now on the window gets WM_MOUSEMOVE for every move over it, a button held or not, with
// its mouse buttons and keys before its widget acts on them.
void sendMouseMoves(HWND window);

}  // namespace pelna::mfc
