#pragma once
// The clipboard, text only: CF_TEXT holds text in the system code page (UTF-8 here) with its
// terminating zero, in a global memory block. The clipboard is the desktop's (QClipboard);
// one window at a time opens it, and it cannot be opened without a user interface.

#include "platform/win/globalmemory.h"
#include "platform/win/types.h"

#define CF_TEXT 1

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The clipboard takes the block (the caller no longer frees it); null when it is not open, the
// format is not CF_TEXT or the block is none.
HGLOBAL SetClipboardData(UINT format, HGLOBAL data);
// A block the clipboard owns until it is closed; null when there is no text.
HGLOBAL GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
