/*
 * Exercises the MFC layer over Qt: dialogs and their controls, image lists and tabs, threads,
 * command line parsing, message boxes, strings and collections. The dialog tests build windows
 * from the templates registered at the top, and the thread and creation tests share one
 * dynamically created thread class. A modal call blocks its caller, so whatever is to answer it, a
 * driver callback or a timer that clicks or presses a key, has to be set up before the call. Where
 * another thread needs a window, the test keeps processing events instead of blocking, since
 * windows run on the GUI thread.
 */
#include "platform/mfc/afxwin.h"
#include "platform/mfc/carray.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/clist.h"
#include "platform/mfc/cprogressctrl.h"
#include "platform/mfc/cstatic.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/ctabctrl.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/cwinthread.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/kernel.h"
#include "platform/win/module.h"
#include "platform/win/scriptedmessagebox.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

using mfctest::settle;

// Built before the tests run, so they can find the templates by id. WS_GROUP starts a radio group:
// 1010 and 1011 form one, 1012 opens the next. Positions and sizes are in dialog units, not
// pixels.
pelna::DialogResources dialogs(
    PELNA_THIS_MODULE(),
    {{150, pelna::DialogTemplate{WS_POPUP | WS_CAPTION, 0, 0, 0, 160, 90, "選択", "ＭＳ Ｐゴシック", 9,
                                 {{WC_BUTTON, "A", 1010, BS_AUTORADIOBUTTON | WS_GROUP | WS_VISIBLE, 0, 7, 7, 60, 10},
                                  {WC_BUTTON, "B", 1011, BS_AUTORADIOBUTTON | WS_VISIBLE, 0, 7, 20, 60, 10},
                                  {WC_BUTTON, "C", 1012, BS_AUTORADIOBUTTON | WS_GROUP | WS_VISIBLE, 0, 7, 33, 60, 10},
                                  {WC_BUTTON, "表示する", 1064, BS_AUTOCHECKBOX | WS_VISIBLE, 0, 7, 46, 80, 10},
                                  {WC_STATIC, "A&&B &x", 1066, SS_LEFT | WS_VISIBLE, 0, 90, 7, 60, 8},
                                  {WC_BUTTON, "枠", 1070, BS_GROUPBOX | WS_VISIBLE, 0, 90, 20, 60, 30},
                                  {PROGRESS_CLASS, "", 1057, WS_VISIBLE, 0, 7, 60, 146, 8},
                                  {WC_BUTTON, "閉じる", IDCANCEL, WS_VISIBLE, 0, 103, 72, 50, 14}}}},
     // A template without positions is laid out in table order.
     {151, pelna::DialogTemplate{WS_POPUP, 0, 0, 0, 120, 60, "", "MS Sans Serif", 8,
                                 {{WC_STATIC, "一", 1, WS_VISIBLE}, {WC_EDIT, "", 2, WS_VISIBLE}}}}});

class ChoiceDialog : public CDialog {
 public:
  ChoiceDialog() : CDialog(150) {}
  BOOL OnInitDialog() override {
    // The base call comes first because it runs DoDataExchange, which attaches progress and sets
    // the box from show, still 0. Checking the box before it would be undone.
    CDialog::OnInitDialog();
    CheckDlgButton(1064, BST_CHECKED);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* exchange) override {
    DDX_Control(exchange, 1057, progress);
    DDX_Check(exchange, 1064, show);
  }
  CProgressCtrl progress;
  int show = 0;
};

