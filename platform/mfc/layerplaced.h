#pragma once
// Windows whose widgets the layer hands to the main window's own layout (a docked bar, the bars
// above the client area): their points map to where that layout put them, not to their window
// rectangles.

#include <QWidget>

#include "platform/win/window.h"

namespace pelna::mfc {

// From now on the client area of `window` lies where `client` is on the screen; null forgets it.
void setPlacedByLayer(HWND window, QWidget* client);

}  // namespace pelna::mfc
