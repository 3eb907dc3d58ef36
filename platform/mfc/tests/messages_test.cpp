// Messages the layer delivers where Windows would: context menus, dropped files, focus, scroll
// requests, position changes, and notifications whose handlers set the answer.

#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cheaderctrl.h"
#include "platform/mfc/coledroptarget.h"
#include "platform/mfc/cscrollbar.h"
#include "platform/mfc/ctabctrl.h"
#include "platform/mfc/ctreectrl.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/dropfiles.h"
#include "platform/win/files.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <functional>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using mfctest::settle;

// A top-level window that records what reaches it.
class Recorder : public CWnd {
 public:
  // A popup without a parent is enough to own child controls. Tests assert on the result because
  // everything after it needs a valid m_hWnd; exStyle lets a window take files from the start, as
  // with WS_EX_ACCEPTFILES.
  bool create(DWORD exStyle = 0) {
    return CreateEx(exStyle, nullptr, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr) != FALSE;
  }
  // Keeps the handle, not the CWnd, so an entry can be compared directly with the m_hWnd of the
  // window or of one of its children.
  struct Menu {
    HWND window;
    CPoint point;
  };
  std::vector<Menu> menus;
  std::vector<std::string> dropped;
  // No drop in these tests lands at (-1, -1), so the start value shows whether DragQueryPoint ever
  // filled the point.
  POINT dropPoint{-1, -1};
  std::vector<UINT> scrolls;
  // The bar named by the last request; it is not owned here and stays null until one arrives.
  CScrollBar* scrolledBar = nullptr;
  std::vector<std::pair<UINT, HWND>> focus;

 protected:
  // The base class is not called, so a request ends here and is recorded once. A null window
  // becomes a null handle.
  void OnContextMenu(CWnd* window, CPoint point) override { menus.push_back({window ? window->m_hWnd : nullptr, point}); }
  void OnDropFiles(HDROP drop) override {
    // The index 0xFFFFFFFF asks for the number of files instead of a path, so no buffer is needed.
    UINT count = DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      char path[MAX_PATH];
      // A path that does not fit in MAX_PATH bytes, with its closing null, would be cut; the paths
      // used here are far shorter.
      DragQueryFile(drop, i, path, MAX_PATH);
      dropped.emplace_back(path);
    }
    // Must come before DragFinish: a finished handle no longer gives its point or its paths.
    DragQueryPoint(drop, &dropPoint);
    // The handler that receives the drop is the one that ends its handle.
    DragFinish(drop);
  }
  // Only records the request and never sets the bar's position. The ScrollBar test relies on this
  // to show that the thumb stays until the parent moves it.
  void OnHScroll(UINT code, UINT, CScrollBar* bar) override {
    scrolls.push_back(code);
    scrolledBar = bar;
  }
};

// The position `at` is in the widget's own coordinates and the screen position is derived from it.
// sendEvent is synchronous, so the handlers have run when this returns and a test can check the
// results at once.
void sendContextMenu(QWidget* widget, QPoint at, QContextMenuEvent::Reason reason = QContextMenuEvent::Mouse) {
  QContextMenuEvent event(reason, at, widget->mapToGlobal(at));
  QCoreApplication::sendEvent(widget, &event);
}

// Each of the three requests adds one entry to `menus`. The size is asserted before the entry is
// read, so a lost request stops the test instead of indexing past the end.
TEST(ContextMenu, ARightClickReachesTheWindowAndWhatAChildLeavesReachesItsParent) {
  Recorder parent;
  ASSERT_TRUE(parent.create());
  // A plain CWnd overrides no handler, so the label leaves the request to the default handling,
  // which is what passes it to the parent.
  CWnd label;
  ASSERT_TRUE(label.Create(WC_STATIC, "ラベル", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 30), &parent, 1066));
  parent.ShowWindow(SW_SHOW);
  settle();

  QWidget* own = pelna::mfc::widgetOf(parent.m_hWnd);
  // sendEvent does no hit testing: the event goes to exactly this widget. The point also lies
  // clear of the label, which ends at (110, 30).
  sendContextMenu(own, QPoint(200, 150));
  ASSERT_EQ(parent.menus.size(), 1u);
  EXPECT_EQ(parent.menus[0].window, parent.m_hWnd);
  // The handler gets screen coordinates. They are computed from the widget, since the place of a
  // top-level window on the screen may not be the one asked for.
  QPoint global = own->mapToGlobal(QPoint(200, 150));
  EXPECT_EQ(parent.menus[0].point, CPoint(global.x(), global.y()));

  // The label shows no menu of its own: the request goes to the parent with the label's handle.
  sendContextMenu(pelna::mfc::widgetOf(label.m_hWnd), QPoint(5, 5));
  ASSERT_EQ(parent.menus.size(), 2u);
  EXPECT_EQ(parent.menus[1].window, label.m_hWnd);

  // From the keyboard the point is (-1, -1).
  sendContextMenu(own, QPoint(0, 0), QContextMenuEvent::Keyboard);
  // The event itself carried the mapped point of (0, 0), so (-1, -1) can only come from the
  // keyboard reason.
  ASSERT_EQ(parent.menus.size(), 3u);
  EXPECT_EQ(parent.menus[2].point, CPoint(-1, -1));
  parent.DestroyWindow();
  settle();
}

// A tree's right click is NM_RCLICK first; unless that is answered, WM_CONTEXTMENU follows.
class TreeMenuHost : public Recorder {
 public:
  // The control id 1002 must match the one the tree is created with. The answer is copied into the
  // handler, but the handler also holds `this`, so the host must stay where it was built.
  explicit TreeMenuHost(LRESULT answer) {
    mapControlNotify(1002, NM_RCLICK, [this, answer](NMHDR* header, LRESULT* result) {
      clicks.push_back(header->hwndFrom);
      *result = answer;
    });
  }
  // One entry for each notification, so a click reported twice shows as well as one from the wrong
  // sender.
  std::vector<HWND> clicks;
};

