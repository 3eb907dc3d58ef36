#pragma once
// A program started for a road of a few steps on one window: a project of the given guidelines
// made at the start, then only keys and clicks, as a user gives them.

#include <QObject>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <vector>

#include "programfixture.h"
#include "userhands.h"

class QAbstractButton;
struct HTREEITEM__;
using HTREEITEM = HTREEITEM__*;

namespace veltro {
class TreeListCtrl;
class TreeObserver;
}

namespace handroad {

// Counts the drag positions a widget is told of.
class DragMovesSeen : public QObject {
public:
    int moves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override;
};

// Where a row of the folder tree stands on the screen, scrolled into view: the centre of the
// item's text, and the widget its rows are drawn on; false when the tree cannot say.
bool treeRowOnScreen(veltro::TreeListCtrl* tree, HTREEITEM item, QPoint& centre, QWidget*& rows);

// The folder tree's row of the object clicked with the mouse (twice: a double click).
void clickTreeRow(veltro::TreeObserver* observer, brisco::IPelna* object, bool twice = false,
                  Qt::MouseButton button = Qt::LeftButton);

class HandRoad : public apptest::ProgramTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A menu of the menu bar by Alt and its letter, then one of its items by its letter.
    void menu(Qt::Key bar, Qt::Key item);
    // A row of the folder tree clicked with the mouse.
    void clickInTree(brisco::IPelna* object, bool twice = false);
    // Waits until every step has run and no modal window is left.
    void finished();

    // The guidelines of the project SetUp makes: INDEX 1.00 and REPORT 1.00 unless a fixture says.
    virtual std::vector<SpecDefItem> guidelines() const;

    // The shown button whose text, without its mnemonic, starts with `text`.
    static QAbstractButton* button(QWidget* dialog, const QString& text);
    static void clickButton(QWidget* dialog, const QString& text);
    // The text a message box shows.
    static QString textOf(QWidget* box);

    QWidget* mainWidget = nullptr;
    userroad::UserHands hands;
};

}  // namespace handroad
