// Files dragged with the mouse out of the browser's list onto its tree and dropped from outside
// into the list: Ctrl copies, a plain drag moves, the thumbnail cache follows the moves, and a
// folder never goes into itself.

#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <memory>

#include "browserenvironment.h"
#include "cad/browser/filedrag.h"
#include "cad/browser/gtcoreframe.h"
#include "cad/browser/gtcoreids.h"
#include "cad/browser/gtimagelist.h"
#include "cad/browser/orvikdoc.h"
#include "cad/browser/orviklistview.h"
#include "cad/browser/orviktreeview.h"
#include "platform/mfc/widgetpeer.h"

namespace fs = std::filesystem;
using namespace browsertest;

namespace {

// Drags `data` over `widget` to `at` and drops it there; the effect the drop had.
DROPEFFECT dragOnto(QWidget* widget, const QMimeData* data, QPoint at, Qt::KeyboardModifiers keys,
                    const std::function<void()>& whileOver = {}) {
  // The events go out in the order Qt sends them in a real drag: enter, move, then drop or leave.
  // A refused enter ends the drag at once, so the widget sees neither a move nor a leave after it.
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
  QDragEnterEvent enter(at, offered, data, Qt::LeftButton, keys);
  QCoreApplication::sendEvent(widget, &enter);
  if (!enter.isAccepted()) return DROPEFFECT_NONE;
  QDragMoveEvent move(at, offered, data, Qt::LeftButton, keys);
  QCoreApplication::sendEvent(widget, &move);
  // This runs between the move and the drop, the one moment when the highlight under the pointer
  // can be read.
  if (whileOver) whileOver();
  // A refusal at this spot is followed by a leave instead of a drop, so that the widget can clear
  // what it set up on enter and move, such as a highlight.
  if (!move.isAccepted() || move.dropAction() == Qt::IgnoreAction) {
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(widget, &leave);
    return DROPEFFECT_NONE;
  }
  QDropEvent drop(QPointF(at), offered, data, Qt::LeftButton, keys);
  QCoreApplication::sendEvent(widget, &drop);
  if (!drop.isAccepted()) return DROPEFFECT_NONE;
  // The effect comes from the action the widget chose on the move. Whatever is neither ignored nor
  // a move counts as a copy here.
  return move.dropAction() == Qt::MoveAction ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}

// The caller owns the result. dragOnto takes a bare pointer, so the data has to live until that
// call returns, and one set can serve several drops.
std::unique_ptr<QMimeData> filesData(const std::vector<std::string>& paths) {
  auto data = std::make_unique<QMimeData>();
  QList<QUrl> urls;
  for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
  data->setUrls(urls);
  return data;
}

// The fixture stands in for the desktop's drag loop. A test first installs a loop function with
// dropOnTree or SetFileDragLoop, then plays the mouse. The code under test calls the function in
// the middle of that mouse movement, and it performs the drop and records what was dragged.
class BrowserDrag : public BrowserFrameTest {
 protected:
  void SetUp() override {
    BrowserFrameTest::SetUp();
    write("site/plan.dxf", planDxf());
    write("site/second.dxf", planDxf());
    write("site/old/keep.dxf", planDxf());
    write("site/new/readme.txt", "x");
    write("outside/far.dxf", planDxf());
  }
  void TearDown() override {
    // The installed function holds a pointer to this fixture, so it is taken out before the
    // fixture goes.
    SetFileDragLoop({});
    BrowserFrameTest::TearDown();
  }
  void open(int view) {
    openFrame(root / "site", view);
    CBrowserTreeCtrl& control = tree->GetTreeCtrl();
    // treeItem searches the selected node and its direct children, so the node is opened here,
    // before a test asks for a point on one of them.
    control.Expanding(control.GetSelectedItem());
    control.Expand(control.GetSelectedItem(), TVE_EXPAND);
    waitForWorker();
  }
  // Answers -1 for a name that is not listed. Moves and copies renumber the rows, so tests look an
  // index up anew instead of keeping it.
  int row(const std::string& name) const {
    for (int index = 0; index < list->GetRowCount(); ++index)
      if (list->GetRow(index)->name == name) return index;
    return -1;
  }
  // The node of a folder of "site", scrolled into view.
  HTREEITEM treeItem(const fs::path& folder) const {
    CBrowserTreeCtrl& control = tree->GetTreeCtrl();
    HTREEITEM site = control.GetSelectedItem();
    // Paths are compared as text, so `folder` must be spelled as the tree spells it. The opened
    // folder itself counts too; deeper levels are not searched and give nullptr.
    if (control.GetItemPath(site) == folder.string()) return site;
    for (HTREEITEM item = control.GetChildItem(site); item; item = control.GetNextSiblingItem(item)) {
      if (control.GetItemPath(item) != folder.string()) continue;
      control.EnsureVisible(item);
      return item;
    }
    return nullptr;
  }
  // The centre of a tree folder's text, in the tree's client area.
  QPoint treePoint(const fs::path& folder) const {
    HTREEITEM item = treeItem(folder);
    // This is an EXPECT because ASSERT cannot be used in a function that returns a value. For a
    // missing folder the test is marked failed and the point becomes (0, 0), with no call on a
    // null item.
    EXPECT_NE(item, nullptr) << folder;
    RECT text{};
    if (item) tree->GetTreeCtrl().GetItemRect(item, &text, TRUE);
    return QPoint((text.left + text.right) / 2, (text.top + text.bottom) / 2);
  }
  QWidget* treeWidget() const { return pelna::mfc::clientWidgetOf(tree->GetTreeCtrl().GetSafeHwnd()); }
  // The drag loop drops what the list drags onto the tree's `folder` with `keys`.
  void dropOnTree(const fs::path& folder, Qt::KeyboardModifiers keys) {
    // The function runs later, from within the drag, when the parameters of dropOnTree are gone;
    // `folder` and `keys` are therefore captured by value. The point is worked out at that time
    // too, from the tree as it is then scrolled.
    SetFileDragLoop([this, folder, keys](const QMimeData* data, DROPEFFECT allowed) {
      dragged = data->urls();
      offered = allowed;
      return dragOnto(treeWidget(), data, treePoint(folder), keys, [this] {
        highlighted = tree->GetTreeCtrl().GetDropHilightItem();
      });
    });
  }
  // Presses the left button on the thumbnail of `name` and moves the pointer away with it down.
  void dragThumbnail(const std::string& name) {
    QWidget* view = pelna::mfc::clientWidgetOf(list->GetSafeHwnd());
    RECT cell{};
    // A failed ASSERT leaves just this helper and the test goes on, so a test that needs the drag
    // to have happened checks `dragged` itself.
    ASSERT_TRUE(list->GetItemRect(row(name), &cell, 0)) << name;
    const QPoint at((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, at);
    // The first move is 3 + 1 = 4 pixels and has to stay below the distance that starts a drag;
    // the second, 30 + 12 = 42 pixels, has to pass it. `dragged` must be empty on entry, so a test
    // that drags twice clears it in between.
    QTest::mouseMove(view, at + QPoint(3, 1));
    EXPECT_TRUE(dragged.isEmpty()) << "a small move is no drag yet";
    QTest::mouseMove(view, at + QPoint(30, 12));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 12));
    settle();
  }

