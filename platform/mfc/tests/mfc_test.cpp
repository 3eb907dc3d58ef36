/*
 * Runs dialogs, windows, an owner-drawn button and an MDI frame on Qt widgets, and checks them
 * both through MFC calls and through the widgets behind them. Resource tables registered under the
 * test's module supply the menus, strings, accelerators and dialog templates that are looked up by
 * id. DoModal blocks its caller, so a ModalDriverScope is set up first and its callback works and
 * closes the dialog from inside. When a worker thread sends a message or opens a dialog, the
 * test's thread keeps processing events until the worker is done, because the work itself runs
 * there.
 */
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cmdiframewnd.h"
#include "platform/mfc/crebar.h"
#include "platform/mfc/cmenu.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/kernel.h"
#include "platform/win/menu.h"
#include "platform/win/module.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <QWidget>

#include <atomic>
#include <functional>
#include <vector>
#include <filesystem>
#include <thread>

namespace {

// Stands before the resource tables because their initialisers use it, and objects in one file are
// initialised in order.
const HMODULE testModule = PELNA_THIS_MODULE();

// Command strings hold the prompt, a line break and the tip. The id 59142 is a pane of DemoFrame's
// status bar.
pelna::StringTable strings(testModule, {{128, "Pelnaアシスト"}, {24577, "新規にファイルを作成\n新規作成"},
                                        {24578, "開く\n開く"}, {59142, "カナ"}});

pelna::MenuResources menus(
    testModule,
    {{128, {pelna::menuPopup("ファイル(&F)", {pelna::menuCommand(24577, "新規作成(&N)\tCtrl+N"),
                                              pelna::menuSeparator(),
                                              pelna::menuCommand(24578, "開く(&O)")})}},
     {200, {pelna::menuPopup("ツール(&T)", {pelna::menuCommand(25116, "ツールB")})}}});

// Ctrl+N gives 24577, the same command as the first menu item. Sharing id 128 with the menu lets
// one LoadFrame call find both.
pelna::AcceleratorResources accelerators(testModule, {{128, {{FVIRTKEY | FCONTROL, 'N', 24577}}}});

// Places and sizes are in dialog units, which depend on the font. The edit 1001 starts at (50, 8)
// and measures 140 by 14, so it ends at (190, 22).
pelna::DialogResources mfcDialogs(
    testModule,
    {{140, pelna::DialogTemplate{DS_SETFONT | WS_POPUP | WS_CAPTION, 0, 0, 0, 200, 100, "テスト",
                                 "ＭＳ Ｐゴシック", 9,
                                 {{WC_STATIC, "名前(&N):", 1000, SS_LEFT | WS_VISIBLE, 0, 7, 10, 40, 8},
                                  {WC_EDIT, "", 1001, WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 50, 8, 140, 14},
                                  {WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_VISIBLE | WS_TABSTOP, 0, 86, 79, 50, 14},
                                  {WC_BUTTON, "キャンセル", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 0, 143, 79, 50, 14}}}}});

using mfctest::grab;
using mfctest::settle;

class NameDialog : public CDialog {
 public:
  NameDialog() : CDialog(140) {}
  BOOL OnInitDialog() override {
    // The base class comes first, and the text is set once the controls are ready.
    CDialog::OnInitDialog();
    SetDlgItemText(1001, "初期値");
    initialised = true;
    return TRUE;
  }
  void OnOK() override {
    // The text is read before CDialog::OnOK ends the dialog; once the window is gone there is no
    // edit to read from.
    GetDlgItemText(1001, entered);
    CDialog::OnOK();
  }
  bool initialised = false;
  CString entered;
};

TEST(Dialog, ControlsStandWhereTheTemplatePutsThemInDialogUnits) {
  pelna::mfc::ModalDriverScope driver([](CDialog& dialog) {
    // MapDialogRect turns the edit's template rectangle into pixels in place, so the expected
    // values follow the font instead of being fixed numbers.
    RECT units{50, 8, 190, 22};
    dialog.MapDialogRect(&units);
    CRect frame;
    dialog.GetWindowRect(&frame);
    CRect edit;
    dialog.GetDlgItem(1001)->GetWindowRect(&edit);
    // GetWindowRect answers in screen coordinates, while the template counts from the client
    // area's corner.
    dialog.ScreenToClient(&edit);
    EXPECT_EQ((std::vector<LONG>{edit.left, edit.top, edit.right, edit.bottom}),
              (std::vector<LONG>{units.left, units.top, units.right, units.bottom}));
    // The 200 by 100 of the template is the client area; the caption comes on top of it.
    RECT whole{0, 0, 200, 100};
    dialog.MapDialogRect(&whole);
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(client.Width(), whole.right);
    EXPECT_EQ(client.Height(), whole.bottom);
    QWidget* widget = pelna::mfc::widgetOf(dialog.GetDlgItem(1001)->m_hWnd);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), QRect(edit.left, edit.top, edit.Width(), edit.Height()));
    std::string png = grab(dialog.m_hWnd, "dialog.png");
    EXPECT_TRUE(std::filesystem::exists(png));
    // Ends the modal loop; until then DoModal below does not return.
    dialog.EndDialog(IDCANCEL);
  });
  NameDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  settle();
}

