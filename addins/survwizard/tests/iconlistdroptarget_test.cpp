// The result list while files are dragged over it: the item under the pointer shows highlighted,
// the highlight follows the pointer and goes when the drag leaves, and the drop reaches the
// callback with the highlighted item.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QTreeWidget>
#include <QUrl>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/window.h"

namespace {

using SurveyOp01::CFileDropIconList;

// Builds a real frame with a subclassed report list of two rows, then sends synthetic Qt drag
// events straight to the viewport of the tree widget behind that list. The outcome is checked from
// two sides, the item states read through the list and the pixels of a grabbed picture. Within a
// test an enter comes first, then moves, then a leave or a drop, and all of them carry the same
// mime data naming one temporary file. The drop callback only records what it is given, so a test
// can also check that nothing arrived.
class DropHighlight : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(nullptr, "成果"));
        frame.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOZORDER);
        frame.ShowWindow(SW_SHOW);
        HWND window = ::CreateWindowEx(0, WC_LISTVIEW, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SINGLESEL, 5, 5,
                                       250, 150, frame.m_hWnd, reinterpret_cast<HMENU>(1022), nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(list.SubclassWindow(window));
        list.InsertColumn(0, "成果", LVCFMT_LEFT, 200);
        list.InsertItem(0, "基準点成果表");
        list.InsertItem(1, "観測手簿");
        CFileDropIconList::FileDropSetting setting;
        setting.flags = CFileDropIconList::ACCEPT_FILES | CFileDropIconList::DROP_CALLBACK;
        setting.callback = [this](CFileDropIconList*, const std::string& path, int kind, int index) {
            dropped.push_back({path, kind, index});
            return false;
        };
        ASSERT_TRUE(list.setDropSetting(setting));
        file = std::filesystem::temp_directory_path() / "pelna-drop-成果.csv";
        // The unnamed stream is destroyed at the end of the statement, so the file is closed and
        // complete before a drag starts.
        std::ofstream(file) << "1,2\n";
        // The URL is made from file.string() because the drop test compares the callback's path
        // with that same string.
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file.string()))});
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The child goes before its frame: destroying a parent window takes its children along,
        // and the list would be left with a dead handle.
        list.DestroyWindow();
        frame.DestroyWindow();
        std::filesystem::remove(file);
        QApplication::processEvents();
    }

    QWidget* viewport()
    {
        return qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(list.GetSafeHwnd()))->viewport();
    }
    QPoint onItem(int index)
    {
        auto* view = qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(list.GetSafeHwnd()));
        // The rectangle is in viewport coordinates, the same the drag events carry, so the point
        // needs no mapping.
        return view->visualItemRect(view->topLevelItem(index)).center();
    }
    void enter(QPoint at)
    {
        QDragEnterEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so the event can live on the stack and the list's
        // state can be checked right after.
        QApplication::sendEvent(viewport(), &event);
    }
    void move(QPoint at)
    {
        QDragMoveEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }
    std::vector<bool> lit()
    {
        std::vector<bool> states;
        for (int i = 0; i < list.GetItemCount(); ++i)
            states.push_back(list.GetItemState(i, LVIS_DROPHILITED) == LVIS_DROPHILITED);
        return states;
    }
    // Whether the row shows in the highlight colour.
    bool shownLit(int index, const char* name)
    {
        QApplication::processEvents();
        const QImage image = viewport()->grab().toImage();
        image.save(QStringLiteral(PELNA_TEST_BINARY_DIR "/") + QString::fromLatin1(name));
        const QColor highlight = viewport()->palette().color(QPalette::Active, QPalette::Highlight);
        // The column is 200 pixels wide, so the centre lies near x = 100 and the probe near 180:
        // still in the column, but right of the short name, on the row's background.
        const QPoint at = onItem(index) + QPoint(80, 0);
        const QColor shown(image.pixel(at));
        // Each channel may differ by up to 39, which leaves room for the style's shading of the
        // highlight.
        return std::abs(shown.red() - highlight.red()) < 40 && std::abs(shown.green() - highlight.green()) < 40 &&
               std::abs(shown.blue() - highlight.blue()) < 40;
    }

    struct Drop {
        std::string path;
        int kind;
        int index;
        bool operator==(const Drop&) const = default;
    };

    CFrameWnd frame;
    CFileDropIconList list;
    std::filesystem::path file;
    QMimeData data;
    std::vector<Drop> dropped;
};

TEST_F(DropHighlight, theItemUnderTheDragIsHighlightedAndTheHighlightFollowsThePointer)
{
    enter(onItem(1));
    EXPECT_TRUE(list.isDragging());
    move(onItem(1));
    EXPECT_EQ(lit(), (std::vector<bool>{false, true}));
    EXPECT_TRUE(shownLit(1, "drophighlight-second.png"));
    EXPECT_FALSE(shownLit(0, "drophighlight-second.png"));
    move(onItem(0));
    EXPECT_EQ(lit(), (std::vector<bool>{true, false})) << "the earlier item gets its state back";
    EXPECT_TRUE(shownLit(0, "drophighlight-first.png"));
    // Two rows fill just the top of the 150-pixel list, so y = 140 lies below both.
    move(QPoint(100, 140));
    EXPECT_EQ(lit(), (std::vector<bool>{false, false})) << "over no item nothing is highlighted";
    // The highlight is put back first; after the move over no item the checks below would pass
    // even if leaving cleared nothing.
    move(onItem(1));
    QDragLeaveEvent leave;
    QApplication::sendEvent(viewport(), &leave);
    EXPECT_FALSE(list.isDragging());
    EXPECT_EQ(lit(), (std::vector<bool>{false, false})) << "leaving takes the highlight away";
    EXPECT_FALSE(shownLit(1, "drophighlight-left.png"));
    EXPECT_TRUE(dropped.empty());
}

TEST_F(DropHighlight, theDropReachesTheCallbackWithTheHighlightedItemWhichBecomesSelected)
{
    enter(onItem(1));
    move(onItem(1));
    QDropEvent drop(onItem(1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &drop);
    QApplication::processEvents();
    EXPECT_FALSE(list.isDragging());
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0], (Drop{file.string(), CFileDropIconList::KIND_FILE, 1}));
    // The mask asks for three bits and two are expected, so this also proves that the drop
    // highlight is gone.
    EXPECT_EQ(list.GetItemState(1, LVIS_SELECTED | LVIS_FOCUSED | LVIS_DROPHILITED),
              static_cast<UINT>(LVIS_SELECTED | LVIS_FOCUSED));
}

}  // namespace
