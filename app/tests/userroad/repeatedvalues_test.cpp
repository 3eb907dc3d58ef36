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

// Typing into the row of a repeated element in the input view goes on in its dialog: the one
// Enter that ends the typing writes the value and closes the dialog, so that what is typed next
// goes to the view again.
TEST_F(RepeatedValuesRoad, typingIntoTheRowOfARepeatedElementEndsWithOneEnter)
{
    const QString name = QStringLiteral("業務キーワード");
    clickInTree(first(apptest::INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    auto [grid, row] = inputRow(name);
    ASSERT_NE(grid, nullptr) << "the index's input view shows";
    brisco::PelnaXmlData& index = apptest::recordOf(first(apptest::INDEX_FOLDER));
    const QModelIndex cell = grid->model()->index(row, 1);
    grid->scrollTo(cell);
    settle();
    UserHands::click(grid->viewport(), grid->visualRect(cell).center());
    settle();
    bool open = false;
    hands.inModal(name + QStringLiteral("の編集"), [&](QWidget*) {
        UserHands::type(QStringLiteral("防"));
        screenshot("repeated-value-typed-in-view");
        UserHands::key(Qt::Key_Return);
        settle();
        open = QApplication::activeModalWidget() != nullptr;
    });
    UserHands::type(QStringLiteral("砂"));
    finished();
    EXPECT_FALSE(open) << "one Enter closes the dialog";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(index.getData(name.toStdString()), "砂防") << "the typed value is written";
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && (focus == grid || grid->isAncestorOf(focus)))
        << "the view has the keys again, not " << (focus ? focus->metaObject()->className() : "nothing");
}

}  // namespace