TEST(ContextMenu, ATreeAsksItsParentAboutTheRightClickFirst) {
  // Zero leaves the click unanswered and a context menu must follow; one answers it and none may.
  // Each answer gets its own host and tree, so no records carry over.
  for (LRESULT answer : {0, 1}) {
    SCOPED_TRACE(answer);
    TreeMenuHost host(answer);
    ASSERT_TRUE(host.create());
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1002));
    // Gives the tree a first row for the click at y = 5 to fall on.
    tree.InsertItem("項目");
    host.ShowWindow(SW_SHOW);
    settle();
    // A scroll area receives its mouse events through the viewport, so the events are sent there
    // and not to the tree widget itself.
    QWidget* viewport = qobject_cast<QTreeWidget*>(pelna::mfc::widgetOf(tree.m_hWnd))->viewport();
    QPoint at(20, 5);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // Qt reports in `buttons` what is held after the event: the right button on the press,
      // nothing on the release.
      QMouseEvent event(type, at, viewport->mapToGlobal(at), Qt::RightButton,
                        type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(viewport, &event);
    }
    // The mouse's own context-menu event adds nothing.
    sendContextMenu(viewport, at);
    // Comparing whole vectors checks the count and the sender together: one click, from the tree
    // and not from its viewport.
    EXPECT_EQ(host.clicks, std::vector<HWND>{tree.m_hWnd});
    if (answer) {
      EXPECT_TRUE(host.menus.empty());
    } else {
      // The release and the separate context-menu event could each ask for a menu; a size of one
      // shows that together they ask only once.
      ASSERT_EQ(host.menus.size(), 1u);
      EXPECT_EQ(host.menus[0].window, tree.m_hWnd);
    }
    // The window is destroyed while both C++ objects still exist, so no window outlives the object
    // its messages go to.
    host.DestroyWindow();
    settle();
  }
}

// Makes one file URL for each path and then adds a web address. Tests that expect exactly their
// own paths thereby check that a URL which is no local file is left out. The caller owns the
// result; Qt's drag events only point to it.
QMimeData* filesData(const std::vector<std::string>& paths) {
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const std::string& path : paths) urls.append(QUrl::fromLocalFile(QString::fromStdString(path)));
  urls.append(QUrl(QStringLiteral("https://example.invalid/page")));
  data->setUrls(urls);
  return data;
}

// Drags `data` over `widget` and drops it at `at`; answers whether the drop was taken.
bool dragAndDrop(QWidget* widget, const QMimeData* data, QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
  // The events follow Qt's own order of enter, move and drop. Copy and move are both offered, so a
  // target is free to answer with either.
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, keys);
  QCoreApplication::sendEvent(widget, &enter);
  // A widget that does not accept the enter event gets no move and no drop, so the refusal is
  // already the answer.
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, keys);
  // The move gives a drop target its OnDragOver call. Its acceptance is not read; only that of the
  // drop decides the result.
  QCoreApplication::sendEvent(widget, &move);
  QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, keys);
  QCoreApplication::sendEvent(widget, &drop);
  return drop.isAccepted();
}

// Makes three drops with the same data: on a window that never asked for files, on one that did,
// and on the same one after it stopped accepting.
TEST(DroppedFiles, ArriveAsWmDropFilesWithTheirPathsOnlyWhereFilesAreAccepted) {
  // Supplies a real folder for the paths, but the two files are never created: only their names
  // travel. The names hold Japanese characters and a space, so they also check the way through a
  // URL and back.
  QTemporaryDir folder;
  std::string first = (folder.path() + QStringLiteral("/報告書.xml")).toStdString();
  std::string second = (folder.path() + QStringLiteral("/図面 01.dxf")).toStdString();
  // Shared by all three drops, so it has to outlive the last of them.
  std::unique_ptr<QMimeData> data(filesData({first, second}));

  Recorder refusing;
  ASSERT_TRUE(refusing.create());
  EXPECT_FALSE(dragAndDrop(pelna::mfc::widgetOf(refusing.m_hWnd), data.get(), QPoint(5, 5)));
  EXPECT_TRUE(refusing.dropped.empty());

  Recorder taking;
  ASSERT_TRUE(taking.create());
  taking.DragAcceptFiles();
  // Acceptance is kept as an extended style bit, the same one a window can be given at creation.
  EXPECT_TRUE(taking.GetExStyle() & WS_EX_ACCEPTFILES);
  EXPECT_TRUE(dragAndDrop(pelna::mfc::widgetOf(taking.m_hWnd), data.get(), QPoint(40, 30)));
  // The data held three URLs and two arrive, in the order they were added.
  EXPECT_EQ(taking.dropped, (std::vector<std::string>{first, second}));
  // The point is relative to the window, not the screen: the (40, 30) the drop was given comes
  // back unchanged.
  EXPECT_EQ(taking.dropPoint.x, 40);
  EXPECT_EQ(taking.dropPoint.y, 30);

  // The drop ended with the message: its handle answers nothing afterwards.
  taking.DragAcceptFiles(FALSE);
  EXPECT_FALSE(dragAndDrop(pelna::mfc::widgetOf(taking.m_hWnd), data.get(), QPoint(5, 5)));
  // The two entries are those of the earlier drop; the refused one added nothing.
  EXPECT_EQ(taking.dropped.size(), 2u);
  refusing.DestroyWindow();
  taking.DestroyWindow();
  settle();
}

