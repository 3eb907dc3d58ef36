#pragma once
// The input context of a window. No input method editor is driven from here:
// the open status is only kept per window, so that what a caller asked for
// can be read back.

#include "platform/win/types.h"

struct HIMC__;
using HIMC = HIMC__*;

// Null when the window does not exist.
HIMC ImmGetContext(HWND window);
BOOL ImmReleaseContext(HWND window, HIMC context);
BOOL ImmSetOpenStatus(HIMC context, BOOL open);
BOOL ImmGetOpenStatus(HIMC context);
