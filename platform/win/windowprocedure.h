#pragma once
// Inside the platform library: how the message queue reaches the window procedures.

#include "platform/win/window.h"

namespace pelna::detail {

// The window's procedure run on the calling thread; 0 for an invalid window.
LRESULT callWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The calling thread's id as the window objects record it.
DWORD currentThreadId();
// Gives the calling thread its message queue (a thread that owns windows must have one).
void ensureQueue();

}  // namespace pelna::detail
