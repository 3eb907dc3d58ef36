#pragma once
// A message posted again while a worker is still running goes through the event loop's timer,
// so the message pump never spins on it while the worker waits for the user-interface thread.

#include "platform/win/types.h"

void PostMessageLater(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
