#pragma once
// HTML Help: this machine has no viewer of compiled help files. Every command fails at once,
// answering no window (ERROR_NOT_SUPPORTED); closing all help windows has nothing to close.

#include "platform/win/window.h"

#define HH_DISPLAY_TOPIC 0x0000
#define HH_CLOSE_ALL 0x0012

HWND HtmlHelp(HWND caller, LPCSTR file, UINT command, DWORD_PTR data);
