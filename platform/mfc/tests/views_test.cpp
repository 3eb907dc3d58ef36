/*
 * Drives MDI frames, child frames, views and a splitter through window messages and MFC calls,
 * then compares what MFC reports with the Qt widgets behind it. String, menu and icon tables
 * registered under shared ids give a loaded frame its title, menu bar and icon. The fixture shows
 * a main frame before a test and destroys it afterwards, while openChild adds children whose views
 * count draws, sizes and activations. Part of the work arrives through queued events, so tests
 * call settle between such an action and the checks that depend on it.
 */
#include "platform/mfc/cdc.h"
#include "platform/mfc/chtmlview.h"
#include "platform/mfc/crebar.h"
#include "platform/mfc/cmdichildwnd.h"
#include "platform/mfc/cmdiframewnd.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/csplitterwnd.h"
#include "platform/mfc/cview.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScrollBar>

#include <string>
#include <vector>

namespace {

// Defined ahead of the tables below, since objects in one source file are initialised in order and
// they take this value in their constructors.
const HMODULE viewsModule = PELNA_THIS_MODULE();

// The part before the newline becomes the child's window title: loading 311 gives "ファイル一覧",
// without "FileList".
pelna::StringTable viewStrings(viewsModule, {{310, "設計図書"}, {311, "ファイル一覧\nFileList"}, {312, "XML入力\nXMLInput"}});

// The three menus have one, two and three popups, so the texts on the menu bar tell which of them
// is showing.
pelna::MenuResources viewMenus(
    viewsModule,
    {{310, {pelna::menuPopup("ファイル(&F)", {pelna::menuCommand(24577, "新規作成(&N)")})}},
     {311, {pelna::menuPopup("ファイル(&F)", {pelna::menuCommand(24578, "開く(&O)")}),
            pelna::menuPopup("一覧(&L)", {pelna::menuCommand(32804, "上に移動")})}},
     {312, {pelna::menuPopup("ファイル(&F)", {pelna::menuCommand(24578, "開く(&O)")}),
            pelna::menuPopup("編集(&E)", {pelna::menuCommand(57634, "コピー(&C)")}),
            pelna::menuPopup("XML(&X)", {pelna::menuCommand(32815, "繰り返し")})}}});

QImage filled(QColor colour) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(colour);
  return image;
}
// Ids 311 and 312 match the child frames' strings and menus, so a single LoadFrame id finds all
// three resources.
pelna::mfc::ImageResources icons(viewsModule, RT_ICON, {{311, filled(Qt::blue)}, {312, filled(Qt::red)}});

using mfctest::settle;

// Records what its frame tells it and fills itself with its colour.
class ColourView : public CView {
  DECLARE_DYNCREATE(ColourView)
 public:
  void OnDraw(CDC* dc) override {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, colour);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(label, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ++draws;
  }
  // Appends 1 for activation and 0 for deactivation, so a test can check the number and order of
  // notices and not just the final state.
  void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override {
    activations.push_back(activate ? 1 : 0);
    CView::OnActivateView(activate, activateView, deactiveView);
  }
  // Counts a size only if the parent frame already reports itself zoomed when the message arrives.
  // A frame that set its state after sizing its view would leave the count at zero.
  void OnSize(UINT type, int cx, int cy) override {
    CView::OnSize(type, cx, cy);
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->IsZoomed()) ++zoomedSizes;
  }
  COLORREF colour = RGB(255, 255, 255);
  CString label;
  int draws = 0;
  int zoomedSizes = 0;
  std::vector<int> activations;
};
IMPLEMENT_DYNCREATE(ColourView, CView)

class PlainChild : public CMDIChildWnd {
  DECLARE_DYNCREATE(PlainChild)
};
IMPLEMENT_DYNCREATE(PlainChild, CMDIChildWnd)

// A child that takes one command before the frame.
class ListChild : public CMDIChildWnd {
  DECLARE_DYNCREATE(ListChild)
 public:
  // The count rises only when the command reaches this child, which shows whether routing went
  // through it.
  ListChild() { mapCommand(32804, [this] { ++moved; }); }
  int moved = 0;
};
IMPLEMENT_DYNCREATE(ListChild, CMDIChildWnd)