  QList<QUrl> dragged;
  DROPEFFECT offered = DROPEFFECT_NONE;
  HTREEITEM highlighted = nullptr;
};

}  // namespace

TEST_F(BrowserDrag, AThumbnailDraggedOntoATreeFolderIsCopiedWithCtrlAndMovedWithoutAndTheCacheFollows) {
  open(0);
  const fs::path plan = root / "site/plan.dxf";
  // Status 0 goes with a cached thumbnail and 4, further down, with no entry. Without this
  // starting point the later check for 4 would prove nothing.
  ASSERT_EQ(cacheStatus(plan), 0) << "the worker cached the thumbnail";

  dropOnTree(root / "site/old", Qt::ControlModifier);
  dragThumbnail("plan.dxf");
  EXPECT_EQ(dragged, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(plan.string()))});
  EXPECT_EQ(offered, DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
  EXPECT_EQ(highlighted, treeItem(root / "site/old")) << "the folder under the pointer is highlighted";
  EXPECT_EQ(tree->GetTreeCtrl().GetDropHilightItem(), nullptr) << "the highlight goes with the drop";
  EXPECT_TRUE(fs::exists(root / "site/old/plan.dxf"));
  EXPECT_TRUE(fs::exists(plan));
  EXPECT_EQ(cacheStatus(plan), 0);
  waitForWorker();
  EXPECT_GE(row("plan.dxf"), 0);

  dragged.clear();
  dropOnTree(root / "site/new", Qt::NoModifier);
  dragThumbnail("plan.dxf");
  ASSERT_FALSE(dragged.isEmpty());
  // The files and the cache are checked right after the drag, but the list is read after
  // waitForWorker, when it has caught up with the folder.
  EXPECT_TRUE(fs::exists(root / "site/new/plan.dxf"));
  EXPECT_FALSE(fs::exists(plan));
  EXPECT_EQ(cacheStatus(plan), 4) << "the moved drawing's cache entry went with it";
  waitForWorker();
  EXPECT_EQ(row("plan.dxf"), -1) << "the list shows the folder as it is now";
  EXPECT_GE(row("second.dxf"), 0);
}