// Builds the handle directly, without a window or a drag, to check the query functions alone.
TEST(DroppedFiles, DragQueryFileCountsCutsAndRefusesFinishedHandles) {
  HDROP drop = pelna::makeDrop({"/data/a.xml", "/data/長い名前.pdf"}, POINT{3, 4}, true);
  EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0), 2u);
  // Without a buffer the answer is the length in bytes, not counting the closing null. In UTF-8
  // the second path has 6 + 4 * 3 + 4 = 22 bytes, though only 14 characters.
  EXPECT_EQ(DragQueryFile(drop, 1, nullptr, 0), std::string("/data/長い名前.pdf").size());
  char small[8];
  // Eight bytes hold seven characters and the closing null, so the 11 characters of the first path
  // are cut to \"/data/a\" and the answer is the 7 that were copied.
  EXPECT_EQ(DragQueryFile(drop, 0, small, sizeof small), 7u);
  EXPECT_STREQ(small, "/data/a");
  // With two files the last index is 1, so 2 is just past the end and copies nothing.
  EXPECT_EQ(DragQueryFile(drop, 2, small, sizeof small), 0u);
  DragFinish(drop);
  // The variable still holds the old handle value, but after DragFinish it stands for no drop: the
  // count is 0 and the point query fails.
  EXPECT_EQ(DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0), 0u);
  POINT point{0, 0};
  EXPECT_FALSE(DragQueryPoint(drop, &point));
}

// A drop target that answers move while Shift is down and takes the drop when told to.
class Target : public COleDropTarget {
 public:
  // The value given here is what OnDrop returns: TRUE takes the drop, FALSE leaves it to the
  // window.
  explicit Target(BOOL take) : take_(take) {}
  DROPEFFECT OnDragOver(CWnd*, COleDataObject* data, DWORD keys, CPoint point) override {
    overs.push_back(point);
    // The file URLs of the drag have to show up as the CF_HDROP format, which is how a Windows
    // target asks for files.
    files = data->IsDataAvailable(CF_HDROP) != FALSE;
    // GetKeyState gives a negative value while the key is down. Shift must therefore be visible
    // here as well as in `keys`, although no real key is pressed in the test.
    shift = GetKeyState(VK_SHIFT) < 0;
    // The effect chosen during the drag is the one that OnDrop is later given, so holding Shift
    // ends in DROPEFFECT_MOVE there.
    return keys & MK_SHIFT ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
  }
  BOOL OnDrop(CWnd*, COleDataObject*, DROPEFFECT effect, CPoint) override {
    // Stored before the answer is returned, so the effect can be checked for a declined drop too.
    dropEffect = effect;
    return take_;
  }
  std::vector<CPoint> overs;
  bool files = false;
  bool shift = false;
  // Starts at none, so a drop that never reaches OnDrop fails the comparison with DROPEFFECT_MOVE.
  DROPEFFECT dropEffect = DROPEFFECT_NONE;

 private:
  BOOL take_;
};

// Runs the same drag twice. A target that returns FALSE from OnDrop leaves the files to
// OnDropFiles; one that returns TRUE keeps them from it. The drop counts as taken both times.
TEST(DroppedFiles, ADropTargetSeesTheDragAndWhatItLeavesComesAsFiles) {
  std::unique_ptr<QMimeData> data(filesData({"/data/a.xml"}));
  for (BOOL take : {FALSE, TRUE}) {
    SCOPED_TRACE(take);
    Recorder window;
    // The window accepts files itself, so that a drop the target declines still has somewhere to
    // go.
    ASSERT_TRUE(window.create(WS_EX_ACCEPTFILES));
    Target target(take);
    ASSERT_TRUE(target.Register(&window));
    Target second(FALSE);
    // A window has one drop target at a time. The second registration fails and leaves the first
    // in force, as the records of `target` then show.
    EXPECT_FALSE(second.Register(&window));
    EXPECT_TRUE(dragAndDrop(pelna::mfc::widgetOf(window.m_hWnd), data.get(), QPoint(12, 8), Qt::ShiftModifier));
    ASSERT_FALSE(target.overs.empty());
    // OnDragOver may run more than once in a drag, so only the last point is compared.
    EXPECT_EQ(target.overs.back(), CPoint(12, 8));
    EXPECT_TRUE(target.files);
    EXPECT_TRUE(target.shift);
    EXPECT_EQ(target.dropEffect, static_cast<DROPEFFECT>(DROPEFFECT_MOVE));
    EXPECT_EQ(window.dropped, take ? std::vector<std::string>{} : std::vector<std::string>{"/data/a.xml"});
    // Revoked while the window still exists and before the local target goes out of scope, so the
    // window is not left with a target that is gone.
    target.Revoke();
    window.DestroyWindow();
    settle();
  }
}

// Handlers of a control's notifications get its NMHDR and set the answer.
class TabHost : public CWnd {
 public:
  // The handlers are found by control id and notification code. The first reads `refuse` on each
  // call, so a test can change the answer between two clicks without mapping it again.
  TabHost() {
    mapControlNotify(1001, TCN_SELCHANGING, [this](NMHDR* header, LRESULT* result) {
      from = header->hwndFrom;
      *result = refuse;
    });
    mapControlNotify(1001, TCN_SELCHANGE, [this](NMHDR*, LRESULT*) { ++changes; });
  }
  HWND from = nullptr;
  // A nonzero answer to TCN_SELCHANGING keeps the current tab, so the host starts out refusing.
  LRESULT refuse = 1;
  int changes = 0;
};

// Clicks the second tab twice, first with the change refused and then with it allowed; nothing but
// `refuse` differs between the clicks.
TEST(Notifications, AHandlerGetsTheHeaderAndItsAnswerDecides) {
  TabHost host;
  ASSERT_TRUE(host.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 1001));
  tabs.InsertItem(0, "一");
  tabs.InsertItem(1, "二");
  host.ShowWindow(SW_SHOW);
  settle();
  // The QTabBar is a child of the widget that stands for the control. It is the one that handles
  // the mouse, so the clicks have to go there.
  auto* bar = pelna::mfc::widgetOf(tabs.m_hWnd)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  // Read after the window was shown and settled, when the tabs have their places; the point is in
  // the bar's coordinates.
  QPoint second = bar->tabRect(1).center();
  // Sends press and release together, because the style decides which of the two makes a QTabBar
  // change its tab.
  auto press = [&] {
    QMouseEvent down(QEvent::MouseButtonPress, second, bar->mapToGlobal(second), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, second, bar->mapToGlobal(second), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &up);
  };
  press();
  // The header names the tab control as the sender, not the inner bar that was clicked.
  EXPECT_EQ(host.from, tabs.m_hWnd);
  EXPECT_EQ(tabs.GetCurSel(), 0);
  // A refused change must not be announced as done, so no TCN_SELCHANGE follows.
  EXPECT_EQ(host.changes, 0);
  host.refuse = 0;
  press();
  EXPECT_EQ(tabs.GetCurSel(), 1);
  EXPECT_EQ(host.changes, 1);
  host.DestroyWindow();
  settle();
}

