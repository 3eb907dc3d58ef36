#pragma once
// Pictures of toolbar buttons from the desktop's icon theme. A session without a desktop (or one
// whose theme lacks an icon) falls back on the freedesktop theme most desktops ship.

namespace pelna::mfc {

// Makes "Adwaita" the theme searched after the desktop's own, unless a fallback is already set,
// and the theme itself where the session names none; the system's icon folders are searched.
void installIconThemeFallback();

}  // namespace pelna::mfc