// A preview as the XML preview makes it: a rebar with its toolbar on the child frame, above it.
class BarPreview : public CHtmlView {
  DECLARE_DYNCREATE(BarPreview)
 protected:
  // Answering -1 makes the window's creation fail. The base class runs first so that the view is
  // set up before the bars are added.
  int OnCreate(LPCREATESTRUCT create) override {
    if (CHtmlView::OnCreate(create) == -1) return -1;
    static const UINT buttons[] = {32860, 32861};
    CFrameWnd* frame = GetParentFrame();
    // The rebar's parent is the frame and not this view, so the frame's layout can place the two
    // one above the other. The chain stops at the first failure, and the toolbar has its buttons
    // before it joins the rebar.
    if (!rebar.Create(frame, RBS_BANDBORDERS,
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
                      AFX_IDW_REBAR) ||
        !toolbar.Create(frame) || !toolbar.SetButtons(buttons, 2) || !rebar.AddBar(&toolbar)) {
      return -1;
    }
    return 0;
  }

 public:
  CReBar rebar;
  CToolBar toolbar;
};
IMPLEMENT_DYNCREATE(BarPreview, CHtmlView)

class MainFrame : public CMDIFrameWnd {
 public:
  MainFrame() { mapCommand(24577, [this] { ++created; }); }
  int created = 0;
};

// Reads the menu bar from the Qt side, so it tests what is displayed and not what MFC believes.
// The list is empty if the frame's widget is no QMainWindow, and also if the bar holds no menus.
std::vector<std::string> menuBarTexts(HWND frame) {
  std::vector<std::string> texts;
  auto* window = qobject_cast<QMainWindow*>(pelna::mfc::widgetOf(frame));
  if (!window || !window->menuBar()) return texts;
  for (QAction* action : window->menuBar()->actions()) texts.push_back(action->text().toStdString());
  return texts;
}

// A frame with its own menu and children made as the window manager makes them.
struct MdiFixture : ::testing::Test {
  void SetUp() override {
    frame = new MainFrame;
    ASSERT_TRUE(frame->LoadFrame(310, WS_OVERLAPPEDWINDOW));
    // A fixed size gives the layout tests a known amount of room.
    frame->MoveWindow(0, 0, 900, 640);
    frame->ShowWindow(SW_SHOW);
    settle();
  }
  // The frame object is deleted here and nowhere else in the tests. One test closes the frame
  // itself, so DestroyWindow must also cope with a window that is already gone.
  void TearDown() override {
    frame->DestroyWindow();
    delete frame;
    settle();
  }
  // Creates the child through its runtime class and lets LoadFrame build a ColourView from the
  // context. Answers null if LoadFrame fails. The view is then made active and the layout
  // recalculated, so the pane has its size on return.
  CMDIChildWnd* openChild(UINT id, CRuntimeClass* frameClass = RUNTIME_CLASS(PlainChild)) {
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ColourView);
    auto* child = static_cast<CMDIChildWnd*>(frameClass->CreateObject());
    if (!child->LoadFrame(id, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, frame, &context)) return nullptr;
    // The view made from the context is found by the first pane's control id, as no pointer to it
    // is handed back.
    auto* view = dynamic_cast<CView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST));
    child->SetActiveView(view);
    child->RecalcLayout();
    return child;
  }
  MainFrame* frame = nullptr;
};

TEST_F(MdiFixture, ChildrenMakeTheirFirstPaneFromTheContextAndTakeTheirResources) {
  CMDIChildWnd* child = openChild(311);
  ASSERT_NE(child, nullptr);
  settle();
  auto* view = dynamic_cast<ColourView*>(child->GetActiveView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
  EXPECT_EQ(view->GetParentFrame(), child);
  CString title;
  child->GetWindowText(title);
  EXPECT_STREQ(title, "ファイル一覧");
  auto* sub = qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(child->m_hWnd));
  ASSERT_NE(sub, nullptr);
  EXPECT_FALSE(sub->windowIcon().isNull());
  // The pane fills the child's client area, which is the subwindow's inner widget.
  CRect client;
  child->GetClientRect(&client);
  CRect pane;
  view->GetClientRect(&pane);
  // The MFC client size must equal the inner widget's size, or coordinates would differ between
  // the two sides.
  EXPECT_EQ(client.Width(), sub->widget()->width());
  EXPECT_EQ(client.Height(), sub->widget()->height());
  // Up to four pixels may be lost in each direction: a client 400 wide accepts a pane from 396.
  EXPECT_GE(pane.Width(), client.Width() - 4);
  EXPECT_GE(pane.Height(), client.Height() - 4);
  EXPECT_EQ(frame->MDIGetActive(), child);
}