TEST(Controls, RadioGroupsCheckBoxesAndProgress) {
  // The driver acts on the modal dialog in place of a user. The cast holds because ChoiceDialog is
  // the only dialog run while this scope lives, and the last click must end the dialog or DoModal
  // would not return.
  pelna::mfc::ModalDriverScope driver([](CDialog& d) {
    auto& dialog = static_cast<ChoiceDialog&>(d);
    dialog.GetDlgItem(1010)->SendMessage(BM_CLICK);
    dialog.GetDlgItem(1012)->SendMessage(BM_CLICK);
    EXPECT_EQ(dialog.IsDlgButtonChecked(1010), static_cast<UINT>(BST_CHECKED));
    dialog.GetDlgItem(1011)->SendMessage(BM_CLICK);
    // B clears A of its group, not C of the next group.
    EXPECT_EQ(dialog.IsDlgButtonChecked(1010), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(dialog.IsDlgButtonChecked(1011), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(dialog.IsDlgButtonChecked(1012), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(dialog.IsDlgButtonChecked(1064), static_cast<UINT>(BST_CHECKED));
    dialog.GetDlgItem(1064)->SendMessage(BM_CLICK);

    auto* label = qobject_cast<QLabel*>(pelna::mfc::widgetOf(dialog.GetDlgItem(1066)->m_hWnd));
    ASSERT_NE(label, nullptr);
    // In the template's "A&&B &x" the doubled sign stands for one visible &, while the single one
    // marks a mnemonic and is not shown.
    EXPECT_EQ(label->text(), QStringLiteral("A&B x"));
    auto* group = qobject_cast<QGroupBox*>(pelna::mfc::widgetOf(dialog.GetDlgItem(1070)->m_hWnd));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("枠"));

    ASSERT_NE(dialog.progress.m_hWnd, nullptr);
    dialog.progress.SetRange32(0, 100);
    dialog.progress.SetStep(30);
    // StepIt and SetPos return the position before the move. The values run 0, 30, 60, then 95 by
    // SetPos; the next step would reach 125, 25 past the end, so it wraps round to 25.
    EXPECT_EQ(dialog.progress.StepIt(), 0);
    EXPECT_EQ(dialog.progress.StepIt(), 30);
    EXPECT_EQ(dialog.progress.SetPos(95), 60);
    EXPECT_EQ(dialog.progress.StepIt(), 95);
    EXPECT_EQ(dialog.progress.GetPos(), 25);
    dialog.GetDlgItem(IDCANCEL)->SendMessage(BM_CLICK);
  });
  ChoiceDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  // Cancel does not exchange data: the value is the one OnInitDialog left.
  EXPECT_EQ(dialog.show, 0);
  settle();
}

TEST(Controls, TemplateWithoutPositionsIsLaidOutInTableOrder) {
  CDialog dialog;
  ASSERT_TRUE(dialog.CreateIndirect(*pelna::findResourceAs<pelna::DialogTemplate>(PELNA_THIS_MODULE(), RT_DIALOG, 151)));
  CRect first;
  CRect second;
  dialog.GetDlgItem(1)->GetWindowRect(&first);
  dialog.GetDlgItem(2)->GetWindowRect(&second);
  EXPECT_GT(first.Height(), 0);
  // With no positions in the template, the second control has to start at or below the bottom of
  // the first and share its left edge.
  EXPECT_GE(second.top, first.bottom);
  EXPECT_EQ(first.left, second.left);
  dialog.DestroyWindow();
  settle();
}

class TabParent : public CWnd {
 public:
  // Records each notification code and answers 1 only to TCN_SELCHANGING while refuse is set,
  // which keeps the current tab. TRUE tells the caller that the message was handled.
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    codes.push_back(header->code);
    *result = header->code == TCN_SELCHANGING && refuse ? 1 : 0;
    return TRUE;
  }
  std::vector<UINT> codes;
  bool refuse = false;
};

TEST(Controls, AnImageListGoesWithTheWrapperMadeForItsHandle) {
  // A control asked for its image list makes a wrapper of the handle; the owner's list is then
  // deleted, and a new list may get the same handle value without meeting the old wrapper.
  for (int round = 0; round < 3; ++round) {
    auto owner = std::make_unique<CImageList>();
    ASSERT_TRUE(owner->Create(16, 16, ILC_COLOR32, 1, 1));
    CImageList* wrapper = CImageList::FromHandle(owner->m_hImageList);
    ASSERT_NE(wrapper, owner.get());
    EXPECT_EQ(wrapper->m_hImageList, owner->m_hImageList);
    // The last two arguments of Create are the initial and the growth size, not a number of
    // pictures, so a new list counts 0 images.
    EXPECT_EQ(wrapper->GetImageCount(), 0);
    // Destroys the list behind the wrapper before the next round, which may then be given the same
    // handle value.
    owner.reset();
  }
}

TEST(Controls, TabControlAsksBeforeChangingAndKeepsItemData) {
  TabParent parent;
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
  CTabCtrl tabs;
  ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE | TCS_BOTTOM, CRect(0, 0, 300, 200), &parent, 1001));
  CImageList images;
  images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
  CBitmap red;
  red.CreateBitmap(16, 16, 1, 32, nullptr);
  // Add returns the index of the first image it made: 0 here, 1 for the strip that becomes images
  // 1 to 3, and 4 for the last picture.
  EXPECT_EQ(images.Add(&red, RGB(255, 255, 255)), 0);
  // A strip of three pictures side by side is three images, each its own part of the strip.
  std::vector<std::uint32_t> strip(48 * 16, 0xFFFFFFFF);
  // Draws a green line at x 3 of the second part and a red or blue one, by channel order, at x 5
  // of the third. In row 7 the green pixel is at 7 * 48 + 16 + 3 = 355.
  for (int y = 0; y < 16; ++y) {
    strip[static_cast<std::size_t>(y * 48 + 16 + 3)] = 0xFF00FF00;
    strip[static_cast<std::size_t>(y * 48 + 32 + 5)] = 0xFF0000FF;
  }
  CBitmap three;
  three.CreateBitmap(48, 16, 1, 32, strip.data());
  EXPECT_EQ(images.Add(&three, RGB(255, 255, 255)), 1);
  ASSERT_EQ(images.GetImageCount(), 4);
  EXPECT_EQ(images.image(1).pixel(3, 0), 0u) << "white is transparent";
  EXPECT_EQ(images.image(2).pixel(3, 7), 0xFF00FF00u);
  EXPECT_EQ(images.image(3).pixel(5, 7), 0xFF0000FFu);
  // The green line sits at x 3 of the second part only; finding it here would mean the strip was
  // cut at the wrong place.
  EXPECT_EQ(images.image(3).pixel(3, 7), 0u);
  // A picture of another size is scaled into one image.
  CBitmap wide;
  wide.CreateBitmap(24, 16, 1, 32, nullptr);
  EXPECT_EQ(images.Add(&wide, RGB(255, 255, 255)), 4);
  EXPECT_EQ(images.GetImageCount(), 5);
  tabs.SetImageList(&images);
  int page = 7;
  std::string label = "ログ";
  TCITEM item{TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM, 0, 0, label.data(), 0, 0, reinterpret_cast<LPARAM>(&page)};
  EXPECT_EQ(tabs.InsertItem(0, &item), 0);
  EXPECT_EQ(tabs.InsertItem(1, "結果"), 1);
  EXPECT_EQ(tabs.GetItemCount(), 2);
  char text[16];
  // For reading, the caller supplies the buffer and its size, and the mask says which fields to
  // fill in.
  TCITEM read{TCIF_TEXT | TCIF_PARAM, 0, 0, text, sizeof text, 0, 0};
  ASSERT_TRUE(tabs.GetItem(0, &read));
  EXPECT_STREQ(text, "ログ");
  EXPECT_EQ(reinterpret_cast<int*>(read.lParam), &page);
  EXPECT_FALSE(tabs.GetItem(5, &read));

  CRect display(0, 0, 300, 200);
  // FALSE turns the window's rectangle into the page area. With the tabs at the bottom, the top
  // moves by 2 only while the bottom gives up more than 20 of its 200; TRUE, below, reverses it
  // exactly.
  tabs.AdjustRect(FALSE, &display);
  EXPECT_EQ(display.top, 2);
  EXPECT_LT(display.bottom, 180);
  CRect back = display;
  tabs.AdjustRect(TRUE, &back);
  EXPECT_EQ(back, CRect(0, 0, 300, 200));

  // Returns the tab selected before, 0. A selection made by the program does not notify the
  // parent; only the user's clicks below do.
  EXPECT_EQ(tabs.SetCurSel(1), 0);
  EXPECT_TRUE(parent.codes.empty());

  parent.ShowWindow(SW_SHOW);
  auto* bar = pelna::mfc::widgetOf(tabs.m_hWnd)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  QPoint first = bar->tabRect(0).center();
  auto click = [&] {
    QMouseEvent press(QEvent::MouseButtonPress, first, bar->mapToGlobal(first), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, first, bar->mapToGlobal(first), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
  };
  // Tab 1 is current and the click goes to tab 0. When refused, the parent is only asked; when
  // allowed, it gets TCN_SELCHANGING and then TCN_SELCHANGE.
  parent.refuse = true;
  click();
  EXPECT_EQ(tabs.GetCurSel(), 1);
  EXPECT_EQ(parent.codes, std::vector<UINT>{TCN_SELCHANGING});
  parent.refuse = false;
  parent.codes.clear();
  click();
  EXPECT_EQ(tabs.GetCurSel(), 0);
  EXPECT_EQ(parent.codes, (std::vector<UINT>{TCN_SELCHANGING, TCN_SELCHANGE}));
  parent.DestroyWindow();
  settle();
}

