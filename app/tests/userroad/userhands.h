#pragma once
// The user's hands on a real desktop: keys and mouse clicks sent as input events to the widget
// that has the focus or lies under the pointer, and what to do in each modal window that the
// program opens while an earlier action is still running.

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/window.h"

namespace userroad {

class UserHands {
public:
    using Act = std::function<void(QWidget*)>;

    // Once a modal window whose title holds `title` is open and active, `act` runs in it.
    // Steps run in the order they were given.
    void inModal(const QString& title, Act act);
    // True when every step given has run.
    bool done() const { return m_steps.empty(); }
    std::string pending() const;
    // The modal windows that no step expected (or that never took the focus), closed unanswered.
    const std::vector<std::string>& stuck() const { return m_stuck; }

    // A key with modifiers, to the focused widget of the active window.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(const QString& text);
    // A click (or double click) at a point of a window's client area, to whatever lies there.
    static void click(HWND window, POINT client, bool twice = false, Qt::MouseButton button = Qt::LeftButton);
    static void click(QWidget* widget, QPoint local = QPoint(-1, -1), bool twice = false);
    // Runs the event loop until `ready` holds or the time is up; answers `ready()`.
    static bool waitUntil(const std::function<bool()>& ready, int milliseconds = 30000);
    static QWidget* focused();

private:
    struct Step {
        QString title;
        Act act;
    };
    void poll();
    // True when a modal window other than `top` whose title holds `title` is open.
    static bool openBelow(const QWidget* top, const QString& title);
    void unexpected(QWidget* modal);
    bool m_polling = false;
    QPointer<QWidget> m_closing;
    std::vector<QPointer<QWidget>> m_acting;
    QObject m_life;
    QPointer<QWidget> m_waiting;
    std::chrono::steady_clock::time_point m_since;
    std::vector<std::string> m_stuck;
    std::deque<Step> m_steps;
};

// A picture of the whole screen (every window as the user sees it), else of the active window.
std::string screenshot(const char* name);

}  // namespace userroad
