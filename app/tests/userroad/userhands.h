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

// The modal windows in the order they were shown: the last one shown is the one in front, whose
// modal loop runs innermost and must end before any window below it can.
class ShowOrder : public QObject {
public:
    ShowOrder();
    ~ShowOrder() override;
    QWidget* front() const;
    bool isOpen(const QString& title, const QWidget* except) const;
    std::vector<QPointer<QWidget>> open() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWidget>> m_shown;
};

class UserHands {
public:
    using Act = std::function<void(QWidget*)>;

    // Once a modal window whose title holds `title` is in front and active, `act` runs in it.
    // Steps run in the order they were given, but for a window that opened over the one the front
    // step waits for before the hands saw that one: it is answered first.
    void inModal(const QString& title, Act act);
    // True when every step given has run.
    bool done() const { return m_steps.empty(); }
    std::string pending() const;
    // The modal windows that no step expected (or that never took the focus), closed unanswered.
    const std::vector<std::string>& stuck() const { return m_stuck; }
    // What the hands did, in order, with the time of each: which step ran in which window, what
    // was closed unanswered (for a failure's message).
    std::string history() const;

    // A key with modifiers, to the focused widget of the active window.
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(const QString& text);
    // A click (or double click) at a point of a window's client area, to whatever lies there.
    static void click(HWND window, POINT client, bool twice = false, Qt::MouseButton button = Qt::LeftButton);
    static void click(QWidget* widget, QPoint local = QPoint(-1, -1), bool twice = false);
    // A right click through the window system, which follows it with the context-menu request
    // a widget of its own gets from no directly sent click.
    static void rightClick(QWidget* widget, QPoint local);
    // The pointer moved to a point of the widget through its window, as the window system moves
    // it: the widgets it leaves and enters are told so.
    static void moveTo(QWidget* widget, QPoint local);
    // Runs the event loop until `ready` holds or the time is up; answers `ready()`.
    static bool waitUntil(const std::function<bool()>& ready, int milliseconds = 30000);
    static QWidget* focused();

private:
    struct Step {
        QString title;
        Act act;
    };
    void poll();
    bool acting(const QWidget* window) const;
    ShowOrder m_order;
    void unexpected(QWidget* modal);
    bool m_polling = false;
    QPointer<QWidget> m_closing;
    // The windows whose steps are at work, innermost last, each with the windows that were
    // already open when its step began: those lie below it and wait until its step is done.
    struct Acting {
        QPointer<QWidget> window;
        std::vector<QPointer<QWidget>> below;
    };
    std::vector<Acting> m_acting;
    QObject m_life;
    QPointer<QWidget> m_waiting;
    std::chrono::steady_clock::time_point m_since;
    std::vector<int> m_progress;
    std::vector<std::string> m_stuck;
    std::string m_history;
    void note(const QString& what);
    std::deque<Step> m_steps;
};

// A picture of the whole screen (every window as the user sees it), else of the active window.
std::string screenshot(const char* name);

}  // namespace userroad