// A user-interface thread whose InitInstance runs a dialog modally, as a wait dialog does.
class DialogThread : public CWinThread {
  // Lets AfxBeginThread build the object from its runtime class, and lets a later test create it
  // by name.
  DECLARE_DYNCREATE(DialogThread)
 public:
  BOOL InitInstance() override {
    CDialog dialog(150);
    result = dialog.DoModal();
    // FALSE ends the thread here, without entering a message loop of its own.
    return FALSE;
  }
  // Static because AfxBeginThread makes the object, and atomic because the thread writes it while
  // the test reads it.
  static std::atomic<INT_PTR> result;
};
std::atomic<INT_PTR> DialogThread::result{0};
IMPLEMENT_DYNCREATE(DialogThread, CWinThread)

TEST(Threads, UserInterfaceThreadRunsItsDialogOnTheGuiThread) {
  std::atomic<DWORD> ranOn{0};
  pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
    ranOn = GetCurrentThreadId();
    dialog.EndDialog(IDOK);
  });
  DialogThread::result = 0;
  // Started suspended so that the handle can be copied and auto-delete switched off before the
  // thread can finish.
  CWinThread* thread = AfxBeginThread(RUNTIME_CLASS(DialogThread), THREAD_PRIORITY_HIGHEST, 0, CREATE_SUSPENDED);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(thread->GetThreadPriority(), THREAD_PRIORITY_HIGHEST);
  HANDLE handle = thread->m_hThread;
  // Otherwise the object would delete itself at the end of the thread, and the delete below would
  // free it a second time.
  thread->m_bAutoDelete = FALSE;
  // From here the test polls with a zero timeout and processes events in between. The dialog runs
  // on the GUI thread, so a blocking wait would stop the very thread it needs.
  thread->ResumeThread();
  while (WaitForSingleObject(handle, 0) != WAIT_OBJECT_0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_EQ(DialogThread::result.load(), IDOK);
  EXPECT_EQ(ranOn.load(), pelna::mfc::guiThreadId());
  delete thread;
  settle();
}