// First checks the arithmetic of range and page, then that each kind of step becomes the matching
// WM_HSCROLL code, and last the range read from a tree's built-in bar.
TEST(ScrollBar, TheParentGetsTheRequestAndMovesTheThumbItself) {
  Recorder parent;
  ASSERT_TRUE(parent.create());
  CScrollBar bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 180, 300, 196), &parent, 377));
  // The range runs from 0 to 100 with a page of 20; the mask leaves the position out.
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 100, 20, 0, 0};
  bar.SetScrollInfo(&info);
  // The last position is the one where the page still fits: 100 - 20 + 1 = 81.
  EXPECT_EQ(bar.GetScrollLimit(), 81);
  // A position beyond the limit is cut to it, so 500 becomes 81.
  bar.SetScrollPos(500);
  EXPECT_EQ(bar.GetScrollPos(), 81);
  // A place in the middle, from which every action below would visibly move the thumb, the jumps
  // to both ends included.
  bar.SetScrollPos(30);

  auto* widget = qobject_cast<QScrollBar*>(pelna::mfc::widgetOf(bar.m_hWnd));
  ASSERT_NE(widget, nullptr);
  struct Case {
    QAbstractSlider::SliderAction action;
    UINT code;
  };
  const Case cases[] = {{QAbstractSlider::SliderSingleStepAdd, SB_LINERIGHT},
                        {QAbstractSlider::SliderSingleStepSub, SB_LINELEFT},
                        {QAbstractSlider::SliderPageStepAdd, SB_PAGERIGHT},
                        {QAbstractSlider::SliderPageStepSub, SB_PAGELEFT},
                        {QAbstractSlider::SliderToMinimum, SB_LEFT},
                        {QAbstractSlider::SliderToMaximum, SB_RIGHT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Each case must see only its own request, as the comparison expects exactly one code.
    parent.scrolls.clear();
    // Left to itself, triggerAction would change the slider's value. Here the step may only become
    // a request, and the value must still be the old one afterwards.
    widget->triggerAction(c.action);
    EXPECT_EQ(parent.scrolls, std::vector<UINT>{c.code});
    EXPECT_EQ(parent.scrolledBar, &bar);
    // The parent did not move it, so the thumb stays.
    EXPECT_EQ(bar.GetScrollPos(), 30);
  }

  // The range of a scroll area's own bars reads as Windows gives it: empty while all fits.
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 100), &parent, 1002));
  // Both start at -1, which is no result expected here, so an output that was not written shows.
  int minimum = -1;
  int maximum = -1;
  tree.GetScrollRange(SB_VERT, &minimum, &maximum);
  EXPECT_EQ(maximum, 0);
  // Forty rows in 100 pixels would leave 2.5 pixels for each, so they cannot all fit and the
  // vertical bar gets a real range.
  for (int i = 0; i < 40; ++i) tree.InsertItem("行");
  parent.ShowWindow(SW_SHOW);
  // The scroll range comes from the laid-out rows, so the window is shown and settled before it is
  // read again.
  settle();
  tree.GetScrollRange(SB_VERT, &minimum, &maximum);
  EXPECT_EQ(minimum, 0);
  EXPECT_GT(maximum, 0);
  parent.DestroyWindow();
  settle();
}

TEST(Focus, MovingTheFocusTellsBothWindowsAboutTheOther) {
  class Edit : public CWnd {
   public:
    // Both controls write to one list, which keeps the order between them. The handlers use the
    // pointer unchecked, so it must be set before a control can get the focus.
    std::vector<std::pair<UINT, HWND>>* log = nullptr;

   protected:
    void OnSetFocus(CWnd* other) override {
      log->push_back({WM_SETFOCUS, other ? other->m_hWnd : nullptr});
      // Hands the message on to the control's own handling, so that recording the focus does not
      // take the place of the edit's usual reaction.
      Default();
    }
    void OnKillFocus(CWnd* other) override {
      log->push_back({WM_KILLFOCUS, other ? other->m_hWnd : nullptr});
      Default();
    }
  };
  Recorder parent;
  ASSERT_TRUE(parent.create());
  std::vector<std::pair<UINT, HWND>> log;
  Edit a;
  Edit b;
  a.log = &log;
  b.log = &log;
  ASSERT_TRUE(a.Create(WC_EDIT, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 1));
  ASSERT_TRUE(b.Create(WC_EDIT, "", WS_CHILD | WS_VISIBLE, CRect(0, 30, 100, 50), &parent, 2));
  parent.ShowWindow(SW_SHOW);
  // Qt gives a widget the keyboard focus only in the active window; without this, SetFocus might
  // send no focus events.
  pelna::mfc::widgetOf(parent.m_hWnd)->activateWindow();
  settle();
  a.SetFocus();
  settle();
  // Drops what the first SetFocus recorded, so that only the step from `a` to `b` is compared.
  log.clear();
  b.SetFocus();
  settle();
  // The loser is told first and is given the winner's handle; then the winner is told and given
  // the loser's.
  std::vector<std::pair<UINT, HWND>> expected{{WM_KILLFOCUS, b.m_hWnd}, {WM_SETFOCUS, a.m_hWnd}};
  EXPECT_EQ(log, expected);
  parent.DestroyWindow();
  settle();
}

