/*
 * Checks windows and dialogs where Win32 rules meet Qt: key messages, modal placement, handle
 * lookup, lifetime and threads. A modal test sets up a driver callback before DoModal(), because
 * that call returns only when the dialog has ended; the callback then acts on the running dialog
 * and passes its findings out through captured locals. The window tests follow a handle from
 * creation to destruction and ask at both ends which CWnd belongs to it.
 */
#include "platform/mfc/cdialog.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/kernel.h"
#include "platform/win/module.h"
#include "qtenvironment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <atomic>
#include <thread>

namespace {

using mfctest::settle;

// Built at namespace scope, so template 173 is there before a test runs. Its position of 0, 0 is
// what the placement test relies on, and its two buttons give the key tests a target and a way to
// cancel.
pelna::DialogResources windowDialogs(
    PELNA_THIS_MODULE(),
    {{173, pelna::DialogTemplate{WS_POPUP | WS_CAPTION, 0, 0, 0, 120, 60, "開始", "ＭＳ Ｐゴシック", 9,
                                 {{WC_BUTTON, "新規", 1036, WS_VISIBLE | WS_TABSTOP, 0, 7, 7, 50, 14},
                                  {WC_BUTTON, "閉じる", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 0, 63, 40, 50, 14}}}}});

// Swallows Escape as the start-up guide does; Return on button 1036 chooses it.
class GuideDialog : public CDialog {
 public:
  GuideDialog() : CDialog(173) { mapControlNotify(1036, BN_CLICKED, [this] { EndDialog(IDOK); }); }
  // TRUE means the message is used up and goes no further, so Escape does not reach the dialog's
  // own handling. Return is taken only when it is aimed at button 1036; other messages go on to
  // the base class.
  BOOL PreTranslateMessage(MSG* message) override {
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) return TRUE;
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN &&
        ::GetDlgCtrlID(message->hwnd) == 1036) {
      EndDialog(IDOK);
      return TRUE;
    }
    return CDialog::PreTranslateMessage(message);
  }
};

// Press and release are delivered by direct calls, one after the other, with no event loop run
// between them.
void press(QWidget* widget, int key) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &up);
}

TEST(Keys, PreTranslateMessageSeesKeysBeforeTheDialog) {
  struct Case {
    bool swallow;
    int key;
    INT_PTR result;
  };
  // Escape is tried with and without the swallowing class: the plain dialog ends with IDCANCEL,
  // while the guide stays open and -1 is expected, since nothing called EndDialog(). The third
  // case shows Return on the button ending with IDOK.
  for (const Case& c : {Case{true, Qt::Key_Escape, -1}, Case{false, Qt::Key_Escape, IDCANCEL},
                        Case{true, Qt::Key_Return, IDOK}}) {
    pelna::mfc::ModalDriverScope driver([&](CDialog& dialog) {
      QWidget* button = pelna::mfc::widgetOf(dialog.GetDlgItem(1036)->m_hWnd);
      button->setFocus();
      // Return must go to the button, because the guide looks at the control id of the message's
      // window. Escape goes to the dialog itself.
      QWidget* target = c.key == Qt::Key_Return ? button : pelna::mfc::widgetOf(dialog.m_hWnd);
      press(target, c.key);
      QCoreApplication::processEvents();
    });
    INT_PTR result = 0;
    if (c.swallow) {
      GuideDialog dialog;
      result = dialog.DoModal();
    } else {
      CDialog dialog(173);
      result = dialog.DoModal();
    }
    EXPECT_EQ(result, c.result) << c.key << " " << c.swallow;
    settle();
  }
}

// Counts the keys that reach it before the window.
class KeyCountingDialog : public CDialog {
 public:
  KeyCountingDialog() : CDialog(173) {}
  // Counts and then passes the message on, so the dialog reacts as it would without the counter.
  BOOL PreTranslateMessage(MSG* message) override {
    if (message->message == WM_KEYDOWN) ++downs;
    return CDialog::PreTranslateMessage(message);
  }
  int downs = 0;
};