TEST_F(MdiFixture, ActivatingAnotherChildSwitchesTheMenuBar) {
  using Texts = std::vector<std::string>;
  const Texts own{"ファイル(&F)"};
  const Texts list{"ファイル(&F)", "一覧(&L)"};
  const Texts xml{"ファイル(&F)", "編集(&E)", "XML(&X)"};
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), own);

  CMDIChildWnd* first = openChild(311, RUNTIME_CLASS(ListChild));
  ASSERT_NE(first, nullptr);
  // Checked without settling first, so the menu must already have changed when openChild returns.
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), list);
  CMDIChildWnd* second = openChild(312);
  ASSERT_NE(second, nullptr);
  settle();
  EXPECT_EQ(frame->MDIGetActive(), second);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), xml);

  // The window manager activates a listed child through the MDI client.
  auto* firstView = static_cast<ColourView*>(first->GetActiveView());
  auto* secondView = static_cast<ColourView*>(second->GetActiveView());
  // Opening the children recorded activations too; clearing them leaves just those of the switch
  // that follows.
  firstView->activations.clear();
  secondView->activations.clear();
  ::SendMessage(::GetParent(first->m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first->m_hWnd), 0);
  settle();
  EXPECT_EQ(frame->MDIGetActive(), first);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), list);
  // Comparing whole vectors also catches repeats: a second notice would give {1, 1} and fail.
  EXPECT_EQ(firstView->activations, std::vector<int>{1});
  EXPECT_EQ(secondView->activations, std::vector<int>{0});
  auto* area = qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(frame->m_hWndMDIClient));
  ASSERT_NE(area, nullptr);
  // Qt's own idea of the active subwindow has to agree with MDIGetActive.
  EXPECT_EQ(area->activeSubWindow(), pelna::mfc::widgetOf(first->m_hWnd));

  // A subwindow the user picks activates its child the same way.
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(second->m_hWnd)));
  settle();
  EXPECT_EQ(frame->MDIGetActive(), second);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), xml);

  // Commands reach the active child before the frame; the frame's own still work.
  ::SendMessage(frame->m_hWnd, WM_COMMAND, 32804, 0);
  // The first child maps this command but is not active, so its count stays at 0.
  EXPECT_EQ(static_cast<ListChild*>(first)->moved, 0);
  frame->MDIActivate(first);
  ::SendMessage(frame->m_hWnd, WM_COMMAND, 32804, 0);
  EXPECT_EQ(static_cast<ListChild*>(first)->moved, 1);
  ::SendMessage(frame->m_hWnd, WM_COMMAND, 24577, 0);
  // The active ListChild has no mapping for 24577, so the command goes on to the frame.
  EXPECT_EQ(frame->created, 1);

  // Closing the active child activates the other; closing the last gives the frame its own menu.
  first->DestroyWindow();
  settle();
  EXPECT_EQ(frame->MDIGetActive(), second);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), xml);
  // The first child went by DestroyWindow and this one goes by WM_CLOSE, so both ways of closing
  // are covered.
  second->SendMessage(WM_CLOSE);
  settle();
  EXPECT_EQ(frame->MDIGetActive(), nullptr);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), own);
}

// The texts of a menu's items as they stand, a ticked one led by "*".
std::vector<std::string> itemTexts(HMENU menu) {
  std::vector<std::string> texts;
  for (int i = 0; i < ::GetMenuItemCount(menu); ++i) {
    char text[128] = {};
    ::GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    const UINT state = ::GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    texts.push_back(state & MF_SEPARATOR ? "-" : std::string(state & MF_CHECKED ? "*" : "") + text);
  }
  return texts;
}

