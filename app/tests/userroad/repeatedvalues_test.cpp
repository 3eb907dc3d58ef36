// The element data dialog of a repeated element as a user works it: a double click on the
// element's cell in the index's input view opens it; a click on a filled value and typing
// replaces the value; with the grid focused Enter presses OK and Escape cancels.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "apptestenvironment.h"
#include "handroad.h"
#include "serverkeys.h"
#include "xserver.h"

namespace {

using apptest::settle;
using userroad::UserHands;
using userroad::screenshot;

class RepeatedValuesRoad : public handroad::HandRoad {
protected:
    // The shown input grid with a row of that name, and that row.
    std::pair<QTableWidget*, int> inputRow(const QString& name)
    {
        for (QTableWidget* grid : mainWidget->findChildren<QTableWidget*>()) {
            for (int row = 0; grid->isVisible() && row < grid->rowCount(); ++row) {
                if (grid->item(row, 0) && grid->item(row, 0)->text() == name)
                    return {grid, row};
            }
        }
        return {nullptr, -1};
    }

    // The element's cell double-clicked: `work` runs in the dialog it opens.
    void inDialog(const QString& name, const std::function<void(QWidget*, QTableWidget*)>& work)
    {
        auto [grid, row] = inputRow(name);
        ASSERT_NE(grid, nullptr) << name.toStdString();
        const QModelIndex cell = grid->model()->index(row, 1);
        grid->scrollTo(cell);
        settle();
        hands.inModal(name + QStringLiteral("の編集"), [&](QWidget* dialog) {
            QTableWidget* values = dialog->findChild<QTableWidget*>();
            ASSERT_NE(values, nullptr);
            work(dialog, values);
        });
        UserHands::click(grid->viewport(), grid->visualRect(cell).center());
        UserHands::click(grid->viewport(), grid->visualRect(cell).center(), true);
        finished();
    }
};

TEST_F(RepeatedValuesRoad, typingOverAFilledValueReplacesItAndEnterAndEscapeActAsInAnyDialog)
{
    const QString name = QStringLiteral("業務キーワード");
    clickInTree(first(apptest::INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    ASSERT_NE(inputRow(name).first, nullptr) << "the index's input view shows";
    brisco::PelnaXmlData& index = apptest::recordOf(first(apptest::INDEX_FOLDER));

    std::vector<QString> typed;
    inDialog(name, [&](QWidget* dialog, QTableWidget* values) {
        if (values->rowCount() == 0)
            clickButton(dialog, QStringLiteral("追加"));
        ASSERT_GT(values->rowCount(), 0);
        const QPoint value = values->visualRect(values->model()->index(0, 1)).center();
        UserHands::click(values->viewport(), value);
        UserHands::type(QStringLiteral("地質調査"));
        UserHands::key(Qt::Key_Return);
        settle();
        typed.push_back(values->model()->index(0, 1).data().toString());
        // The filled value clicked again: its editor opens with the value selected.
        UserHands::click(values->viewport(), value);
        UserHands::type(QStringLiteral("河川総合開発"));
        screenshot("repeated-value-retyped");
        UserHands::key(Qt::Key_Return);
        settle();
        typed.push_back(values->model()->index(0, 1).data().toString());
        EXPECT_EQ(QApplication::focusWidget(), values) << "the grid has the keys, no editor is open";
        // Enter on the grid is OK.
        UserHands::key(Qt::Key_Return);
    });
    EXPECT_EQ(typed, (std::vector<QString>{QStringLiteral("地質調査"), QStringLiteral("河川総合開発")}));
    EXPECT_EQ(index.getData(name.toStdString()), "河川総合開発") << "Enter pressed OK";

    inDialog(name, [&](QWidget*, QTableWidget* values) {
        // The first click makes the value current, the second opens its editor.
        const QPoint value = values->visualRect(values->model()->index(0, 1)).center();
        UserHands::click(values->viewport(), value);
        UserHands::click(values->viewport(), value);
        UserHands::type(QStringLiteral("砂防"));
        UserHands::key(Qt::Key_Return);
        settle();
        screenshot("repeated-value-before-escape");
        // Escape on the grid cancels the dialog.
        UserHands::key(Qt::Key_Escape);
    });
    EXPECT_EQ(index.getData(name.toStdString()), "河川総合開発") << "Escape cancelled";
}

// Typing onto the row of a repeated element in the input view edits that value in its cell, every
// character of it, however they come: real keys the X server hands over all at once (a fast
// typist's, or those an input method sends for a word), or an input method's commit. The Enter
// that ends the typing writes the value; no dialog opens, and the view keeps the keys.
TEST_F(RepeatedValuesRoad, everyCharacterTypedOntoTheRowOfARepeatedElementGoesIntoItsCell)
{
    USERROAD_NEEDS_X_SERVER("the X server's keys reach only the window that has its focus");
    const QString name = QStringLiteral("業務キーワード");
    clickInTree(first(apptest::INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    auto [grid, row] = inputRow(name);
    ASSERT_NE(grid, nullptr) << "the index's input view shows";
    brisco::PelnaXmlData& index = apptest::recordOf(first(apptest::INDEX_FOLDER));
    const QModelIndex cell = grid->model()->index(row, 1);
    grid->scrollTo(cell);
    settle();
    userroad::ServerKeys keys;
    ASSERT_TRUE(keys.available()) << "the X server has its test extension";
    struct Case {
        const char* how;
        QString text;
    };
    const Case cases[] = {{"the server's keys", QStringLiteral("地質調査")}, {"an input method's commit", QStringLiteral("砂防計画")}};
    for (const Case& c : cases) {
        UserHands::click(grid->viewport(), grid->visualRect(cell).center());
        settle();
        if (std::string(c.how) == "the server's keys")
            ASSERT_TRUE(keys.type(c.text)) << c.how;
        else
            userroad::commitAsInputMethod(c.text);
        const auto editing = [] {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor ? editor->text() : QString();
        };
        UserHands::waitUntil([&] { return editing() == c.text; }, 5000);
        EXPECT_EQ(editing(), c.text) << c.how;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.how << ": no dialog opens";
        screenshot(std::string("repeated-value-typed-in-view-" + std::string(&c - cases == 0 ? "keys" : "commit")).c_str());
        UserHands::key(Qt::Key_Return);
        settle();
        EXPECT_EQ(index.getData(name.toStdString()), c.text.toStdString()) << c.how;
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == grid || grid->isAncestorOf(focus)))
            << c.how << ": the view has the keys again, not " << (focus ? focus->metaObject()->className() : "nothing");
    }
    finished();
}

}  // namespace
