// The kind of a survey document is picked in the DOC folder's file list: the kind cell drops down
// the class master's document kinds of the project's edition (1.00, 1.10, 2.00, HNB), a pick by the
// keyboard and the mouse goes into the document's record, and undo takes it back.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QTableWidget>

#include <ostream>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "programfixture.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/filelistwnd.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/widgetpeer.h"

namespace {

using brisco::IPelna;
using namespace apptest;

using apptest::SURVEY_FOLDER;
using apptest::DOC_FOLDER;
using apptest::DOCUMENT_FILE;
using apptest::FILE_LIST;
using apptest::UNDO;
const char* const KIND = "ドキュメント種類";
const std::vector<std::string> DOCUMENT_KINDS = {"実施報告書", "協議書", "特記仕様書", "精度管理表",
                                                 "その他資料"};

struct Edition {
    const char* guideline;
    const char* name;
};

void PrintTo(const Edition& edition, std::ostream* out) { *out << "SURVEY " << edition.name; }

class SurveyDocumentKinds : public ProgramTest, public ::testing::WithParamInterface<Edition> {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelnasurveydoc-XXXXXX");
        startProgram();
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2004_6"}, {SURVEY_FOLDER, GetParam().guideline}}));
        ASSERT_NE(first(DOC_FOLDER), nullptr);
        ASSERT_TRUE(registerFileInto(first(DOC_FOLDER), home / "source" / "report.pdf"));
        document = first(DOCUMENT_FILE);
        ASSERT_NE(document, nullptr);
    }

    // The DOC folder's file list opened from the tree, as the menu does.
    CGrid* openFileList()
    {
        selectInTree(first(DOC_FOLDER));
        menuCommand(FILE_LIST);
        listFrame = windows()->getWnd(4, first(DOC_FOLDER)->getID());
        if (!listFrame)
            return nullptr;
        auto* pane = dynamic_cast<veltro::FileListWnd*>(listFrame->GetDlgItem(AFX_IDW_PANE_FIRST));
        return pane ? &pane->getGrid() : nullptr;
    }

    static long columnTitled(CGrid& grid, const std::string& title)
    {
        for (long col = 0; col < grid.GetCols(); ++col) {
            if (grid.GetTextMatrix(0, col) == title)
                return col;
        }
        return -1;
    }

    static QTableWidget* tableOf(CGrid& grid) { return static_cast<QTableWidget*>(pelna::mfc::widgetOf(grid.m_hWnd)); }


    static void key(QWidget* widget, int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, code, modifiers);
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, code, modifiers);
        QCoreApplication::sendEvent(widget, &release);
        settle();
    }

    // The file list's frame with the open drop-down drawn over it where it stands.
    void picture(QComboBox* box, const std::string& name)
    {
        QWidget* frameWidget = pelna::mfc::widgetOf(listFrame->GetSafeHwnd());
        QImage image = frameWidget->grab().toImage();
        QWidget* popup = box->view()->window();
        QPainter painter(&image);
        painter.drawImage(popup->mapToGlobal(QPoint(0, 0)) - frameWidget->mapToGlobal(QPoint(0, 0)),
                          popup->grab().toImage());
        painter.end();
        image.save(QString::fromStdString(std::string(PELNA_TEST_BINARY_DIR) + "/" + name));
    }

    std::string kind() { return recordOf(document).getData(KIND); }

    IPelna* document = nullptr;
    CWnd* listFrame = nullptr;
};

TEST_P(SurveyDocumentKinds, theKindCellDropsDownTheClassMastersKindsAndAPickGoesIntoTheRecord)
{
    CGrid* grid = openFileList();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->GetRows(), 2) << "the titles and the one document";
    const long col = columnTitled(*grid, KIND);
    ASSERT_GT(col, 0);
    EXPECT_EQ(grid->GetColData(col), GridValue(static_cast<long>(veltro::FileListWnd::LIST)));

    // A click on the cell gives it the class master's document kinds as its list.
    clickRow(*grid, 1, col);
    std::string expected;
    for (const std::string& name : DOCUMENT_KINDS)
        expected += "#" + name + ";" + name + "|";
    EXPECT_EQ(grid->GetComboList(), expected);

    // A second click edits the cell; Alt+Down opens the list.
    clickRow(*grid, 1, col);
    auto* box = tableOf(*grid)->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    key(box, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(box->view()->isVisible());
    std::vector<std::string> offered;
    for (int i = 0; i < box->count(); ++i)
        offered.push_back(box->itemText(i).toStdString());
    EXPECT_EQ(offered, DOCUMENT_KINDS);
    picture(box, std::string("survey-doc-kinds-") + GetParam().name + ".png");

    // Home, down to the third kind and Enter.
    QListView* view = qobject_cast<QListView*>(box->view());
    ASSERT_NE(view, nullptr);
    view->setFocus();
    for (int code : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down})
        key(view, code);
    ASSERT_EQ(view->currentIndex().row(), 2);
    key(view, Qt::Key_Return);
    EXPECT_EQ(kind(), "特記仕様書");
    EXPECT_EQ(grid->GetTextMatrix(1, col), "特記仕様書");

    // Once more by the mouse: the list opened by a click on its cell, the first kind clicked.
    clickRow(*grid, 1, col);
    box = tableOf(*grid)->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    box->showPopup();
    settle();
    view = qobject_cast<QListView*>(box->view());
    ASSERT_TRUE(view->isVisible());
    const QPoint point = view->visualRect(view->model()->index(0, 0)).center();
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons buttons =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        QMouseEvent event(type, point, view->viewport()->mapToGlobal(point),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &event);
        settle();
    }
    EXPECT_EQ(kind(), "実施報告書");

    menuCommand(UNDO);
    EXPECT_EQ(kind(), "特記仕様書");
    menuCommand(UNDO);
    EXPECT_EQ(kind(), "");
}

INSTANTIATE_TEST_SUITE_P(Editions, SurveyDocumentKinds,
                         ::testing::Values(Edition{"DEF_2004_6", "200"}, Edition{"DEF_2002_7", "100"},
                                           Edition{"DEF_2003_3", "110"}, Edition{"DEF_2005_4", "HNB"}),
                         [](const auto& info) { return std::string("SURVEY_") + info.param.name; });

}  // namespace