TEST_F(MdiFixture, TheWindowMenuListsTheOpenChildrenAndActivatesTheOneChosen) {
  using Texts = std::vector<std::string>;
  HMENU windows = ::CreatePopupMenu();
  ::AppendMenu(windows, MF_STRING, ID_WINDOW_CASCADE, "重ねて表示(&C)");
  ::AppendMenu(windows, MF_STRING, ID_WINDOW_TILE_HORZ, "並べて表示(&T)");
  // updateMenu is called directly, standing in for the user opening the menu.
  frame->updateMenu(windows);
  EXPECT_EQ(itemTexts(windows), (Texts{"重ねて表示(&C)", "並べて表示(&T)"})) << "no child, no list";

  CMDIChildWnd* first = openChild(311);
  CMDIChildWnd* second = openChild(312);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  first->SetWindowText("INDEX_D.XML XML入力");
  second->SetWindowText("REPORT.XML XML入力");
  settle();
  // Opened twice, the menu lists each child once, the active one ticked.
  frame->updateMenu(windows);
  frame->updateMenu(windows);
  // The numbers follow the order of opening, and the tick is on the second child because it was
  // opened last. The separator belongs to the list, as it is absent when no child is open.
  EXPECT_EQ(itemTexts(windows), (Texts{"重ねて表示(&C)", "並べて表示(&T)", "-", "&1 INDEX_D.XML XML入力",
                                        "*&2 REPORT.XML XML入力"}));
  // The offset from the first child id picks the entry, so an offset of 0 means "&1".
  frame->SendMessage(WM_COMMAND, MAKEWPARAM(AFX_IDM_FIRST_MDICHILD, 0), 0);
  settle();
  EXPECT_EQ(frame->MDIGetActive(), first);
  frame->updateMenu(windows);
  EXPECT_EQ(itemTexts(windows), (Texts{"重ねて表示(&C)", "並べて表示(&T)", "-", "*&1 INDEX_D.XML XML入力",
                                        "&2 REPORT.XML XML入力"}));
  // A closed child leaves the list.
  first->DestroyWindow();
  settle();
  frame->updateMenu(windows);
  // The numbers close up after a removal: REPORT.XML moves from "&2" to "&1", and it also takes
  // over as the active child.
  EXPECT_EQ(itemTexts(windows), (Texts{"重ねて表示(&C)", "並べて表示(&T)", "-", "*&1 REPORT.XML XML入力"}));
  ::DestroyMenu(windows);
}

// 重ねて表示 lays the children out one title bar's step apart, each at least two thirds of the
// area with its pane filling it (a maximised one too), the active child in front.
TEST_F(MdiFixture, CascadeStepsTheChildrenAtAUsableSizeWithTheirPanes) {
  std::vector<CMDIChildWnd*> children;
  // Id 311 is used twice, so children that share their resources are laid out as well.
  for (UINT id : {311u, 312u, 311u}) children.push_back(openChild(id));
  for (CMDIChildWnd* child : children) ASSERT_NE(child, nullptr);
  auto* maximised = qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(children[0]->m_hWnd));
  ASSERT_NE(maximised, nullptr);
  maximised->showMaximized();
  // The middle child is made active so that the last check can tell a kept active child from one
  // that merely came first or last in the cascade.
  frame->MDIActivate(children[1]);
  settle();
  frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_WINDOW_CASCADE, 0), 0);
  settle();
  auto* area = qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(frame->m_hWndMDIClient));
  ASSERT_NE(area, nullptr);
  const QSize room = area->viewport()->size();
  // Starting below zero lets the first child stand at 0, 0 and still pass the strict comparison.
  QPoint previous(-1, -1);
  for (CMDIChildWnd* child : children) {
    auto* sub = qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(child->m_hWnd));
    ASSERT_NE(sub, nullptr);
    EXPECT_FALSE(sub->isMaximized());
    // Multiplying before dividing matters in integers: a room 900 wide asks for 600, while 2 / 3
    // alone would be 0.
    EXPECT_GE(sub->width(), room.width() * 2 / 3);
    EXPECT_GE(sub->height(), room.height() * 2 / 3);
    EXPECT_TRUE(QRect(QPoint(0, 0), room).contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y();
    // Both coordinates must grow strictly from one child to the next, in the order they were
    // opened.
    EXPECT_GT(sub->x(), previous.x());
    EXPECT_GT(sub->y(), previous.y());
    previous = sub->pos();
    CRect client;
    child->GetClientRect(&client);
    CRect pane;
    child->GetActiveView()->GetClientRect(&pane);
    EXPECT_GE(pane.Width(), client.Width() - 4);
    EXPECT_GE(pane.Height(), client.Height() - 4);
    // The comparison with the client area would pass if both had collapsed, so the pane is also
    // measured against the room.
    EXPECT_GT(pane.Height(), room.height() / 3) << "the pane shows below the title bar";
  }
  EXPECT_EQ(frame->MDIGetActive(), children[1]);
}