TEST(Threads, WorkerRunsItsFunctionAndCreatesByName) {
  // Static, because the worker function has to convert to a plain function pointer and so cannot
  // capture locals.
  static std::atomic<int> seen{0};
  static int nine = 9;
  // Suspended, so that the worker cannot end and delete itself before it is told not to.
  CWinThread* worker = AfxBeginThread([](LPVOID p) -> UINT {
    seen = *static_cast<int*>(p);
    return 5;
  }, &nine, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
  ASSERT_NE(worker, nullptr);
  worker->m_bAutoDelete = FALSE;
  worker->ResumeThread();
  // A blocking wait is enough here, as the worker needs nothing from the GUI thread.
  WaitForSingleObject(worker->m_hThread, INFINITE);
  DWORD code = 0;
  // Read before the delete, since the thread object owns the handle. The value the function
  // returned becomes the exit code.
  GetExitCodeThread(worker->m_hThread, &code);
  EXPECT_EQ(code, 5u);
  EXPECT_EQ(seen.load(), 9);
  delete worker;

  CObject* made = CRuntimeClass::CreateObject("DialogThread");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(CWinThread)));
  EXPECT_FALSE(made->IsKindOf(RUNTIME_CLASS(CWnd)));
  delete made;
  EXPECT_EQ(CRuntimeClass::CreateObject("CWnd"), nullptr);
}

TEST(CommandLine, ParseParamSeesEachArgumentWithItsFlag) {
  struct Joined : CCommandLineInfo {
    // The parameter arrives without its switch character, so "/x" comes as "x" with flag set, and
    // the dash put back here shows that in the joined text.
    void ParseParam(const char* parameter, BOOL flag, BOOL last) override {
      if (!text.empty()) text += ' ';
      if (flag) text += '-';
      text += parameter;
      lastSeen = last;
    }
    std::string text;
    BOOL lastSeen = FALSE;
  } info;
  CWinApp app("test");
  char program[] = "pelna";
  char first[] = "a.qds";
  char flag[] = "/x";
  char quoted[] = "b c";
  char* argv[] = {program, first, flag, quoted, nullptr};
  // Counts the program name, which is skipped in parsing, but not the closing null.
  app.argc = 4;
  app.argv = argv;
  app.ParseCommandLine(info);
  EXPECT_EQ(info.text, "a.qds -x b c");
  EXPECT_TRUE(info.lastSeen);
  EXPECT_EQ(AfxGetApp(), &app);

  // Absolute paths, as a file manager hands them over, stay paths; "/x" stays a switch.
  info.text.clear();
  char project[] = "/home/a/現場.qds";
  char folder[] = "/tmp";
  char* paths[] = {program, project, folder, flag, nullptr};
  app.argc = 4;
  app.argv = paths;
  app.ParseCommandLine(info);
  EXPECT_EQ(info.text, "/home/a/現場.qds /tmp -x");
}