TEST(Position, WindowPosChangingMayChangeTheNewPosition) {
  class Narrow : public CWnd {
   protected:
    // Runs before the new place is applied, and the structure is read back afterwards, so changing
    // a field changes where the window goes.
    void OnWindowPosChanging(WINDOWPOS* position) override {
      // With SWP_NOSIZE the width is not in use and is left alone. Otherwise 400 becomes 150,
      // while a narrower 100 stays as it is.
      if (!(position->flags & SWP_NOSIZE)) position->cx = std::min(position->cx, 150);
    }
  };
  Recorder parent;
  ASSERT_TRUE(parent.create());
  Narrow child;
  ASSERT_TRUE(child.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 40), &parent, 3));
  child.MoveWindow(10, 10, 400, 40);
  CRect rect;
  child.GetWindowRect(&rect);
  EXPECT_EQ(rect.Width(), 150);
  // The rectangle the window reports and the widget on the screen must agree on the narrowed
  // width.
  EXPECT_EQ(pelna::mfc::widgetOf(child.m_hWnd)->width(), 150);
  parent.DestroyWindow();
  settle();
}

// An owner-drawn header item is drawn by its header object; the end of a resize is announced.
class OwnerHeader : public CHeaderCtrl {
 public:
  std::vector<std::pair<UINT, RECT>> drawn;
  // Copies the index and rectangle, since the structure belongs to the caller. Each paint adds an
  // entry for each item, so the list grows with every repaint.
  void DrawItem(LPDRAWITEMSTRUCT draw) override { drawn.push_back({draw->itemID, draw->rcItem}); }
};

class HeaderHost : public Recorder {
 public:
  HeaderHost() {
    mapControlNotify(337, HDN_ENDTRACK, [this](NMHDR* header, LRESULT*) {
      // NMHDR is the first member of NMHEADER, which is why the pointer to it can be read as the
      // whole structure.
      auto* change = reinterpret_cast<NMHEADER*>(header);
      // The item data may be absent; the width is then recorded as -1.
      ends.push_back({change->iItem, change->pitem ? change->pitem->cxy : -1});
    });
  }
  std::vector<std::pair<int, int>> ends;
};

TEST(Header, OwnerDrawnItemsAreDrawnByTheHeaderObject) {
  HeaderHost host;
  ASSERT_TRUE(host.create());
  OwnerHeader header;
  ASSERT_TRUE(header.Create(WS_CHILD | WS_VISIBLE | HDS_BUTTONS, CRect(0, 0, 300, 20), &host, 337));
  // HDITEM takes a writable char pointer, so the texts live in strings whose data() can be passed;
  // they must last until the items are inserted.
  std::string file = "ファイル";
  std::string info = "ファイルに関する情報";
  // The mask tells which fields count: text, width and format. The items are 200 and 160 pixels
  // wide.
  HDITEM first{HDI_TEXT | HDI_WIDTH | HDI_FORMAT, 200, file.data(), nullptr, 0, HDF_OWNERDRAW, 0, 0, 0};
  HDITEM second{HDI_TEXT | HDI_WIDTH | HDI_FORMAT, 160, info.data(), nullptr, 0, HDF_OWNERDRAW | HDF_RIGHT, 0, 0, 0};
  EXPECT_EQ(header.InsertItem(0, &first), 0);
  EXPECT_EQ(header.InsertItem(1, &second), 1);
  EXPECT_EQ(header.GetItemCount(), 2);
  // Asks only for width and format, so no text buffer has to be supplied.
  HDITEM read{HDI_WIDTH | HDI_FORMAT, 0, nullptr, nullptr, 0, 0, 0, 0, 0};
  ASSERT_TRUE(header.GetItem(1, &read));
  EXPECT_EQ(read.cxy, 160);
  EXPECT_EQ(read.fmt, HDF_OWNERDRAW | HDF_RIGHT);
  RECT rect;
  // Items stand side by side: the second begins at 200, where the first ends, and reaches 200 +
  // 160 = 360.
  ASSERT_TRUE(header.GetItemRect(1, &rect));
  EXPECT_EQ(rect.left, 200);
  EXPECT_EQ(rect.right, 360);

  host.ShowWindow(SW_SHOW);
  settle();
  // grab() paints the widget at once, which makes the header ask for its items to be drawn.
  pelna::mfc::widgetOf(header.m_hWnd)->grab();
  // Showing the window may already have painted it, so there can be more than two entries; the
  // first two are items 0 and 1 of the first pass.
  ASSERT_GE(header.drawn.size(), 2u);
  EXPECT_EQ(header.drawn[0].first, 0u);
  EXPECT_EQ(header.drawn[0].second.right, 200);
  EXPECT_EQ(header.drawn[1].first, 1u);
  host.DestroyWindow();
  settle();
}

