// ウィンドウ > 重ねて表示 as a user chooses it by keys with two XML input views and a file list
// open: the children step down and right one after the other, each large enough to work in
// and showing its content, every row it now shows filled, the one the user worked in last in
// front.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>

#include <string>

#include "apptestenvironment.h"
#include "handroad.h"
#include "platform/mfc/cmdiframewnd.h"
#include "platform/mfc/widgetpeer.h"

namespace {

using apptest::settle;
using userroad::screenshot;

class WindowCascadeRoad : public handroad::HandRoad {};

// The rows of a grid that show on the screen without the text of their first column.
int blankRowsShown(QTableWidget* grid)
{
    int blank = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        const QRect shown = grid->visualRect(grid->model()->index(row, 0));
        if (!grid->isRowHidden(row) && grid->viewport()->rect().intersects(shown) &&
            (!grid->item(row, 0) || grid->item(row, 0)->text().isEmpty()))
            ++blank;
    }
    return blank;
}

// The largest list, grid or table shown inside the child: its content.
QAbstractScrollArea* contentOf(QMdiSubWindow* sub)
{
    QAbstractScrollArea* largest = nullptr;
    for (QAbstractScrollArea* view : sub->findChildren<QAbstractScrollArea*>()) {
        if (view->isVisible() && (!largest || view->height() * view->width() > largest->height() * largest->width()))
            largest = view;
    }
    return largest;
}

TEST_F(WindowCascadeRoad, theChildrenStepDownAtAUsableSizeWithTheirContent)
{
    // Files enough that the file list holds more rows than its first size shows.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(registerFileInto(first(apptest::REPORT_FOLDER), home / "source" / ("第" + std::to_string(i) + "章.pdf")));
    clickInTree(first(apptest::INDEX_FOLDER));
    menu(Qt::Key_V, Qt::Key_X);
    clickInTree(first(apptest::REPORT_XML));
    menu(Qt::Key_V, Qt::Key_X);
    clickInTree(first(apptest::REPORT_FOLDER));
    menu(Qt::Key_V, Qt::Key_W);
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(frame);
    ASSERT_NE(mdi, nullptr);
    auto* area = qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(mdi->m_hWndMDIClient));
    ASSERT_NE(area, nullptr);
    std::string titles;
    for (QMdiSubWindow* sub : area->subWindowList())
        titles += "[" + sub->windowTitle().toStdString() + "]";
    ASSERT_EQ(area->subWindowList().size(), 3) << titles;
    QMdiSubWindow* last = area->activeSubWindow();
    ASSERT_NE(last, nullptr);

    menu(Qt::Key_W, Qt::Key_C);
    settle();
    screenshot("area-cascaded");
    const QSize room = area->viewport()->size();
    QPoint previous(-1, -1);
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        const std::string title = sub->windowTitle().toStdString();
        EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(sub->geometry())) << title;
        EXPECT_GE(sub->width(), room.width() * 2 / 3) << title;
        EXPECT_GE(sub->height(), room.height() * 2 / 3) << title;
        EXPECT_GT(sub->x(), previous.x()) << title;
        EXPECT_GT(sub->y(), previous.y()) << title;
        previous = sub->pos();
        QAbstractScrollArea* content = contentOf(sub);
        ASSERT_NE(content, nullptr) << title << " shows its content";
        EXPECT_GT(content->height(), sub->height() / 3) << title;
        EXPECT_GT(content->width(), sub->width() / 2) << title;
        // The window grew: the rows it shows now are drawn, not only once they are scrolled to.
        if (auto* grid = qobject_cast<QTableWidget*>(content)) {
            EXPECT_EQ(blankRowsShown(grid), 0) << title;
        }
    }
    EXPECT_EQ(area->activeSubWindow(), last) << "the child worked in last stays in front";
}

}  // namespace
