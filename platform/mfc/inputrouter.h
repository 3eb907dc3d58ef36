#pragma once
// Input that reaches a window's widget goes to the window first, as the message Windows sends:
// WM_SETFOCUS, WM_KILLFOCUS, WM_MOUSEWHEEL and WM_CONTEXTMENU for every window, and for the
// controls that ask for it also the mouse buttons, mouse moves and key presses. The widget acts
// on the event only when the message reaches DefWindowProc (the default handling), so a CWnd that
// handles the message without calling Default stops it. A wheel turn or context-menu request
// that the widget leaves goes on to the parent window, as on Windows.

#include "platform/win/types.h"

class QWidget;

namespace pelna::mfc {

enum class InputRoute {
  // Focus, wheel and context-menu requests.
  Notifications,
  // Those, mouse buttons, mouse moves and key presses.
  All,
  // All, for a control that turns a right click into NM_RCLICK and then WM_CONTEXTMENU itself.
  Control,
};

// Routes the input of `widget` (and of its viewport when it is a scroll area) to `window`.
void routeInput(HWND window, QWidget* widget, InputRoute route);
// Whether an event is being given back to its widget on this thread (the key filter lets it be).
bool replayingInput();

}  // namespace pelna::mfc