TEST(Toolbar, TheArrowOfADropDownButtonAsksTheFrame) {
  class Frame : public CFrameWnd {
   public:
    Frame() {
      // The bar is created without an id of its own and so has AFX_IDW_TOOLBAR, under which its
      // notifications arrive.
      mapControlNotify(AFX_IDW_TOOLBAR, TBN_DROPDOWN, [this](NMHDR* header, LRESULT* result) {
        auto* notify = reinterpret_cast<NMTOOLBAR*>(header);
        // For a toolbar notification iItem is the command id, here 24680, and not the button's
        // index.
        items.push_back(notify->iItem);
        button = notify->rcButton;
        *result = TBDDRET_DEFAULT;
      });
      // Counts the command apart from the notification, so the test can tell a click on the arrow
      // from one on the rest of the button.
      mapCommand(24680, [this] { ++commands; });
    }
    std::vector<int> items;
    RECT button{0, 0, 0, 0};
    int commands = 0;
  };
  Frame frame;
  ASSERT_TRUE(frame.Create(nullptr, "frame"));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  const UINT ids[] = {24680, 24681};
  ASSERT_TRUE(bar.SetButtons(ids, 2));
  // Asks for arrows as a part of their own beside the button; the style set next marks the button
  // that gets one.
  bar.SendMessage(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
  bar.SetButtonStyle(0, TBSTYLE_DROPDOWN);
  EXPECT_EQ(bar.GetButtonStyle(0), static_cast<UINT>(TBSTYLE_DROPDOWN));
  frame.ShowWindow(SW_SHOW);
  frame.RecalcLayout();
  settle();

  auto* toolbar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(bar.m_hWnd));
  // The actions stand in button order, and widgetForAction gives the QToolButton that the toolbar
  // made for the first.
  auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(toolbar->actions().at(0)));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->popupMode(), QToolButton::MenuButtonPopup);
  // Three pixels from the right edge lies within the arrow's part of the button.
  QPoint arrow(button->width() - 3, button->height() / 2);
  QMouseEvent press(QEvent::MouseButtonPress, arrow, button->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // Only a press is sent: the arrow reacts to it without waiting for the release, and the frame's
  // handler has run when sendEvent returns.
  QCoreApplication::sendEvent(button, &press);
  EXPECT_EQ(frame.items, std::vector<int>{24680});
  EXPECT_EQ(frame.commands, 0);
  RECT expected;
  // TB_GETRECT finds the button by command id, so this is the rectangle the notification should
  // have carried.
  ASSERT_TRUE(bar.SendMessage(TB_GETRECT, 24680, reinterpret_cast<LPARAM>(&expected)));
  EXPECT_TRUE(EqualRect(&frame.button, &expected));
  // The rest of the button is the command.
  button->click();
  EXPECT_EQ(frame.commands, 1);
  frame.DestroyWindow();
  settle();
}

}  // namespace

namespace {

// The frame below is loaded with id 300, which finds both this string and the menu. In the string
// for 24900 the prompt stands before the line break and the short tip after it.
pelna::StringTable promptStrings(PELNA_THIS_MODULE(), {{300, "プロンプト"}, {24900, "ファイルを開きます\n開く"}});
pelna::MenuResources promptMenus(
    PELNA_THIS_MODULE(),
    {{300, {pelna::menuPopup("ファイル(&F)", {pelna::menuCommand(24900, "開く(&O)"), pelna::menuSeparator()})}}});

TEST(MenuPrompt, RestingOnAMenuItemShowsItsPromptInTheStatusBar) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.LoadFrame(300));
  CStatusBar status;
  ASSERT_TRUE(status.Create(&frame));
  // The separator pane comes first, at index 0, and is where a frame shows its prompts.
  const UINT indicators[] = {ID_SEPARATOR};
  status.SetIndicators(indicators, 1);
  frame.ShowWindow(SW_SHOW);
  settle();
  auto* main = qobject_cast<QMainWindow*>(pelna::mfc::widgetOf(frame.m_hWnd));
  ASSERT_NE(main, nullptr);
  QMenu* file = main->menuBar()->actions().at(0)->menu();
  ASSERT_NE(file, nullptr);
  // Emitting the signal stands in for the mouse resting on the item, so no popup has to be opened.
  emit file->hovered(file->actions().at(0));
  EXPECT_STREQ(status.GetPaneText(0), "ファイルを開きます");
  // The separator has no prompt; closing the menu brings back the idle one.
  emit file->hovered(file->actions().at(1));
  EXPECT_STREQ(status.GetPaneText(0), "ファイルを開きます");
  emit file->aboutToHide();
  EXPECT_STREQ(status.GetPaneText(0), "");
  frame.DestroyWindow();
  settle();
}

TEST(TrackSize, WmGetMinMaxInfoLimitsTheSizesTheUserMayGive) {
  class Sized : public CWnd {
   protected:
    void OnGetMinMaxInfo(MINMAXINFO* info) override {
      // Only the two tracking sizes are changed; the other fields keep what they came with. The
      // window's 300 by 200 lies between them.
      info->ptMinTrackSize = POINT{250, 150};
      info->ptMaxTrackSize = POINT{600, 400};
    }
  };
  Sized window;
  ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP | WS_THICKFRAME, 0, 0, 300, 200, nullptr, nullptr));
  window.ShowWindow(SW_SHOW);
  QWidget* widget = pelna::mfc::widgetOf(window.m_hWnd);
  // The answer ends up as the widget's own minimum and maximum sizes, which lets Qt hold the
  // user's resizing within them.
  EXPECT_EQ(widget->minimumSize(), QSize(250, 150));
  EXPECT_EQ(widget->maximumSize(), QSize(600, 400));
  window.DestroyWindow();
  settle();
}

}  // namespace

namespace {

// Read-only edits ask for their colours as statics do; the answer paints them.
TEST(ControlColours, TheParentsBrushAndTextColourPaintTheControl) {
  class Coloured : public CWnd {
   public:
    std::vector<std::pair<UINT, HWND>> asked;
    // A member, because the handler returns only the handle and the brush must still exist when
    // the control is painted.
    CBrush white{RGB(255, 255, 255)};

   protected:
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT kind) override {
      asked.push_back({kind, control ? control->m_hWnd : nullptr});
      if (control && control->GetDlgCtrlID() == 1030) {
        // The text colour travels back through the device context, the background through the
        // returned brush.
        dc->SetTextColor(RGB(0, 0, 255));
        return static_cast<HBRUSH>(white.m_hObject);
      }
      return CWnd::OnCtlColor(dc, control, kind);
    }
  };
  Coloured parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
  CWnd version;
  CWnd edit;
  // ES_READONLY is the only style that matters here: this edit asks with CTLCOLOR_STATIC, the
  // writable one below with CTLCOLOR_EDIT.
  ASSERT_TRUE(version.Create(WC_EDIT, "1.00", WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(0, 0, 80, 20), &parent, 1030));
  ASSERT_TRUE(edit.Create(WC_EDIT, "", WS_CHILD | WS_VISIBLE, CRect(0, 30, 80, 50), &parent, 1031));
  parent.ShowWindow(SW_SHOW);
  settle();
  pelna::mfc::widgetOf(parent.m_hWnd)->grab();
  std::vector<std::pair<UINT, HWND>> expected{{CTLCOLOR_STATIC, version.m_hWnd}, {CTLCOLOR_EDIT, edit.m_hWnd}};
  for (const auto& one : expected) {
    // Searches the list instead of comparing it whole, since how often and in which order the
    // controls ask depends on painting.
    EXPECT_NE(std::find(parent.asked.begin(), parent.asked.end(), one), parent.asked.end()) << one.first;
  }
  QWidget* shown = pelna::mfc::widgetOf(version.m_hWnd);
  // An edit's background is the palette's Base role, so the white brush must appear there and the
  // blue in Text.
  EXPECT_EQ(shown->palette().color(QPalette::Base), QColor(255, 255, 255));
  EXPECT_EQ(shown->palette().color(QPalette::Text), QColor(0, 0, 255));
  parent.DestroyWindow();
  settle();
}

}  // namespace

