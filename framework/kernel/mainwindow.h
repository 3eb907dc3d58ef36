#pragma once
// The application's main frame as the framework library reaches it.

#include "platform/win/types.h"

class CWnd;

namespace veltro::mainwindow {

// Null while the program has no main window (as in tests of the kernel).
CWnd* get();
HWND handle();
// The frame's accelerator table; the one before is not freed.
bool setAccelerators(HACCEL table);
// The frame lays out its bars and views again.
void recalcLayout();
}  // namespace veltro::mainwindow