// A child standing partly outside the area is brought into sight by the area's scroll bars.
TEST_F(MdiFixture, AChildReachingPastTheAreaIsBroughtIntoSightByItsScrollBars) {
  CMDIChildWnd* child = openChild(311);
  ASSERT_NE(child, nullptr);
  auto* area = qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(frame->m_hWndMDIClient));
  auto* sub = qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(child->m_hWnd));
  ASSERT_NE(area, nullptr);
  ASSERT_NE(sub, nullptr);
  settle();
  const QSize room = area->viewport()->size();
  // The child starts at one half and is three quarters long, so it ends a quarter past the room on
  // both axes: in a room of 800 it spans 400 to 1000.
  sub->setGeometry(room.width() / 2, room.height() / 2, room.width() * 3 / 4, room.height() * 3 / 4);
  settle();
  ASSERT_TRUE(area->verticalScrollBar()->isVisible());
  ASSERT_TRUE(area->horizontalScrollBar()->isVisible());
  area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  settle();
  // The viewport is measured again because visible scroll bars can take space from it; the older
  // size could be too large.
  const QRect seen(QPoint(0, 0), area->viewport()->size());
  EXPECT_TRUE(seen.contains(sub->geometry())) << sub->geometry().x() << "," << sub->geometry().y() << " "
                                              << sub->width() << "x" << sub->height();
}

TEST_F(MdiFixture, AMaximisedChildIsZoomedWhenItsViewHearsOfTheNewSize) {
  CMDIChildWnd* child = openChild(311);
  ASSERT_NE(child, nullptr);
  auto* view = static_cast<ColourView*>(child->GetActiveView());
  EXPECT_FALSE(child->IsZoomed());
  auto* sub = qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(child->m_hWnd));
  ASSERT_NE(sub, nullptr);
  sub->showMaximized();
  settle();
  EXPECT_TRUE(child->IsZoomed());
  // This proves the order: sizes are counted only while the frame reports itself zoomed, so one
  // above zero means the state was set before the view heard of its size.
  EXPECT_GT(view->zoomedSizes, 0);
  sub->showNormal();
  settle();
  EXPECT_FALSE(child->IsZoomed());
}

// The child is built by hand because openChild always puts a ColourView in the context.
TEST_F(MdiFixture, APreviewPutsItsRebarOnTheChildFrameAboveItself) {
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(BarPreview);
  auto* child = static_cast<CMDIChildWnd*>(RUNTIME_CLASS(PlainChild)->CreateObject());
  ASSERT_TRUE(child->LoadFrame(311, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, frame, &context));
  auto* view = dynamic_cast<BarPreview*>(child->GetDlgItem(AFX_IDW_PANE_FIRST));
  ASSERT_NE(view, nullptr);
  child->SetActiveView(view);
  child->RecalcLayout();
  settle();
  EXPECT_EQ(view->rebar.GetParent(), child);
  CRect bar;
  view->rebar.GetWindowRect(&bar);
  // Both rectangles start in screen coordinates and are moved into the child's client area, so
  // they can be compared with each other and with its client rectangle.
  child->ScreenToClient(&bar);
  CRect pane;
  view->GetWindowRect(&pane);
  child->ScreenToClient(&pane);
  CRect client;
  child->GetClientRect(&client);
  EXPECT_EQ(bar.top, 0);
  EXPECT_GT(bar.Height(), 0);
  // The pane starts exactly where the bar ends, without gap or overlap: a bar from 0 to 30 puts
  // the pane's top at 30.
  EXPECT_EQ(pane.top, bar.bottom);
  EXPECT_EQ(pane.bottom, client.bottom);
}

TEST_F(MdiFixture, ClosingTheFrameWithChildrenOpenReleasesEveryMenuOnce) {
  ASSERT_NE(openChild(311), nullptr);
  ASSERT_NE(openChild(312), nullptr);
  // With a child active the frame shows a menu other than its default one, so two separate handles
  // have to be released.
  HMENU shown = ::GetMenu(frame->m_hWnd);
  EXPECT_NE(shown, frame->m_hMenuDefault);
  // Copied before the window is destroyed, so that the check afterwards does not depend on what
  // the frame still holds.
  HMENU own = frame->m_hMenuDefault;
  frame->DestroyWindow();
  settle();
  EXPECT_FALSE(::IsMenu(shown));
  EXPECT_FALSE(::IsMenu(own));
}

