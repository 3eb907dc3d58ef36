#pragma once
// The Qt side of the window objects: one widget per window, made by the window class's factory,
// kept in step with the window object (text, geometry, visibility, enabled state, parent, menu),
// and the user-interface thread on which every widget lives.

#include "platform/win/message.h"

#include <functional>

class QAbstractScrollArea;
class QWidget;
class QFont;

namespace pelna::mfc {

// Makes the calling thread (which holds the QApplication) the user-interface thread: its message
// queue is then run by the Qt event loop, and keyboard input goes through PreTranslateMessage and
// the accelerators. Called once after the QApplication exists.
void attachGuiThread();
// Gives GetFocus back the Qt application's focus widget, as attachGuiThread set it.
void restoreFocusQuery();
bool hasGui();
bool onGuiThread();
DWORD guiThreadId();
// Runs `call` on the user-interface thread while the caller waits.
void runOnGui(const std::function<void()>& call);

using WidgetFactory = std::function<QWidget*(HWND, const CREATESTRUCT&, QWidget* parent)>;
// A window class whose windows get the factory's widget. `procedure` handles the class's own
// messages (BM_SETCHECK, PBM_SETPOS, ...) and ends with DefWindowProc.
void registerWindowClass(const char* name, WNDPROC procedure, WidgetFactory factory);
// Makes the widget of a new window on the user-interface thread (called by the create hook).
void createPeer(HWND window, const CREATESTRUCT& create);

QWidget* widgetOf(HWND window);
// Runs the events of the user-interface thread, leaving user input queued, until the window's
// top-level widget is on the screen (mapped and exposed, so painted), at most `milliseconds`.
// A desktop maps a newly shown window only after events ran, where a window shown before a
// blocking wait would stay unseen. Answers whether the window is on the screen.
bool waitUntilOnScreen(HWND window, int milliseconds);
// Where the window's children go (the central area of a main window, else the widget itself).
QWidget* clientWidgetOf(HWND window);
void setClientWidget(HWND window, QWidget* client);
// The viewport of a scroll area is the window's client area: its children go there, and the
// frame and scroll bars around it count as the window's non-client area.
void useViewportAsClientArea(HWND window, QAbstractScrollArea* area);
// The window whose widget is `widget` or holds it; null when none does.
HWND windowOf(const QWidget* widget);
// The font that WM_SETFONT gave the window's widget.
void applyFont(HWND window, const QFont& font);
// Answers WM_SETFONT and WM_GETFONT for a window class of this layer (true: handled).
bool fontMessage(HWND window, UINT message, WPARAM wParam, LRESULT& result);

// Builds a top-level window's menu bar from its menu (installed by the frame windows).
void setMenuBarBuilder(std::function<void(HWND, QWidget*)> builder);

// Sends WM_TIMER to the window every `elapse` milliseconds (replacing a timer of the same id).
bool setTimer(HWND window, UINT_PTR id, UINT elapse);
bool killTimer(HWND window, UINT_PTR id);

}  // namespace pelna::mfc
