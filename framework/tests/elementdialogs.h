#pragma once
// What the tests of the element data and repetition dialogs share: a main
// window answer to the input-rule query for chosen elements, and real mouse
// and key events on the dialogs' widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "registrationfixture.h"

namespace regtest {

// One element's input rule: its form and its choices as (value, display text).
struct InputRule {
    int form = 0;
    std::vector<std::pair<std::string, std::string>> choices;
};

// Answers 32788 for the elements it knows; every other request goes on.
class InputRuleAnswer : public veltro::Controller {
public:
    explicit InputRuleAnswer(std::map<std::string, InputRule>* rules) : Controller(PRODUCT), m_rules(rules) {}

    int OnCommand(unsigned id, void* extra) override
    {
        if (id != 32788 || !extra)
            return 0;
        auto* bag = static_cast<veltro::CommandParameter*>(extra);
        const std::string* name = veltro::getFirstParameter<std::string>(bag, "ElementName");
        auto rule = name ? m_rules->find(*name) : m_rules->end();
        if (rule == m_rules->end())
            return 0;
        bag->setParameter("InputRuleForm", new int(rule->second.form), nullptr);
        for (const auto& [value, text] : rule->second.choices) {
            bag->setParameter("InputRule", new std::string(value), nullptr);
            bag->setParameter("InputRuleDisp", new std::string(text), nullptr);
        }
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }

private:
    std::map<std::string, InputRule>* m_rules;
};

inline void settleEvents()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        pelna::pumpMessages();
    }
}

inline void mouseOn(QWidget* target, QEvent::Type type, QPoint point, bool twice = false)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent event(twice ? QEvent::MouseButtonDblClick : type, point, target->mapToGlobal(point), Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
    settleEvents();
}

// A click on a dialog's button, as the mouse gives it.
inline void clickButton(CWnd& dialog, int id)
{
    QWidget* button = pelna::mfc::widgetOf(dialog.GetDlgItem(id)->GetSafeHwnd());
    const QPoint centre = button->rect().center();
    mouseOn(button, QEvent::MouseButtonPress, centre);
    mouseOn(button, QEvent::MouseButtonRelease, centre);
}

// Text typed into a dialog's edit: ASCII by keys, anything else committed as
// an input method does.
inline void typeText(CWnd& dialog, int id, const std::string& text)
{
    QWidget* edit = pelna::mfc::widgetOf(dialog.GetDlgItem(id)->GetSafeHwnd());
    edit->setFocus();
    for (const QChar c : QString::fromStdString(text)) {
        if (c.unicode() < 0x80) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(edit, &press);
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString(c));
            QCoreApplication::sendEvent(edit, &commit);
        }
    }
    settleEvents();
}

inline QTableWidget* tableOf(CGrid& grid)
{
    return static_cast<QTableWidget*>(pelna::mfc::widgetOf(grid.GetSafeHwnd()));
}

// A click (or a double click) on a cell of a grid with one fixed row.
inline void clickCell(CGrid& grid, long row, long col, bool twice = false)
{
    QTableWidget* table = tableOf(grid);
    const QRect cell =
        table->visualRect(table->model()->index(static_cast<int>(row - grid.GetFixedRows()), static_cast<int>(col)));
    mouseOn(table->viewport(), QEvent::MouseButtonPress, cell.center());
    mouseOn(table->viewport(), QEvent::MouseButtonRelease, cell.center());
    if (twice) {
        mouseOn(table->viewport(), QEvent::MouseButtonPress, cell.center(), true);
        mouseOn(table->viewport(), QEvent::MouseButtonRelease, cell.center());
    }
}

inline void pressKey(QWidget* target, Qt::Key code, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
    settleEvents();
}

// Types a value into the grid's cell as the keyboard does: a key opens the editor, Enter ends it.
inline void typeInto(CGrid& grid, long row, long col, const std::string& text)
{
    grid.Select(row, col);
    settleEvents();
    QTableWidget* table = tableOf(grid);
    table->setFocus();
    pressKey(table, Qt::Key_X, "x");
    if (!grid.GetEditWindow()) {
        ADD_FAILURE() << "no editor opened on row " << row;
        return;
    }
    grid.SetEditText(text);
    // The editor, also while another window is the active one.
    QWidget* editor = QApplication::focusWidget();
    if (!editor || !table->isAncestorOf(editor))
        editor = table->findChild<QLineEdit*>();
    pressKey(editor ? editor : table, Qt::Key_Return);
}

// How a user's text reaches the program while it is busy with the first key: every key queued
// to the window at once, each going to whatever has the focus when its turn comes (a fast typist,
// or an input method that sends its text as keys), or the whole text committed at once by an
// input method to the widget with the focus.
enum class Typing { queuedKeys, inputMethodCommit };

inline const char* typingName(Typing how)
{
    return how == Typing::queuedKeys ? "keys queued at once" : "an input method's commit";
}

// Text typed onto the focused widget of `within`'s window, as the keyboard delivers it.
inline void typeAsUser(QWidget* within, const QString& text, Typing how)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != within->window())
        focused = within;
    if (how == Typing::queuedKeys) {
        QWindow* window = within->window()->windowHandle();
        for (const QChar c : text) {
            QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c)));
            QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c)));
        }
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(focused, &commit);
    }
    settleEvents();
}

// A window saved as a PNG into PELNA_SHOT_DIR, when it is set.
inline void shotOf(CWnd& window, const char* name)
{
    const char* dir = std::getenv("PELNA_SHOT_DIR");
    if (QWidget* widget = pelna::mfc::widgetOf(window.GetSafeHwnd()); dir && widget)
        widget->grab().toImage().save(QString::fromUtf8(dir) + "/" + name);
}

}  // namespace regtest