// Clicks, once it shows, the button with `text` of the first modal window that has one.
void clickWhenShown(const QString& text) {
  // The timer fires inside whichever event loop is running, also the nested one of a modal window,
  // so this can be called before the blocking call.
  QTimer::singleShot(20, [text] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      for (auto* button : top->findChildren<QAbstractButton*>()) {
        if (button->text() == text) {
          // Returns right after the click, because closing the window may invalidate the lists
          // being walked.
          button->click();
          return;
        }
      }
    }
    // Nothing matched yet, so it tries again in 20 ms, and goes on until the button turns up.
    clickWhenShown(text);
  });
}

TEST(MessageBoxes, TheQtBoxAnswersWithThePressedButtonAlsoForAWorker) {
  pelna::mfc::installQtMessageBox();
  // Matched against the full button text, in which Qt keeps the & of the mnemonic.
  clickWhenShown(QStringLiteral("いいえ(&N)"));
  std::atomic<int> answer{0};
  std::atomic<bool> done{false};
  std::thread worker([&] {
    // Blocks the worker until the box is answered, while the main thread goes on processing events
    // so that the box can show and be clicked.
    answer = ::MessageBox(nullptr, "上書きしますか？", "Pelnaアシスト", MB_YESNO | MB_ICONQUESTION);
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  worker.join();
  EXPECT_EQ(answer.load(), IDNO);
  pelna::setMessageBoxAnswerer(nullptr);
  settle();
}

// Presses `key`, once a modal window is up, in the widget of that window that has the focus.
void pressWhenShown(Qt::Key key) {
  QTimer::singleShot(20, [key] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
      pressWhenShown(key);
      return;
    }
    // Keys go to the focused widget, as from a keyboard; the window itself takes them when nothing
    // in it has the focus.
    QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
    // A box the key left open is ended by its first button, so a failure does not hang the run.
    QTimer::singleShot(500, [box = QPointer<QWidget>(modal)] {
      // The timer may fire long after the box has closed, even while the next case has its own box
      // up. The QPointer is tied to this one box and turns null when it is deleted, so a later box
      // is not touched.
      if (!box || !box->isVisible()) return;
      const auto buttons = box->findChildren<QAbstractButton*>();
      if (!buttons.isEmpty()) buttons.front()->click();
    });
  });
}

TEST(MessageBoxes, EscInTheQtBoxAnswersCancelWhereTheBoxHasOneElseNoElseItsOnlyButton) {
  pelna::mfc::installQtMessageBox();
  const std::pair<UINT, int> cases[] = {
      {MB_YESNOCANCEL | MB_ICONWARNING, IDCANCEL},
      {MB_OKCANCEL, IDCANCEL},
      {MB_RETRYCANCEL, IDCANCEL},
      {MB_YESNO | MB_ICONQUESTION, IDNO},
      {MB_YESNO | MB_DEFBUTTON1, IDNO},
      {MB_OK, IDOK},
  };
  for (const auto& [type, expected] : cases) {
    // Scheduled first, because MessageBox does not return until the key has closed the box.
    pressWhenShown(Qt::Key_Escape);
    EXPECT_EQ(::MessageBox(nullptr, "変更されたデータがあります。", "Pelnaアシスト", type), expected) << type;
  }
  pelna::setMessageBoxAnswerer(nullptr);
  settle();
}

// A dialog that paints itself (a splash picture, a layout preview) paints over its background,
// whether it is a window of its own or a child.
class PaintingDialog : public CDialog {
 protected:
  void OnPaint() override {
    // Lives until the end of OnPaint, since the paint begins with its construction and ends with
    // its destruction.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(0x1f, 0x4e, 0x79));
    ++painted;
  }

 public:
  int painted = 0;
};

