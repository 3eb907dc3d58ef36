#include "userhands.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

namespace userroad {

void UserHands::inModal(const QString& title, Act act)
{
    m_steps.push_back({title, std::move(act)});
    if (!m_polling) {
        m_polling = true;
        QTimer::singleShot(20, &m_life, [this] { poll(); });
    }
}

std::string UserHands::pending() const
{
    std::string titles;
    for (const Step& step : m_steps)
        titles += "[" + step.title.toStdString() + "]";
    return titles;
}

ShowOrder::ShowOrder()
{
    qApp->installEventFilter(this);
}

ShowOrder::~ShowOrder()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ShowOrder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            std::erase(m_shown, widget);
            m_shown.emplace_back(widget);
        }
    }
    return false;
}

QWidget* ShowOrder::front() const
{
    for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it) {
        if (*it && (*it)->isVisible())
            return *it;
    }
    return nullptr;
}

bool ShowOrder::isOpen(const QString& title, const QWidget* except) const
{
    return std::any_of(m_shown.begin(), m_shown.end(), [&](const QPointer<QWidget>& window) {
        return window && window != except && window->isVisible() && window->windowTitle().contains(title);
    });
}

std::vector<QPointer<QWidget>> ShowOrder::open() const
{
    std::vector<QPointer<QWidget>> windows;
    for (const QPointer<QWidget>& window : m_shown) {
        if (window && window->isVisible())
            windows.push_back(window);
    }
    return windows;
}

// A fresh timer each round, so that polling goes on inside the modal loop an act opens.
void UserHands::poll()
{
    QTimer::singleShot(20, &m_life, [this] { poll(); });
    QWidget* modal = m_order.front();
    // A window whose step is still at work (a progress waited out) is neither a new step's
    // window nor unexpected: the person is busy with it.
    if (modal && acting(modal)) {
        m_waiting = nullptr;
        return;
    }
    // A window that was open before the innermost step began waits until that step is done: its
    // own step would run inside the other's and hold it up.
    if (modal && !m_acting.empty() &&
        std::find(m_acting.back().below.begin(), m_acting.back().below.end(), modal) != m_acting.back().below.end()) {
        m_waiting = nullptr;
        return;
    }
    const auto names = [&](const Step& step) { return modal && modal->windowTitle().contains(step.title); };
    // A question may open over a progress before the hands ever saw the progress in front; a
    // person answers what is in front, then goes on with the window below.
    if (m_steps.size() > 1 && !names(m_steps[0]) && names(m_steps[1]) && m_order.isOpen(m_steps[0].title, modal)) {
        note(QStringLiteral("[%1] opened over [%2]").arg(m_steps[1].title, m_steps[0].title));
        std::swap(m_steps[0], m_steps[1]);
    }
    const bool expected = !m_steps.empty() && names(m_steps.front());
    // With no window manager nothing gives a new window the focus when the X server is slow to
    // follow Qt's request; a person would click it, so it is asked again.
    if (expected && !modal->isActiveWindow())
        modal->activateWindow();
    if (!expected || !modal->isActiveWindow()) {
        unexpected(modal);
        return;
    }
    m_waiting = nullptr;
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    note(QStringLiteral("step [%1] in \"%2\"").arg(step.title, modal->windowTitle()));
    m_acting.push_back({modal, m_order.open()});
    // Let the window finish opening (on the screen, active, its focus set) as a person waits to
    // see it: by what the window tells, not by a time, which a busy machine outlasts.
    (void)QTest::qWaitForWindowExposed(modal);
    waitUntil([modal] { return modal->isActiveWindow(); }, 10000);
    QCoreApplication::processEvents();
    step.act(modal);
    m_acting.pop_back();
    note(QStringLiteral("step [%1] done").arg(step.title));
}

bool UserHands::acting(const QWidget* window) const
{
    return std::any_of(m_acting.begin(), m_acting.end(), [&](const Acting& step) { return step.window == window; });
}

std::string UserHands::history() const
{
    return m_history;
}

void UserHands::note(const QString& what)
{
    static const auto start = std::chrono::steady_clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    m_history += std::to_string(ms.count()) + " ms: " + what.toStdString() + "\n";
}