TEST(Dialog, ModalDriverPressesTheButtonAfterInitialisation) {
  pelna::mfc::ModalDriverScope driver([](CDialog& dialog) {
    CString text;
    dialog.GetDlgItemText(1001, text);
    EXPECT_STREQ(text, "初期値");
    dialog.SetDlgItemText(1001, "山田");
    // Goes through the real button, so OnOK runs and fills `entered`, which EndDialog alone would
    // not do.
    dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
  });
  NameDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(dialog.initialised);
  EXPECT_STREQ(dialog.entered, "山田");
  // The window is gone after DoModal, but the object stays and its members can still be read.
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  settle();
}

TEST(Dialog, MissingTemplateFailsWithoutAWindow) {
  CDialog dialog(999);
  EXPECT_EQ(dialog.DoModal(), -1);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST(Dialog, WorkerAsksForAModalDialogThatRunsOnTheGuiThread) {
  std::atomic<DWORD> ranOn{0};
  pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
    ranOn = GetCurrentThreadId();
    dialog.EndDialog(IDOK);
  });
  std::atomic<INT_PTR> result{0};
  std::atomic<bool> done{false};
  // The dialog object lives on the worker's stack, while the driver's callback, and so the
  // dialog's loop, runs on the GUI thread.
  std::thread worker([&] {
    NameDialog dialog;
    result = dialog.DoModal();
    done = true;
  });
  // Joining at once would deadlock: the worker waits for this thread to run its dialog. The 10 ms
  // limit lets `done` be looked at again.
  while (!done) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  worker.join();
  EXPECT_EQ(result.load(), IDOK);
  EXPECT_EQ(ranOn.load(), pelna::mfc::guiThreadId());
  settle();
}

// A template that only another module holds: the worker's resource module, not the
// user-interface thread's, decides where it is found.
TEST(Dialog, WorkersResourceModuleGivesTheTemplateOfItsModalDialog) {
  // Must be a loaded module different from the test's own, or the template would be found without
  // the worker's setting.
  const HMODULE other = GetModuleHandle("libpelnamfc.so");
  ASSERT_NE(other, nullptr);
  ASSERT_NE(other, testModule);
  pelna::DialogResources elsewhere(
      other, {{141, pelna::DialogTemplate{DS_SETFONT | WS_POPUP | WS_CAPTION, 0, 0, 0, 100, 40, "別", "ＭＳ Ｐゴシック",
                                          9, {{WC_BUTTON, "OK", IDOK, BS_DEFPUSHBUTTON | WS_VISIBLE, 0, 25, 20, 50, 14}}}}});
  pelna::mfc::ModalDriverScope driver([](CDialog& dialog) { dialog.EndDialog(IDOK); });
  std::atomic<INT_PTR> result{0};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    // Set inside the worker and before DoModal, so that id 141 is looked up in the other module.
    pelna::ResourceModuleScope scope(other);
    CDialog dialog(141);
    result = dialog.DoModal();
    done = true;
  });
  while (!done) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  worker.join();
  EXPECT_EQ(result.load(), IDOK);
  settle();
}

class MessageTarget : public CWnd {
 public:
  // Answers WM_USER with twice wParam and notes the thread; other messages take the normal path.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_USER) {
      thread = GetCurrentThreadId();
      return static_cast<LRESULT>(wParam * 2);
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  std::atomic<DWORD> thread{0};
};

TEST(Messages, SentFromAWorkerRunOnTheGuiThreadAndAnswerTheSender) {
  MessageTarget target;
  ASSERT_TRUE(target.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
  std::atomic<LRESULT> answer{0};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    // Blocks the worker until the GUI thread has answered, with 21 * 2 = 42.
    answer = ::SendMessage(target.m_hWnd, WM_USER, 21, 0);
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  worker.join();
  EXPECT_EQ(answer.load(), 42);
  EXPECT_EQ(target.thread.load(), pelna::mfc::guiThreadId());
  target.DestroyWindow();
  settle();
}

class PictureButton : public CButton {
 public:
  void DrawItem(LPDRAWITEMSTRUCT draw) override {
    CDC* dc = CDC::FromHandle(draw->hDC);
    CRect r(draw->rcItem);
    dc->FillSolidRect(&r, RGB(255, 0, 0));
    state = draw->itemState;
    ++draws;
  }
  int draws = 0;
  UINT state = 0;
};

TEST(OwnerDraw, ButtonPaintsThroughTheDeviceContext) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 100, 60, nullptr, nullptr));
  PictureButton button;
  ASSERT_TRUE(button.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 50, 40), &parent, 1036));
  parent.ShowWindow(SW_SHOW);
  QWidget* widget = pelna::mfc::widgetOf(button.m_hWnd);
  ASSERT_NE(widget, nullptr);
  // grab() paints the button at once, so the draw count and the middle pixel can be checked
  // without waiting for the screen.
  QImage image = widget->grab().toImage();
  EXPECT_GT(button.draws, 0);
  EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(255, 0, 0));
  parent.DestroyWindow();
  settle();
}

