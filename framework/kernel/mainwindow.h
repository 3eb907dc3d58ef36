#pragma once
// The application's main frame as the framework library reaches it.

#include "platform/win/types.h"

class CWnd;

namespace veltro {
class CommandParameter;
}

namespace veltro::mainwindow {

// Null while the program has no main window (as in tests of the kernel).
CWnd* get();
HWND handle();
// The frame's accelerator table; the one before is not freed.
bool setAccelerators(HACCEL table);
// The frame lays out its bars and views again.
void recalcLayout();
// Sends request `id` with a bag to the main window, synchronously. A request
// that a controller took owns its bag; one that nobody took (no main window,
// no controller) answers false and its bag is deleted here.
bool sendRequest(unsigned id, CommandParameter* bag);
}  // namespace veltro::mainwindow