TEST_F(MdiFixture, AStaticSplitterSharesItsChildBetweenTwoPanesTheUserCanResize) {
  // A second child beside the splitter gives MDITile something to share the area with.
  auto* list = static_cast<ColourView*>(openChild(311)->GetActiveView());
  list->colour = RGB(224, 240, 255);
  list->label = "ファイル一覧";

  // The relate-preview child: a 1 x 2 splitter as its first pane, the left view active.
  auto* child = static_cast<CMDIChildWnd*>(RUNTIME_CLASS(PlainChild)->CreateObject());
  // A null context leaves the child without a view, so the splitter can take the first pane's id.
  ASSERT_TRUE(child->LoadFrame(312, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, frame, nullptr));
  // The splitter is a local variable, while the child that holds it lives on until TearDown. Its
  // window is therefore destroyed at the end of the test, before the object leaves scope.
  CSplitterWnd splitter;
  ASSERT_TRUE(splitter.CreateStatic(child, 1, 2));
  EXPECT_EQ(splitter.GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
  ASSERT_TRUE(splitter.CreateView(0, 0, RUNTIME_CLASS(ColourView), CSize(200, 0), nullptr));
  ASSERT_TRUE(splitter.CreateView(0, 1, RUNTIME_CLASS(ColourView), CSize(0, 0), nullptr));
  // The cell already holds a view, so a second one must be refused.
  EXPECT_FALSE(splitter.CreateView(0, 1, RUNTIME_CLASS(ColourView), CSize(0, 0), nullptr));
  auto* left = dynamic_cast<ColourView*>(splitter.GetPane(0, 0));
  auto* right = dynamic_cast<ColourView*>(splitter.GetPane(0, 1));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(left->GetDlgCtrlID(), splitter.IdFromRowCol(0, 0));
  EXPECT_EQ(left->GetParentFrame(), child);
  left->colour = RGB(255, 244, 214);
  left->label = "プレビュー";
  right->colour = RGB(226, 244, 226);
  right->label = "サムネイル";
  child->SetActiveView(left);
  child->RecalcLayout();
  CRect client;
  splitter.GetClientRect(&client);
  CRect frameClient;
  child->GetClientRect(&frameClient);
  EXPECT_EQ(client.Size(), frameClient.Size());
  // A client width of 800 gives the left column 480; the minimum of 0 keeps it from being hidden.
  splitter.SetColumnInfo(0, client.Width() * 60 / 100, 0);
  splitter.RecalcLayout();

  int current = 0;
  // Starting from -1 shows that the call really wrote the 0 expected below.
  int minimum = -1;
  splitter.GetColumnInfo(0, current, minimum);
  EXPECT_EQ(current, client.Width() * 60 / 100);
  EXPECT_EQ(minimum, 0);
  CRect leftRect;
  left->GetWindowRect(&leftRect);
  splitter.ScreenToClient(&leftRect);
  CRect rightRect;
  right->GetWindowRect(&rightRect);
  splitter.ScreenToClient(&rightRect);
  EXPECT_EQ(leftRect, CRect(0, 0, current, client.Height()));
  // The gap between the panes is the bar that the user drags.
  EXPECT_GT(rightRect.left, leftRect.right);
  EXPECT_EQ(rightRect.right, client.right);

  // Dragging the bar moves the boundary; a minimum above the ideal width hides the column.
  int bar = leftRect.right + 2;
  splitter.SendMessage(WM_LBUTTONDOWN, 1, MAKELPARAM(bar, 20));
  splitter.SendMessage(WM_MOUSEMOVE, 1, MAKELPARAM(120, 20));
  splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(120, 20));
  splitter.GetColumnInfo(0, current, minimum);
  // The column ends where the pointer was released. With an edge at 480 grabbed at 482, moving by
  // the distance dragged would give 118 and not 120.
  EXPECT_EQ(current, 120);
  splitter.SetColumnInfo(0, 10, 20);
  splitter.RecalcLayout();
  splitter.GetColumnInfo(0, current, minimum);
  // An ideal of 10 under a minimum of 20 yields 0; the column is not widened to 20.
  EXPECT_EQ(current, 0);
  // Brings the hidden column back so that the picture taken below has both panes.
  splitter.SetColumnInfo(0, client.Width() * 60 / 100, 0);
  splitter.RecalcLayout();

  frame->MDITile();
  settle();
  std::string png = mfctest::grab(frame->m_hWnd, "mdi-splitter.png");
  QImage picture(QString::fromStdString(png));
  // grab answers a path even when nothing was saved, so loading the file is the real check.
  ASSERT_FALSE(picture.isNull());
  EXPECT_GT(left->draws, 0);
  EXPECT_GT(right->draws, 0);
  EXPECT_GT(list->draws, 0);
  splitter.DestroyWindow();
}

}  // namespace