TEST_F(BrowserDrag, TwoSelectedThumbnailsDragTogetherAndAPlainClickSelectsOneOfThem) {
  open(0);
  list->SetSelectedItem(row("plan.dxf"), 0);
  list->SetSelectedItem(row("second.dxf"), 0);
  ASSERT_EQ(list->GetSelectedCount(), 2);
  dropOnTree(root / "site/old", Qt::ControlModifier);
  // The press lands on a thumbnail that is already selected. It must not cut the selection down to
  // that one at once, or the drag would carry one file instead of two.
  dragThumbnail("second.dxf");
  EXPECT_EQ(dragged.size(), 2);
  EXPECT_TRUE(fs::exists(root / "site/old/plan.dxf"));
  EXPECT_TRUE(fs::exists(root / "site/old/second.dxf"));
  waitForWorker();

  list->SetSelectedItem(row("plan.dxf"), 0);
  list->SetSelectedItem(row("second.dxf"), 0);
  RECT cell{};
  ASSERT_TRUE(list->GetItemRect(row("plan.dxf"), &cell, 0));
  // The same two are selected, but the button comes up without a move. This time the selection
  // shrinks to the thumbnail clicked.
  QTest::mouseClick(pelna::mfc::clientWidgetOf(list->GetSafeHwnd()), Qt::LeftButton, Qt::NoModifier,
                    QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
  settle();
  EXPECT_EQ(list->GetSelectedRows(), std::vector<int>{row("plan.dxf")});
}

TEST_F(BrowserDrag, ADetailsRowDraggedOntoTheTreeMovesAndAFolderNeverGoesIntoItself) {
  open(1);
  CListCtrl& control = list->GetListCtrl();
  QWidget* rows = pelna::mfc::clientWidgetOf(control.GetSafeHwnd());
  // The click selects the row before the second press starts the drag. As with the thumbnails, a
  // move of 2 + 1 pixels comes before the long one of 40 + 20.
  auto pressAndDrag = [&](const std::string& name) {
    RECT bounds{};
    ASSERT_TRUE(control.GetItemRect(row(name), &bounds, LVIR_BOUNDS)) << name;
    const QPoint at(bounds.left + 20, (bounds.top + bounds.bottom) / 2);
    QTest::mouseClick(rows, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(rows, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(rows, at + QPoint(2, 1));
    QTest::mouseMove(rows, at + QPoint(40, 20));
    QTest::mouseRelease(rows, Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 20));
    settle();
  };

  // A folder dragged onto its own node, or onto no node, is refused and stays where it was.
  for (bool ownNode : {true, false}) {
    dragged.clear();
    SetFileDragLoop([&, ownNode](const QMimeData* data, DROPEFFECT) {
      dragged = data->urls();
      // The frame is 900 by 560 pixels, so (5000, 5000) lies far outside the tree and hits no
      // node.
      return dragOnto(treeWidget(), data, ownNode ? treePoint(root / "site/old") : QPoint(5000, 5000), Qt::NoModifier);
    });
    pressAndDrag("old");
    // Shows that a drag did start; otherwise the folder staying in place could just mean that
    // nothing happened.
    ASSERT_FALSE(dragged.isEmpty());
    EXPECT_TRUE(fs::exists(root / "site/old/keep.dxf"));
    EXPECT_EQ(tree->GetTreeCtrl().GetDropHilightItem(), nullptr);
  }

  // Into its parent's other folder it moves, with what it holds.
  dropOnTree(root / "site/new", Qt::NoModifier);
  pressAndDrag("old");
  EXPECT_TRUE(fs::exists(root / "site/new/old/keep.dxf"));
  EXPECT_FALSE(fs::exists(root / "site/old"));
  waitForWorker();
  EXPECT_EQ(row("old"), -1);
}

TEST_F(BrowserDrag, FilesDroppedFromOutsideLandInTheListedFolderAndOnlyThere) {
  open(1);
  const fs::path far = root / "outside/far.dxf";
  // Gives the outside file a cache entry, so that its loss after the move at the end can be seen.
  CGtImageList().SaveImage(far.c_str(), nullptr, nullptr);
  ASSERT_NE(cacheStatus(far), 4);
  QWidget* rows = pelna::mfc::clientWidgetOf(list->GetListCtrl().GetSafeHwnd());

  // Ctrl: a copy; the outside file stays and keeps its entry.
  auto data = filesData({far.string()});
  EXPECT_EQ(dragOnto(rows, data.get(), QPoint(30, 30), Qt::ControlModifier), DROPEFFECT_COPY);
  EXPECT_TRUE(fs::exists(root / "site/far.dxf"));
  EXPECT_TRUE(fs::exists(far));
  waitForWorker();
  EXPECT_GE(row("far.dxf"), 0);

  // Files that lie in the listed folder already are refused: nothing to move, no copy onto itself.
  messages.clear();
  auto here = filesData({(root / "site/far.dxf").string()});
  // Both the move and the copy are refused while the pointer is still over the list, so no message
  // box appears either.
  for (Qt::KeyboardModifiers keys : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)})
    EXPECT_EQ(dragOnto(rows, here.get(), QPoint(30, 30), keys), DROPEFFECT_NONE);
  EXPECT_TRUE(messages.empty());

  // A plain drop moves: the outside file and its cache entry go; replacing asks first.
  answer(IDYES);
  // The copy made above left a far.dxf in the listed folder, so this move meets an existing file
  // and asks once. With IDYES the outside file replaces it.
  EXPECT_EQ(dragOnto(rows, data.get(), QPoint(30, 30), Qt::NoModifier), DROPEFFECT_MOVE);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("置き換えますか"), std::string::npos);
  EXPECT_FALSE(fs::exists(far));
  EXPECT_EQ(cacheStatus(far), 4);

  // Something that holds no local files is no drop.
  QMimeData text;
  // The text equals a listed file's name on purpose: a name without a file URL is not enough.
  text.setText("plan.dxf");
  EXPECT_EQ(dragOnto(rows, &text, QPoint(30, 30), Qt::NoModifier), DROPEFFECT_NONE);

  // Outside files dropped on a tree folder land in that folder, in thumbnail mode too.
  write("outside/tree.dxf", planDxf());
  auto outside = filesData({(root / "outside/tree.dxf").string()});
  EXPECT_EQ(dragOnto(treeWidget(), outside.get(), treePoint(root / "site/new"), Qt::NoModifier), DROPEFFECT_MOVE);
  EXPECT_TRUE(fs::exists(root / "site/new/tree.dxf"));
}

