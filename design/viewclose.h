#pragma once

class CWnd;

namespace tarnel {

// Asks the main window to close the frame of a view that is being destroyed
// (command 32770 with the handle of the view's parent), so that the frame
// leaves the window manager's list.
void requestViewClose(const CWnd& view);

}  // namespace tarnel
