#pragma once
// The QApplication of the MFC tests (offscreen), with its user-interface thread attached and the
// test library as the current resource module.

#include "platform/win/types.h"

#include <string>

namespace mfctest {

// Runs queued Qt events and window messages, and the deletions they left.
void settle();
// Saves the window's widget as a PNG in the test binary folder and answers the path.
std::string grab(HWND window, const char* name);

}  // namespace mfctest