class DemoFrame : public CMDIFrameWnd {
 public:
  // 24577 has a command handler, while 24578 has only an update handler that always disables it.
  DemoFrame() {
    mapCommand(24577, [this] { ++created; });
    mapUpdateCommandUI(24578, [](CCmdUI* ui) { ui->Enable(FALSE); });
  }
  int OnCreate(LPCREATESTRUCT create) override {
    // A result of -1 means creation failed and is passed on, before any bar is made.
    if (CMDIFrameWnd::OnCreate(create) == -1) return -1;
    static const UINT buttons[] = {24577, ID_SEPARATOR, 24578};
    rebar.Create(this);
    toolbar.Create(this);
    toolbar.SetButtons(buttons, 3);
    // Makes the rebar the toolbar's parent, so commands then have to pass through it to the frame.
    rebar.AddBar(&toolbar);
    static const UINT panes[] = {ID_SEPARATOR, 59142};
    status.Create(this);
    status.SetIndicators(panes, 2);
    return 0;
  }
  CReBar rebar;
  CToolBar toolbar;
  CStatusBar status;
  int created = 0;
};

TEST(Frame, MenuFromResourcesIsMergedSearchedAndShownAndReachesOnCmdMsg) {
  HMENU main = ::LoadMenu(testModule, 128);
  HMENU tools = ::LoadMenu(testModule, 200);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(tools, nullptr);
  HMENU toolsPopup = ::GetSubMenu(tools, 0);
  // The popup now hangs in both menus. It is taken out of `tools` before that menu is destroyed,
  // since DestroyMenu would destroy its popups with it.
  ASSERT_TRUE(::AppendMenu(main, MF_POPUP, reinterpret_cast<UINT_PTR>(toolsPopup), "ツール(&T)"));
  ::RemoveMenu(tools, 0, MF_BYPOSITION);
  ::DestroyMenu(tools);
  ASSERT_TRUE(::IsMenu(toolsPopup));
  char text[64];
  EXPECT_GT(::GetMenuString(main, 25116, text, sizeof text, MF_BYCOMMAND), 0);
  EXPECT_STREQ(text, "ツールB");

  auto* frame = new DemoFrame;
  ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW));
  // SetMenu does not destroy the menu it replaces, so the old handle is kept here to be destroyed
  // after the exchange.
  HMENU loaded = ::GetMenu(frame->m_hWnd);
  ::SetMenu(frame->m_hWnd, main);
  ::DestroyMenu(loaded);
  frame->ShowWindow(SW_SHOW);
  frame->RecalcLayout();
  auto* window = qobject_cast<QMainWindow*>(pelna::mfc::widgetOf(frame->m_hWnd));
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->menuBar()->actions().size(), 2);
  EXPECT_EQ(window->menuBar()->actions()[1]->text(), QStringLiteral("ツール(&T)"));
  window->menuBar()->actions()[0]->menu()->actions()[0]->trigger();
  EXPECT_EQ(frame->created, 1);
  // Before a popup opens its items ask the handlers for their state.
  frame->updateMenu(::GetSubMenu(main, 0));
  EXPECT_TRUE(::GetMenuState(main, 24578, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(::GetMenuState(main, 24577, MF_BYCOMMAND) & MF_GRAYED);
  // A toolbar button in a rebar band sends its command to the frame.
  ASSERT_EQ(frame->rebar.GetBandCount(), 1u);
  EXPECT_EQ(::GetParent(frame->toolbar.m_hWnd), frame->rebar.m_hWnd);
  auto* bar = qobject_cast<QToolBar*>(pelna::mfc::widgetOf(frame->toolbar.m_hWnd));
  ASSERT_NE(bar, nullptr);
  bar->actions()[0]->trigger();
  EXPECT_EQ(frame->created, 2);
  // Idle updates: a button with a handler stays enabled, one its update handler refuses is not.
  frame->OnIdleUpdateCmdUI();
  EXPECT_TRUE(bar->actions()[0]->isEnabled());
  EXPECT_FALSE(bar->actions()[2]->isEnabled());

  MSG key{frame->m_hWnd, WM_KEYDOWN, 'N', 0, 0, {0, 0}};
  // The accelerator needs Ctrl, which the message does not carry, so it is set as key state and
  // cleared again for what follows.
  pelna::setKeyModifiers(false, true, false);
  EXPECT_TRUE(frame->PreTranslateMessage(&key));
  pelna::setKeyModifiers(false, false, false);
  EXPECT_EQ(frame->created, 3);

  frame->status.SetPaneText(0, "準備完了");
  NameDialog dialog;
  // Creates the dialog modeless from the template, so no driver is needed and it stays up while
  // the picture is taken.
  dialog.CreateIndirect(*pelna::findResourceAs<pelna::DialogTemplate>(testModule, RT_DIALOG, 140), frame);
  dialog.ShowWindow(SW_SHOW);
  settle();
  // The frame with the dialog over it, as the desktop would show them.
  QImage picture = pelna::mfc::widgetOf(frame->m_hWnd)->grab().toImage();
  {
    QPainter painter(&picture);
    CRect outer;
    frame->GetWindowRect(&outer);
    CRect inner;
    dialog.GetWindowRect(&inner);
    painter.drawImage(QPoint(inner.left - outer.left + 120, inner.top - outer.top + 120),
                      pelna::mfc::widgetOf(dialog.m_hWnd)->grab().toImage());
  }
  picture.save(QString::fromStdString(std::string(PELNA_TEST_BINARY_DIR) + "/frame.png"));
  dialog.DestroyWindow();
  frame->DestroyWindow();
  delete frame;
  settle();
}

// A status text longer than the frame is cut where the frame ends, as a status pane cuts it: the
// frame keeps its width, and the pane keeps the whole text.
TEST(Frame, aStatusTextLongerThanTheFrameIsCutAndNeverWidensIt) {
  auto* frame = new DemoFrame;
  ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW));
  frame->ShowWindow(SW_SHOW);
  frame->RecalcLayout();
  QWidget* window = pelna::mfc::widgetOf(frame->m_hWnd);
  ASSERT_NE(window, nullptr);
  window->resize(640, 400);
  settle();
  const int width = window->width();
  std::string text;
  // Nine characters repeated 200 times make 1800, far more than 640 pixels can show.
  for (int i = 0; i < 200; ++i) text += "業務概要の長い文章";
  frame->status.SetPaneText(0, text.c_str());
  settle();
  EXPECT_EQ(window->width(), width);
  // The minimum size must not grow either, or a later layout could still widen the frame.
  EXPECT_LE(window->minimumSizeHint().width(), width);
  EXPECT_EQ(std::string(frame->status.GetPaneText(0).GetString()), text);
  frame->DestroyWindow();
  delete frame;
  settle();
}