// A window that no step expects, or one that never takes the focus, is a fault of the road: it
// is pictured and closed, so that the test fails instead of waiting for ever.
void UserHands::unexpected(QWidget* modal)
{
    // A progress that moves is work going on, which a person waits out however long a busy
    // machine makes it; the time counts from its last move.
    std::vector<int> progress;
    if (modal) {
        for (const QProgressBar* bar : modal->findChildren<QProgressBar*>())
            progress.push_back(bar->value());
    }
    if (modal != m_waiting || progress != m_progress) {
        m_waiting = modal;
        m_progress = std::move(progress);
        m_since = std::chrono::steady_clock::now();
        return;
    }
    if (!modal || modal == m_closing || std::chrono::steady_clock::now() - m_since < std::chrono::seconds(20))
        return;
    // Closing may open another window (a question whether to stop); that one is closed in turn.
    m_closing = modal;
    m_stuck.push_back(modal->windowTitle().toStdString() + (modal->isActiveWindow() ? "" : " (without the focus)"));
    note(QStringLiteral("closed \"%1\" unanswered, waiting for %2").arg(modal->windowTitle(), QString::fromStdString(pending())));
    screenshot(("stuck-" + std::to_string(m_stuck.size())).c_str());
    // A message box without a cancel button ignores a close.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
    m_waiting = nullptr;
    m_closing = nullptr;
}

QWidget* UserHands::focused()
{
    // An open menu takes the keys while it is open; in a popup that holds a widget with the focus
    // (a drop-down list's view) that widget takes them, as the window system hands them.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        QWidget* inside = popup->focusWidget();
        return inside && popup->isAncestorOf(inside) ? inside : popup;
    }
    // A person waits until the window that just opened has the keys: on a busy machine the
    // focus may still sit in the window below it for a while.
    if (QPointer<QWidget> modal = QApplication::activeModalWidget()) {
        waitUntil(
            [&] {
                QWidget* focus = QApplication::focusWidget();
                return !modal || (focus && focus->window() == modal->window());
            },
            3000);
    }
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void UserHands::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = focused();
    if (!target)
        return;
    QTest::keyClick(target, key, modifiers);
    QTest::qWait(30);
}

void UserHands::type(const QString& text)
{
    for (QChar c : text) {
        QWidget* target = focused();
        if (!target)
            return;
        QTest::sendKeyEvent(QTest::KeyAction::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    QTest::qWait(30);
}

void UserHands::click(HWND window, POINT client, bool twice, Qt::MouseButton button)
{
    POINT screen = client;
    ::ClientToScreen(window, &screen);
    const QPoint global(screen.x, screen.y);
    QWidget* under = QApplication::widgetAt(global);
    if (!under)
        under = pelna::mfc::widgetOf(window);
    if (!under)
        return;
    const QPoint local = under->mapFromGlobal(global);
    if (twice)
        QTest::mouseDClick(under, button, Qt::NoModifier, local);
    else
        QTest::mouseClick(under, button, Qt::NoModifier, local);
    QTest::qWait(30);
}

void UserHands::click(QWidget* widget, QPoint local, bool twice)
{
    if (!widget)
        return;
    if (local == QPoint(-1, -1))
        local = widget->rect().center();
    // A click gives its window the keys, as a window manager does; without one a window that a
    // closed message box left without the focus would never get them back.
    if (QWidget* window = widget->window(); window && window->windowType() != Qt::Popup && !window->isActiveWindow()) {
        window->activateWindow();
        waitUntil([window] { return window->isActiveWindow(); }, 3000);
    }
    if (twice)
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, local);
    else
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, local);
    QTest::qWait(30);
}

void UserHands::rightClick(QWidget* widget, QPoint local)
{
    QWidget* top = widget ? widget->window() : nullptr;
    QWindow* window = top ? top->windowHandle() : nullptr;
    if (!window)
        return;
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, widget->mapTo(top, local));
    QTest::qWait(30);
}

void UserHands::moveTo(QWidget* widget, QPoint local)
{
    QWidget* top = widget ? widget->window() : nullptr;
    QWindow* window = top ? top->windowHandle() : nullptr;
    if (!window)
        return;
    QTest::mouseMove(window, widget->mapTo(top, local));
    QTest::qWait(30);
}

bool UserHands::waitUntil(const std::function<bool()>& ready, int milliseconds)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (!ready() && std::chrono::steady_clock::now() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        pelna::pumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ready();
}

std::string screenshot(const char* name)
{
    const std::string path = std::string(PELNA_TEST_BINARY_DIR) + "/userroad-" + name + ".png";
    QTest::qWait(150);
    QPixmap picture;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            picture = screen->grabWindow(0);
    }
    if (picture.isNull()) {
        QWidget* window = QApplication::activeModalWidget();
        if (!window)
            window = QApplication::activeWindow();
        if (window)
            picture = window->grab();
    }
    picture.save(QString::fromStdString(path));
    return path;
}

}  // namespace userroad
