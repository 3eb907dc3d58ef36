/*
 * Finds a wizard page by a control it holds and works its widgets with simulated clicks and keys.
 * Window handles are turned into Qt widgets by control(), which press() uses for its button. Each
 * input helper settles before returning, so the next lookup sees the result.
 */
#include "wizardpages.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTableWidget>

#include <string>

#include "apptestenvironment.h"
#include "userhands.h"
#include "platform/mfc/widgetpeer.h"

namespace wizardpages {

using apptest::settle;
using userroad::UserHands;

HWND pageWith(HWND sheet, int control)
{
    // A hidden page holding the same id is passed over.
    for (HWND child : pelna::childWindows(sheet)) {
        if (::IsWindowVisible(child) && ::GetDlgItem(child, control))
            return child;
    }
    return nullptr;
}

QWidget* control(HWND parent, int id)
{
    // A null parent gives null, so a failed page lookup can be passed straight in.
    HWND window = parent ? ::GetDlgItem(parent, id) : nullptr;
    return window ? pelna::mfc::widgetOf(window) : nullptr;
}

HWND waitForPage(HWND sheet, int control)
{
    UserHands::waitUntil([&] { return pageWith(sheet, control) != nullptr; }, 5000);
    settle();
    // Looked up afresh after settling; null if the page never came within the wait.
    return pageWith(sheet, control);
}

void press(HWND sheet, int id)
{
    QWidget* button = control(sheet, id);
    // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for it.
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << "button " << id << " can be pressed";
    UserHands::click(button);
    settle();
}

void typeIn(QWidget* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    UserHands::click(edit);
    UserHands::type(text);
    settle();
}

void typeCell(QTableWidget* grid, const QString& element, const QString& value)
{
    ASSERT_NE(grid, nullptr);
    int row = 0;
    // Ends at rowCount() when no row matches.
    while (row < grid->rowCount() && !(grid->item(row, 0) && grid->item(row, 0)->text() == element))
        ++row;
    std::string rows;
    for (int i = 0; i < grid->rowCount(); ++i)
        rows += (grid->item(i, 0) ? grid->item(i, 0)->text().toStdString() : std::string("-")) + "|";
    ASSERT_LT(row, grid->rowCount()) << element.toStdString() << " among " << rows;
    const QModelIndex cell = grid->model()->index(row, 1);
    // Scrolled first, since visualRect() must give a point inside the viewport to click.
    grid->scrollTo(cell);
    settle();
    UserHands::click(grid->viewport(), grid->visualRect(cell).center());
    UserHands::type(value);
    UserHands::key(Qt::Key_Return);
    settle();
}

void tick(QListWidget* list, int row)
{
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, list->count());
    const QRect place = list->visualItemRect(list->item(row));
    // Eight pixels in from the left to meet the check box, not the text.
    UserHands::click(list->viewport(), QPoint(place.left() + 8, place.center().y()));
    settle();
}

int rowOf(QListWidget* list, const QString& text)
{
    for (int row = 0; list && row < list->count(); ++row) {
        if (list->item(row)->text() == text)
            return row;
    }
    return -1;
}

}  // namespace wizardpages