namespace {

// A button whose update handler disables it only at times is enabled again once the handler
// leaves it alone, as long as the frame runs its command; without a command it stays grey.
TEST(Toolbar, AButtonLeftAloneByItsUpdateHandlerIsEnabledWhenItsCommandIsHandled) {
  class Frame : public CFrameWnd {
   public:
    Frame() {
      // The command does nothing; that it is mapped at all is the one difference between 24977 and
      // 24978.
      mapCommand(24977, [] {});
      mapUpdateCommandUI(24977, [this](CCmdUI* ui) {
        // When `open` is true the handler says nothing, rather than enabling the button, and
        // leaves the state to the default rule.
        if (!open) ui->Enable(FALSE);
      });
      mapUpdateCommandUI(24978, [this](CCmdUI* ui) {
        if (!open) ui->Enable(FALSE);
      });
    }
    bool open = false;
  };
  Frame frame;
  ASSERT_TRUE(frame.Create(nullptr, "frame"));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  const UINT ids[] = {24977, 24978};
  ASSERT_TRUE(bar.SetButtons(ids, 2));
  auto* toolbar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(bar.m_hWnd));
  ASSERT_NE(toolbar, nullptr);
  // Runs the update directly instead of waiting for idle time. TRUE asks that buttons whose
  // command has no handler be disabled.
  bar.OnUpdateCmdUI(&frame, TRUE);
  EXPECT_FALSE(toolbar->actions().at(0)->isEnabled());
  EXPECT_FALSE(toolbar->actions().at(1)->isEnabled());
  frame.open = true;
  bar.OnUpdateCmdUI(&frame, TRUE);
  EXPECT_TRUE(toolbar->actions().at(0)->isEnabled());
  EXPECT_FALSE(toolbar->actions().at(1)->isEnabled()) << "nothing runs 24978";
}

TEST(Toolbar, ButtonsShowTheirImagesAndAPlaceHoldsAnEdit) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "frame"));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  const UINT ids[] = {32806, 32807, 1003, 32808};
  ASSERT_TRUE(bar.SetButtons(ids, 4));
  // Four images side by side, each 16 pixels wide: 4 * 16 = 64, one for each button.
  QImage strip(64, 15, QImage::Format_ARGB32);
  strip.fill(QColor(0, 128, 0));
  CBitmap bitmap;
  // Attach hands the bitmap to the CBitmap, which deletes it when the test ends.
  bitmap.Attach(pelna::mfc::makeBitmap(strip));
  bar.SetSizes(SIZE{23, 22}, SIZE{16, 15});
  ASSERT_TRUE(bar.SetBitmap(static_cast<HBITMAP>(bitmap.m_hObject)));
  auto* toolbar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(bar.m_hWnd));
  EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonIconOnly);
  for (QAction* action : toolbar->actions()) EXPECT_FALSE(action->icon().isNull());

  // The third button becomes a place 150 pixels wide for an edit; it keeps its id.
  CWnd edit;
  // The edit is a child of the bar and shares the id of the button whose place it fills. Its 10 by
  // 10 size is provisional until SetWindowPos below.
  ASSERT_TRUE(edit.Create(WC_EDIT, "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(0, 0, 10, 10), &bar, 1003));
  // For a separator the last argument is a width in pixels; for other buttons it would be an image
  // index.
  bar.SetButtonInfo(2, 1003, TBBS_SEPARATOR, 150);
  frame.ShowWindow(SW_SHOW);
  frame.RecalcLayout();
  settle();
  UINT id = 0;
  UINT style = 0;
  int width = 0;
  bar.GetButtonInfo(2, id, style, width);
  EXPECT_EQ(id, 1003u);
  EXPECT_EQ(width, 150);
  EXPECT_EQ(bar.CommandToIndex(1003), 2);
  CRect place;
  bar.GetItemRect(2, &place);
  EXPECT_GE(place.Width(), 150);
  CRect before;
  bar.GetItemRect(1, &before);
  // The place must begin no further left than the end of the button before it, so the edit covers
  // no button.
  EXPECT_GE(place.left, before.right);
  edit.SetWindowPos(nullptr, place.left, place.top, 150, place.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  QWidget* box = pelna::mfc::widgetOf(edit.m_hWnd);
  // As a direct child of the toolbar, the edit has its geometry in the same coordinates that
  // GetItemRect gives.
  EXPECT_EQ(box->parentWidget(), toolbar);
  EXPECT_EQ(box->geometry().left(), place.left);
  frame.DestroyWindow();
  settle();
}

// However a docked bar is hidden, its side of the main window gives back its room; shown
// again, it takes it back.
TEST(Docking, ABarHiddenOrShownInAnyWayGivesOrTakesItsRoomInItsSide) {
  struct Case {
    const char* name;
    std::function<void(CControlBar&)> hide;
  };
  const Case cases[] = {
      {"SetWindowPos", [](CControlBar& bar) {
         // With SWP_NOMOVE and SWP_NOSIZE the zeros are ignored, so the call does nothing but hide
         // the bar.
         bar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
       }},
      {"ShowWindow", [](CControlBar& bar) { bar.ShowWindow(SW_HIDE); }},
      {"ShowControlBar", [](CControlBar& bar) { bar.GetDockingFrame()->ShowControlBar(&bar, FALSE, FALSE); }},
      // The bar goes for good; its side takes a bar made later.
      {"DestroyWindow", [](CControlBar& bar) { bar.DestroyWindow(); }},
  };
  for (const Case& c : cases) {
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400}));
    // Docking has to be allowed on the frame and on the bar before DockControlBar can place the
    // bar at the bottom.
    frame.EnableDocking(CBRS_ALIGN_ANY);
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 4711));
    const UINT ids[] = {32806};
    ASSERT_TRUE(bar.SetButtons(ids, 1));
    bar.EnableDocking(CBRS_ALIGN_BOTTOM);
    frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_BOTTOM);
    frame.ShowWindow(SW_SHOW);
    settle();
    auto* main = qobject_cast<QMainWindow*>(pelna::mfc::widgetOf(frame.m_hWnd));
    ASSERT_NE(main, nullptr);
    QDockWidget* bottom = nullptr;
    // Finds the side by the area it occupies in the main window, without relying on a name.
    for (QDockWidget* dock : main->findChildren<QDockWidget*>()) {
      if (main->dockWidgetArea(dock) == Qt::BottomDockWidgetArea) bottom = dock;
    }
    ASSERT_NE(bottom, nullptr);
    // Checked before hiding, so that the later absence is really the work of the case's own call.
    EXPECT_TRUE(bottom->isVisible()) << c.name;
    c.hide(bar);
    // A destroyed bar's widget goes with the deferred deletions; the side follows on the next turn.
    settle();
    settle();
    EXPECT_FALSE(bottom->isVisible()) << c.name << ": the side holds nothing shown";
    // Only a destroyed window leaves m_hWnd null. The CToolBar object is still there and can be
    // created again, but has to be docked anew; in the other cases showing the bar is enough.
    if (!bar.m_hWnd) {
      ASSERT_TRUE(bar.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM, 4711));
      bar.EnableDocking(CBRS_ALIGN_BOTTOM);
      frame.DockControlBar(&bar, AFX_IDW_DOCKBAR_BOTTOM);
    } else {
      bar.ShowWindow(SW_SHOW);
    }
    settle();
    // Uses the pointer found before hiding: the side itself must have stayed, even when its only
    // bar was destroyed.
    EXPECT_TRUE(bottom->isVisible()) << c.name << ": shown again";
    frame.DestroyWindow();
    settle();
  }
}