// Ctrl then N: the second key is a new event, though it is made where the first one was, and
// reaches PreTranslateMessage (the accelerators) as the first one did.
TEST(Keys, EveryKeyOfACombinationIsOfferedOnceEvenAtTheAddressOfTheKeyBefore) {
  KeyCountingDialog dialog;
  pelna::mfc::ModalDriverScope driver([&](CDialog& shown) {
    QWidget* button = pelna::mfc::widgetOf(shown.GetDlgItem(1036)->m_hWnd);
    for (int key : {Qt::Key_Control, Qt::Key_N, Qt::Key_N}) {
      // One slot of storage for every event, as a stack frame of the event loop gives.
      alignas(QKeyEvent) unsigned char slot[sizeof(QKeyEvent)];
      // Building the events in one slot lets all three have the same address. Code that recognised
      // an event by its address alone would take the second and third for repeats, and the count
      // of two would fail.
      auto* down = new (slot) QKeyEvent(QEvent::KeyPress, key, Qt::ControlModifier);
      QCoreApplication::sendEvent(button, down);
      // An object made with placement new has to be destroyed by hand; the slot's storage is
      // released by the scope.
      down->~QKeyEvent();
    }
    shown.EndDialog(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // Ctrl itself is a modifier here, no key of its own: the two N are.
  EXPECT_EQ(dialog.downs, 2);
  settle();
}

// A dialog whose template gives no place opens centred on its owner, and the owner has the focus
// back once it is closed.
TEST(Placement, AModalDialogOpensCentredOnItsOwner) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "Pelnaアシスト", WS_OVERLAPPEDWINDOW, RECT{40, 30, 640, 450}));
  frame.ShowWindow(SW_SHOW);
  settle();
  // The frame is measured after it is shown and settled, not taken from the rectangle passed to
  // Create(), since the window may have been placed elsewhere.
  RECT owner{};
  ::GetWindowRect(frame.m_hWnd, &owner);
  RECT shown{};
  bool enabled = false;
  CDialog dialog(173, &frame);
  // The rectangle and the enabled state are read while the dialog runs, because its window is gone
  // once DoModal() has returned.
  pelna::mfc::ModalDriverScope driver([&](CDialog& running) {
    ::GetWindowRect(running.m_hWnd, &shown);
    enabled = pelna::mfc::widgetOf(running.m_hWnd)->isEnabled();
    running.EndDialog(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  // One pixel of slack covers integer halving. An owner from 40 to 640 has its centre at 340; a
  // dialog 181 wide is placed at 40 + 419 / 2 = 249, ends at 430 and gets a centre of 339.
  EXPECT_NEAR((shown.left + shown.right) / 2, (owner.left + owner.right) / 2, 1);
  EXPECT_NEAR((shown.top + shown.bottom) / 2, (owner.top + owner.bottom) / 2, 1);
  EXPECT_TRUE(enabled) << "disabling the owner leaves its dialog usable";
  frame.DestroyWindow();
  settle();
}

TEST(Windows, HiddenChildWithoutClassNameServesAsCommandTarget) {
  CFrameWnd frame;
  ASSERT_TRUE(frame.Create(nullptr, "Pelnaアシスト"));
  class Target : public CWnd {
   public:
    // Keeps the last id and code and claims only command 24577, so the test can tell that the call
    // reached this override and what it carried.
    BOOL OnCmdMsg(UINT id, int code, void*, AFX_CMDHANDLERINFO*) override {
      last = {id, code};
      return id == 24577;
    }
    std::pair<UINT, int> last{0, 0};
  } target;
  ASSERT_TRUE(target.CreateEx(0, nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), &frame, 0));
  // A null class name falls back to the general window class instead of failing.
  EXPECT_EQ(pelna::windowClassName(target.m_hWnd), AFX_WND_CLASS);
  EXPECT_EQ(CWnd::FromHandlePermanent(target.m_hWnd), &target);
  frame.ShowWindow(SW_SHOW);
  EXPECT_FALSE(target.IsWindowVisible());
  // Qt shows children together with their parent unless they were hidden explicitly, so a child
  // without WS_VISIBLE must stay hidden in the widget too.
  EXPECT_FALSE(pelna::mfc::widgetOf(target.m_hWnd)->isVisible());
  EXPECT_TRUE(CWnd::FromHandlePermanent(target.m_hWnd)->OnCmdMsg(24577, 273, nullptr, nullptr));
  EXPECT_EQ(target.last, (std::pair<UINT, int>{24577, 273}));
  // Copied beforehand, because destroying the frame also destroys the child and sets its m_hWnd to
  // null. The copy is needed to ask about the dead handle afterwards.
  HWND handle = target.m_hWnd;
  frame.DestroyWindow();
  EXPECT_FALSE(IsWindow(handle));
  EXPECT_EQ(target.m_hWnd, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
  settle();
}

TEST(Windows, AWindowMadeOnAWorkerLivesOnTheGuiThread) {
  CWnd window;
  std::atomic<bool> done{false};
  std::atomic<BOOL> created{FALSE};
  std::thread worker([&] {
    created = window.CreateEx(0, nullptr, "worker", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr);
    window.SetWindowText("変更");
    // Set last, so once the main thread sees it, created already holds its result and the title
    // has been changed.
    done = true;
  });
  while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // Joining comes after the event loop. The window belongs to the GUI thread, so the worker's
  // calls may need that thread to handle events; joining at once could leave both waiting for each
  // other.
  worker.join();
  ASSERT_TRUE(created);
  EXPECT_EQ(pelna::windowThread(window.m_hWnd), pelna::mfc::guiThreadId());
  EXPECT_NE(pelna::mfc::widgetOf(window.m_hWnd), nullptr);
  EXPECT_EQ(pelna::mfc::widgetOf(window.m_hWnd)->windowTitle(), QStringLiteral("変更"));
  window.DestroyWindow();
  settle();
}

TEST(Windows, FromHandleGivesATemporaryObjectForAForeignWindow) {
  // Made by the plain Win32 call, so no CWnd is attached and the permanent lookup finds nothing.
  // FromHandle() then makes an object, gives the same one on a second call, and gives null once
  // the window is destroyed.
  HWND plain = ::CreateWindowEx(0, AFX_WND_CLASS, "x", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
  CWnd* temporary = CWnd::FromHandle(plain);
  ASSERT_NE(temporary, nullptr);
  EXPECT_EQ(temporary->m_hWnd, plain);
  EXPECT_EQ(CWnd::FromHandle(plain), temporary);
  ::DestroyWindow(plain);
  EXPECT_EQ(CWnd::FromHandle(plain), nullptr);
  settle();
}

}  // namespace
