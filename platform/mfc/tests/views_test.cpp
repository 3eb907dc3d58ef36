#include "platform/mfc/cdc.h"
#include "platform/mfc/cmdichildwnd.h"
#include "platform/mfc/cmdiframewnd.h"
#include "platform/mfc/cmenu.h"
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

#include <string>
#include <vector>

namespace {

const HMODULE testModule = PELNA_THIS_MODULE();

pelna::StringTable strings(testModule, {{310, "設計図書"}, {311, "ファイル一覧\nFileList"}, {312, "XML入力\nXMLInput"}});

pelna::MenuResources menus(
    testModule,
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
pelna::mfc::ImageResources icons(testModule, RT_ICON, {{311, filled(Qt::blue)}, {312, filled(Qt::red)}});

using mfctest::settle;

// Records what its frame tells it and fills itself with its colour.
class ColourView : public CView {
  DECLARE_DYNCREATE(ColourView)
 public:
  void OnDraw(CDC* dc) override {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, colour);
    ++draws;
  }
  void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView) override {
    activations.push_back(activate ? 1 : 0);
    CView::OnActivateView(activate, activateView, deactiveView);
  }
  COLORREF colour = RGB(255, 255, 255);
  int draws = 0;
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
  ListChild() { mapCommand(32804, [this] { ++moved; }); }
  int moved = 0;
};
IMPLEMENT_DYNCREATE(ListChild, CMDIChildWnd)

class MainFrame : public CMDIFrameWnd {
 public:
  MainFrame() { mapCommand(24577, [this] { ++created; }); }
  int created = 0;
};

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
    frame->MoveWindow(0, 0, 900, 640);
    frame->ShowWindow(SW_SHOW);
    settle();
  }
  void TearDown() override {
    frame->DestroyWindow();
    delete frame;
    settle();
  }
  CMDIChildWnd* openChild(UINT id, CRuntimeClass* frameClass = RUNTIME_CLASS(PlainChild)) {
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(ColourView);
    auto* child = static_cast<CMDIChildWnd*>(frameClass->CreateObject());
    if (!child->LoadFrame(id, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, frame, &context)) return nullptr;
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
  EXPECT_EQ(client.Width(), sub->widget()->width());
  EXPECT_EQ(client.Height(), sub->widget()->height());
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
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), list);
  CMDIChildWnd* second = openChild(312);
  ASSERT_NE(second, nullptr);
  settle();
  EXPECT_EQ(frame->MDIGetActive(), second);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), xml);

  // The window manager activates a listed child through the MDI client.
  auto* firstView = static_cast<ColourView*>(first->GetActiveView());
  auto* secondView = static_cast<ColourView*>(second->GetActiveView());
  firstView->activations.clear();
  secondView->activations.clear();
  ::SendMessage(::GetParent(first->m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(first->m_hWnd), 0);
  settle();
  EXPECT_EQ(frame->MDIGetActive(), first);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), list);
  EXPECT_EQ(firstView->activations, std::vector<int>{1});
  EXPECT_EQ(secondView->activations, std::vector<int>{0});
  auto* area = qobject_cast<QMdiArea*>(pelna::mfc::widgetOf(frame->m_hWndMDIClient));
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->activeSubWindow(), pelna::mfc::widgetOf(first->m_hWnd));

  // A subwindow the user picks activates its child the same way.
  area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(pelna::mfc::widgetOf(second->m_hWnd)));
  settle();
  EXPECT_EQ(frame->MDIGetActive(), second);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), xml);

  // Commands reach the active child before the frame; the frame's own still work.
  ::SendMessage(frame->m_hWnd, WM_COMMAND, 32804, 0);
  EXPECT_EQ(static_cast<ListChild*>(first)->moved, 0);
  frame->MDIActivate(first);
  ::SendMessage(frame->m_hWnd, WM_COMMAND, 32804, 0);
  EXPECT_EQ(static_cast<ListChild*>(first)->moved, 1);
  ::SendMessage(frame->m_hWnd, WM_COMMAND, 24577, 0);
  EXPECT_EQ(frame->created, 1);

  // Closing the active child activates the other; closing the last gives the frame its own menu.
  first->DestroyWindow();
  settle();
  EXPECT_EQ(frame->MDIGetActive(), second);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), xml);
  second->SendMessage(WM_CLOSE);
  settle();
  EXPECT_EQ(frame->MDIGetActive(), nullptr);
  EXPECT_EQ(menuBarTexts(frame->m_hWnd), own);
}

TEST_F(MdiFixture, ClosingTheFrameWithChildrenOpenReleasesEveryMenuOnce) {
  ASSERT_NE(openChild(311), nullptr);
  ASSERT_NE(openChild(312), nullptr);
  HMENU shown = ::GetMenu(frame->m_hWnd);
  EXPECT_NE(shown, frame->m_hMenuDefault);
  HMENU own = frame->m_hMenuDefault;
  frame->DestroyWindow();
  settle();
  EXPECT_FALSE(::IsMenu(shown));
  EXPECT_FALSE(::IsMenu(own));
}

}  // namespace
