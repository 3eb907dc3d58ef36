/*
 * Drives the program through real key and mouse input, with each test getting a fresh project and
 * window from SetUp. Tree clicks go from an object to its tree item, then to the item's rectangle
 * and a click at its centre, so a row has to be scrolled into view before it is measured. Failed
 * assertions in the helpers end just that helper, so callers that depend on one wrap it in
 * ASSERT_NO_FATAL_FAILURE.
 */
#include "handroad.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include "apptestenvironment.h"
#include "framework/panes/treelistctrl.h"
#include "framework/panes/treeobserver.h"
#include "framework/panes/treesubject.h"
#include "platform/mfc/widgetpeer.h"
#include "handsfinished.h"

namespace handroad {

using userroad::UserHands;

void HandRoad::SetUp()
{
    makeHome("/tmp/pelna-handroad-XXXXXX");
    ASSERT_NO_FATAL_FAILURE(startProgram());
    ASSERT_TRUE(newProject(guidelines()));
    mainWidget = pelna::mfc::widgetOf(frame->GetSafeHwnd());
    ASSERT_NE(mainWidget, nullptr);
    // The result is not asserted: if the window is still inactive after three seconds, the test
    // goes on.
    UserHands::waitUntil([&] { return mainWidget->isActiveWindow(); }, 3000);
}

void HandRoad::TearDown()
{
    ProgramTest::TearDown();
    // Closing the frame asked the application to quit, which would end the next test's modal
    // loops at once; a run of the application's own loop clears that.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

std::vector<SpecDefItem> HandRoad::guidelines() const
{
    return {{0, "DEFAULT"}, {apptest::INDEX_FOLDER, apptest::GUIDELINE_100}, {apptest::REPORT_FOLDER, apptest::GUIDELINE_100}};
}

void HandRoad::menu(Qt::Key bar, Qt::Key item)
{
    UserHands::key(bar, Qt::AltModifier);
    // The item's letter must wait for the popup, or it would go to whatever window has the
    // keyboard.
    UserHands::waitUntil([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu opens";
    UserHands::key(item);
    apptest::settle();
}

bool DragMovesSeen::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::DragMove)
        ++moves;
    // False lets the event travel on to the watched widget, so counting does not disturb the drag.
    return false;
}

bool treeRowOnScreen(veltro::TreeListCtrl* tree, HTREEITEM item, QPoint& centre, QWidget*& rows)
{
    if (!tree || !item)
        return false;
    tree->EnsureVisible(item);
    apptest::settle();
    RECT row{};
    if (!tree->GetItemRect(item, &row, TRUE))
        return false;
    QWidget* view = pelna::mfc::widgetOf(tree->GetSafeHwnd());
    auto* area = qobject_cast<QAbstractScrollArea*>(view);
    // In a scroll area the rows are painted on the viewport, so positions are mapped from there
    // and not from the outer frame.
    rows = area ? area->viewport() : view;
    if (!rows)
        return false;
    // A text rectangle from (40, 20) to (100, 36) gives (70, 28), which is then mapped to the
    // screen.
    centre = rows->mapToGlobal(QPoint((row.left + row.right) / 2, (row.top + row.bottom) / 2));
    return true;
}

void clickTreeRow(veltro::TreeObserver* observer, brisco::IPelna* object, bool twice, Qt::MouseButton button)
{
    ASSERT_NE(observer, nullptr);
    veltro::TreeListCtrl* tree = observer->getTreeCtrl();
    HTREEITEM item = static_cast<veltro::TreeSubject*>(observer->getSubject())->findData(object->getTreeMainRef());
    ASSERT_NE(item, nullptr);
    tree->EnsureVisible(item);
    RECT place{};
    ASSERT_TRUE(tree->GetItemRect(item, &place, TRUE));
    UserHands::click(tree->GetSafeHwnd(), POINT{(place.left + place.right) / 2, (place.top + place.bottom) / 2}, twice,
                     button);
    apptest::settle();
}

void HandRoad::clickInTree(brisco::IPelna* object, bool twice)
{
    clickTreeRow(treeObserver(), object, twice);
}

void HandRoad::finished()
{
    expectFinished(hands);
}

QAbstractButton* HandRoad::button(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* shown : dialog->findChildren<QAbstractButton*>()) {
        // The text is a copy, so the button keeps its mnemonic: "OK(&O)" is compared as "OK(O)"
        // and matches "OK". The first visible match wins.
        if (shown->isVisible() && shown->text().remove(QLatin1Char('&')).startsWith(text))
            return shown;
    }
    return nullptr;
}

void HandRoad::clickButton(QWidget* dialog, const QString& text)
{
    QAbstractButton* found = button(dialog, text);
    ASSERT_NE(found, nullptr) << text.toStdString();
    UserHands::click(found);
}

QString HandRoad::textOf(QWidget* box)
{
    auto* message = qobject_cast<QMessageBox*>(box);
    return message ? message->text() : QString();
}

}  // namespace handroad