// Sends straight to the target, though application-wide event filters still see the keys, and
// returns when both events are handled.
void sendFrameKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

TEST(Frame, AKeyTypedInAMessageBoxNeverReachesTheFramesAccelerators) {
  auto* frame = new DemoFrame;
  ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW));
  frame->ShowWindow(SW_SHOW);
  settle();
  pelna::mfc::installQtMessageBox();
  // Stays -1 if the box is never reached, which the check for 0 then tells apart from a box in
  // which no command ran.
  int createdWhileUp = -1;
  // Tries again every 20 ms until the box is up. It is a std::function so that the lambda can name
  // itself, and it must outlive the timers, which MessageBox ensures by blocking.
  std::function<void()> inTheBox = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      QTimer::singleShot(20, inTheBox);
      return;
    }
    QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
    sendFrameKey(target, Qt::Key_N, Qt::ControlModifier);
    // Read while the box is still open, before Escape closes it.
    createdWhileUp = frame->created;
    sendFrameKey(target, Qt::Key_Escape, Qt::NoModifier);
  };
  QTimer::singleShot(20, inTheBox);
  // With only an OK button, Escape counts as IDOK.
  EXPECT_EQ(::MessageBox(frame->m_hWnd, "ファイルが見つかりません。", "Pelnaアシスト", MB_OK), IDOK);
  EXPECT_EQ(createdWhileUp, 0);
  // The same key in the frame runs its command.
  sendFrameKey(pelna::mfc::widgetOf(frame->m_hWnd), Qt::Key_N, Qt::ControlModifier);
  // Shows that the accelerator does work, so the 0 above was the box's doing.
  EXPECT_EQ(frame->created, 1);
  // The message-box answerer is shared by the whole program, so it is cleared before the next
  // test.
  pelna::setMessageBoxAnswerer(nullptr);
  frame->DestroyWindow();
  delete frame;
  settle();
}

}  // namespace
