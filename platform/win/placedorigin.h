#pragma once
// Where the client area of a window lies on the screen when the user-interface layer placed it
// itself, apart from its window rectangle (a bar docked by the layer). ClientToScreen,
// ScreenToClient and MapWindowPoints go through it.

#include <functional>

#include "platform/win/window.h"

namespace pelna {

// Answers true with the screen origin of the window's client area for a window the layer placed;
// false for every other window. It runs on the calling thread, without the windows' lock.
using PlacedOriginQuery = std::function<bool(HWND, POINT&)>;
void setPlacedOriginQuery(PlacedOriginQuery query);

}  // namespace pelna