TEST(FileDropEffect, CopyWithCtrlMoveWithoutNoneWhereNothingWouldChange) {
  struct Case {
    std::vector<std::string> files;
    const char* folder;
    DWORD keys;
    DROPEFFECT effect;
  };
  // A trailing slash on either side changes nothing. With /a/x.dxf and /b/y.dxf dropped on /a/,
  // the first is there already but the second is not, so the drop still counts. /a/f cannot go
  // into /a/f/g below it, yet /a/fg merely begins with the same letters and is a valid target. An
  // empty file list or folder gives no effect.
  const Case cases[] = {
      {{"/a/x.dxf"}, "/b", 0, DROPEFFECT_MOVE},
      {{"/a/x.dxf"}, "/b/", MK_CONTROL, DROPEFFECT_COPY},
      {{"/a/x.dxf"}, "/a", 0, DROPEFFECT_NONE},
      {{"/a/x.dxf", "/b/y.dxf"}, "/a/", MK_CONTROL, DROPEFFECT_COPY},
      {{"/a/f"}, "/a/f", 0, DROPEFFECT_NONE},
      {{"/a/f/"}, "/a/f/g", MK_CONTROL, DROPEFFECT_NONE},
      {{"/a/f"}, "/a/fg", 0, DROPEFFECT_MOVE},
      {{}, "/a", 0, DROPEFFECT_NONE},
      {{"/a/x.dxf"}, "", 0, DROPEFFECT_NONE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FileDropEffect(c.files, c.folder, c.keys), c.effect) << c.folder << " " << c.files.size();
}