TEST(Dialog, OnPaintDrawsTheDialogTopLevelOrChild) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, AFX_WND_CLASS, "", WS_POPUP, 0, 0, 300, 200, nullptr, 0));
  const struct {
    const char* name;
    DWORD style;
    CWnd* parent;
  } cases[] = {{"top-level", WS_POPUP | WS_BORDER, nullptr}, {"child", WS_CHILD, &host}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PaintingDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(pelna::DialogTemplate{c.style, 0, 0, 0, 100, 60, "", "MS Sans Serif", 8, {}},
                                      c.parent));
    dialog.ShowWindow(SW_SHOW);
    QWidget* widget = pelna::mfc::widgetOf(dialog.GetSafeHwnd());
    ASSERT_NE(widget, nullptr);
    // grab() renders the widget into a picture by itself, which matters for the child case, whose
    // host is never shown.
    const QImage shot = widget->grab().toImage();
    EXPECT_GT(dialog.painted, 0);
    EXPECT_EQ(shot.pixel(shot.width() / 2, shot.height() / 2), qRgb(0x1f, 0x4e, 0x79));
    // Destroyed before the wrapper goes out of scope and, for the child, before its host.
    dialog.DestroyWindow();
  }
  host.DestroyWindow();
  settle();
}

TEST(Dialog, WithoutADriverTheDialogRunsItsOwnLoopUntilAButtonEndsIt) {
  // No driver is installed here, so the timer has to find the button while DoModal runs its own
  // loop.
  clickWhenShown(QStringLiteral("閉じる"));
  ChoiceDialog dialog;
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
  settle();
}

TEST(MessageBoxes, AfxMessageBoxGoesToTheAnswerer) {
  // Scripts one answer, IDNO, and keeps the boxes it was asked to show, so no window opens.
  pelna::ScriptedMessageBox boxes({IDNO});
  EXPECT_EQ(AfxMessageBox("保存しますか？", MB_YESNO | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "保存しますか？");
}

TEST(Strings, CStringMembersTheCodeUses) {
  CString s("  Pelna アシスト.QDS  ");
  s.Trim();
  EXPECT_STREQ(s, "Pelna アシスト.QDS");
  // ".QDS" takes the last four characters, so its dot is at length - 4.
  EXPECT_EQ(s.ReverseFind('.'), s.GetLength() - 4);
  EXPECT_STREQ(s.Right(3), "QDS");
  // A count beyond the end gives the whole string, and a negative start, in the next line, counts
  // as 0 without shortening the 5 characters asked for.
  EXPECT_STREQ(s.Left(100), s);
  EXPECT_STREQ(s.Mid(-5, 5), "Pelna");
  EXPECT_EQ(s.CompareNoCase("pelna アシスト.qds"), 0);
  EXPECT_EQ(s.FindOneOf(".\\"), s.GetLength() - 4);
  CString copy = s;
  copy.MakeLower();
  EXPECT_STREQ(copy, "pelna アシスト.qds");
  CString f;
  f.Format("%s\\%d_%d_%s%s", "tpl", 1009, 3, "名前", ".dtp");
  EXPECT_STREQ(f, "tpl\\1009_3_名前.dtp");
  EXPECT_EQ(f.Replace("\\", "/"), 1);
  char* buffer = f.GetBuffer(64);
  buffer[3] = '\0';
  // Without an argument the length is found again from the terminating zero. The zero written at
  // index 3 therefore cuts "tpl/1009..." down to "tpl".
  f.ReleaseBuffer();
  EXPECT_STREQ(f, "tpl");
}

TEST(Collections, ArraysAndListsKeepOrder) {
  CStringArray names;
  names.Add("b");
  names.InsertAt(0, "a");
  // Index 3 lies past the two entries, so the array grows to four and index 2 is filled with an
  // empty string.
  names.SetAtGrow(3, "d");
  ASSERT_EQ(names.GetSize(), 4);
  EXPECT_STREQ(names[0], "a");
  EXPECT_STREQ(names[2], "");
  // Removes two entries from index 1, "b" and the empty one, so "d" moves up behind "a".
  names.RemoveAt(1, 2);
  EXPECT_EQ(names.GetSize(), 2);
  EXPECT_STREQ(names[1], "d");

  CList<int, int> list;
  list.AddTail(2);
  list.AddHead(1);
  list.AddTail(3);
  POSITION at = list.Find(2);
  ASSERT_NE(at, nullptr);
  list.InsertAfter(at, 25);
  std::vector<int> seen;
  // GetNext returns the element at p and moves p on; p becomes null after the tail, which ends the
  // loop.
  for (POSITION p = list.GetHeadPosition(); p;) seen.push_back(list.GetNext(p));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 25, 3}));
  // Index 0 is the head, 1. Taking 3 off the tail as well leaves 2 and 25.
  list.RemoveAt(list.FindIndex(0));
  EXPECT_EQ(list.GetHead(), 2);
  EXPECT_EQ(list.RemoveTail(), 3);
  EXPECT_EQ(list.GetCount(), 2);
}

}  // namespace