// A button named after an icon of the desktop's theme shows it; one whose name the theme lacks
// keeps its bitmap's image, or its text where there is none.
TEST(Toolbar, ButtonsShowTheThemesPictureAndKeepTheirBitmapOrTextWhereTheThemeHasNone) {
  // The first three fields describe the setup and the input; `picture` tells whether an icon is
  // expected and `themeIcon` the name it should carry, empty when it does not come from the theme.
  struct Case {
    const char* name;
    bool bitmap;
    const char* theme;
    bool picture;
    QString themeIcon;
  };
  const Case cases[] = {
      {"theme, no bitmap", false, "document-new", true, QStringLiteral("document-new")},
      {"theme, bitmap", true, "document-save", true, QStringLiteral("document-save")},
      {"unknown name, bitmap", true, "pelna-no-such-icon", true, QString()},
      {"unknown name, no bitmap", false, "pelna-no-such-icon", false, QString()},
  };
  for (const Case& c : cases) {
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame"));
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    // The id 0 makes a separator, so the two real buttons are at indexes 0 and 2.
    const UINT ids[] = {32806, 0, 32807};
    ASSERT_TRUE(bar.SetButtons(ids, 3));
    ASSERT_TRUE(bar.SetButtonText(0, "first"));
    ASSERT_TRUE(bar.SetButtonText(2, "second"));
    CBitmap bitmap;
    if (c.bitmap) {
      // Two images of 16 pixels for two real buttons: the separator uses up none.
      QImage strip(32, 15, QImage::Format_ARGB32);
      strip.fill(QColor(0, 128, 0));
      bitmap.Attach(pelna::mfc::makeBitmap(strip));
      ASSERT_TRUE(bar.SetBitmap(static_cast<HBITMAP>(bitmap.m_hObject)));
    }
    // Called after SetBitmap, so the button may already have an image which the theme's picture
    // must replace and an unknown name must leave.
    bar.SetButtonIcon(0, c.theme);
    auto* toolbar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(bar.m_hWnd));
    ASSERT_NE(toolbar, nullptr);
    const QIcon icon = toolbar->actions().at(0)->icon();
    EXPECT_EQ(!icon.isNull(), c.picture) << c.name;
    EXPECT_EQ(icon.name(), c.themeIcon) << c.name;
    EXPECT_EQ(toolbar->actions().at(0)->text(), QStringLiteral("first")) << c.name;
    if (c.picture) {
      // Because the buttons have texts, the style is text under icon, unlike the bar without texts
      // above, which shows icons only.
      EXPECT_EQ(toolbar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << c.name << ": the texts stay under the pictures";
      // An icon can have a name and still hold no picture, so an actual pixmap is asked for as
      // well.
      EXPECT_FALSE(icon.pixmap(16, 16).isNull()) << c.name;
    }
    if (c.bitmap && c.themeIcon.isEmpty()) {
      // The point (8, 7) is the middle of a 16 by 15 image, away from any edge.
      EXPECT_EQ(icon.pixmap(16, 15).toImage().pixelColor(8, 7), QColor(0, 128, 0)) << c.name << ": the bitmap's image";
    }
    // The second button was named in no theme: its bitmap, or nothing.
    EXPECT_EQ(!toolbar->actions().at(2)->icon().isNull(), c.bitmap) << c.name;
    frame.DestroyWindow();
    settle();
  }
}

}  // namespace
