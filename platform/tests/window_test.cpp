/*
 * Exercises window creation, geometry, text, messaging, accelerators and the window menu through
 * the Win32-style calls, mostly with a window class that logs each message its procedure receives.
 * The tests act on a window and then read the log or the call's answer. Messages sent from another
 * thread, like posted ones, reach the procedure only when the owning thread pumps, so the threaded
 * tests run a pump loop on the owner's side. The log and the message queue outlive a single test,
 * so tests clear or drain what they leave or rely on.
 */
#include "platform/win/accelerator.h"
#include "platform/win/error.h"
#include "platform/win/kernel.h"
#include "platform/win/menu.h"
#include "platform/win/message.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// A window class whose procedure records what it received.
struct Recorder {
  // One log serves all windows of the class, so messages of a parent and its child stand in it in
  // the order they arrived, without saying which window got them.
  static std::vector<UINT>& log() {
    static std::vector<UINT> messages;
    return messages;
  }
  // The answers let a test tell whether and where the procedure ran: WM_USER gives wParam + 1,
  // which differs from the 0 of a message that never arrived, and WM_USER + 1 gives the running
  // thread's id. A non-null creation parameter makes WM_CREATE answer -1, which refuses the
  // window.
  static LRESULT procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    log().push_back(message);
    if (message == WM_USER) return static_cast<LRESULT>(wParam + 1);
    if (message == WM_USER + 1) return static_cast<LRESULT>(GetCurrentThreadId());
    if (message == WM_CREATE && reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams) return -1;
    return DefWindowProc(window, message, wParam, lParam);
  }
};

class WindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WNDCLASS cls{};
    cls.lpfnWndProc = &Recorder::procedure;
    cls.lpszClassName = "Recorder";
    RegisterClass(&cls);
  }
  void SetUp() override { Recorder::log().clear(); }
  // Takes the rectangle as edges and passes on width and height. The id travels in the menu
  // argument, which is where a child window's id belongs; an id of 0 becomes a null menu.
  HWND make(DWORD style, HWND parent, int id, RECT r = RECT{0, 0, 10, 10}) {
    return CreateWindowEx(0, "Recorder", "text", style, r.left, r.top, r.right - r.left,
                          r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                          nullptr, nullptr);
  }
};

TEST_F(WindowTest, CreationSendsCreateMessagesAndRefusesUnknownClasses) {
  HWND window = make(WS_POPUP, nullptr, 0);
  ASSERT_TRUE(IsWindow(window));
  ASSERT_GE(Recorder::log().size(), 2u);
  EXPECT_EQ(Recorder::log()[0], static_cast<UINT>(WM_NCCREATE));
  EXPECT_EQ(Recorder::log()[1], static_cast<UINT>(WM_CREATE));
  DestroyWindow(window);
  EXPECT_FALSE(IsWindow(window));

  EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr),
            nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowTest, CreateAnsweringMinusOneLeavesNoWindow) {
  int marker = 1;
  // The address of marker only has to be non-null: it arrives as lpCreateParams and makes the
  // procedure answer -1.
  HWND window = CreateWindowEx(0, "Recorder", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, &marker);
  EXPECT_EQ(window, nullptr);
  EXPECT_TRUE(pelna::topLevelWindows().empty() ||
              std::find(pelna::topLevelWindows().begin(), pelna::topLevelWindows().end(), window) ==
                  pelna::topLevelWindows().end());
}

TEST_F(WindowTest, ChildrenAreFoundByIdAndPlacedInTheParentsClientArea) {
  HWND parent = make(WS_POPUP, nullptr, 0, RECT{100, 50, 400, 300});
  // The insets are frame widths for each side, not a rectangle: 2 left, 20 top, 2 right, 2 bottom.
  pelna::setNonClientInsets(parent, RECT{2, 20, 2, 2});
  HWND child = make(WS_CHILD | WS_VISIBLE, parent, 1001, RECT{10, 5, 60, 25});
  EXPECT_EQ(GetDlgItem(parent, 1001), child);
  EXPECT_EQ(GetDlgCtrlID(child), 1001);
  EXPECT_EQ(GetParent(child), parent);
  EXPECT_TRUE(IsChild(parent, child));

  RECT r;
  ASSERT_TRUE(GetWindowRect(child, &r));
  // Parent edge, inset and child offset add up: 100 + 2 + 10 = 112 and 50 + 20 + 5 = 75. The
  // child's size of 50 by 20 then gives 162 and 95.
  EXPECT_EQ(r.left, 112);
  EXPECT_EQ(r.top, 75);
  EXPECT_EQ(r.right, 162);
  EXPECT_EQ(r.bottom, 95);
  RECT client;
  GetClientRect(parent, &client);
  // The client area is the 300 by 250 window less its insets: 300 - 2 - 2 = 296 and 250 - 20 - 2 =
  // 228.
  EXPECT_EQ(client.right, 296);
  EXPECT_EQ(client.bottom, 228);
  POINT p{112, 75};
  ScreenToClient(parent, &p);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 5);

  // A child is visible only while its parent is.
  EXPECT_FALSE(IsWindowVisible(child));
  ShowWindow(parent, SW_SHOW);
  EXPECT_TRUE(IsWindowVisible(child));

  // Creation may have logged a WM_SIZE of its own; after the clear only the change from 50 by 20
  // to 30 by 30 can supply one.
  Recorder::log().clear();
  MoveWindow(child, 0, 0, 30, 30, TRUE);
  EXPECT_NE(std::find(Recorder::log().begin(), Recorder::log().end(), static_cast<UINT>(WM_SIZE)),
            Recorder::log().end());

  Recorder::log().clear();
  DestroyWindow(parent);
  EXPECT_FALSE(IsWindow(child));
  // The parent hears WM_DESTROY before its child, WM_NCDESTROY after it.
  std::vector<UINT> expected{WM_DESTROY, WM_DESTROY, WM_NCDESTROY, WM_NCDESTROY};
  // Other teardown messages are left out. Finishing one window completely before starting on the
  // other would alternate the two kinds and fail the comparison.
  std::vector<UINT> seen;
  for (UINT m : Recorder::log()) {
    if (m == WM_DESTROY || m == WM_NCDESTROY) seen.push_back(m);
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(WindowTest, TextStylesAndInvalidHandles) {
  HWND window = make(WS_POPUP, nullptr, 0);
  SetWindowText(window, "報告書ファイル情報");
  char buffer[64];
  // Lengths count UTF-8 bytes without the terminator: nine characters of three bytes each make 27.
  // A buffer of 4 holds three bytes and the terminator, here exactly the first character.
  EXPECT_EQ(GetWindowText(window, buffer, sizeof buffer), 27);
  EXPECT_STREQ(buffer, "報告書ファイル情報");
  EXPECT_EQ(GetWindowText(window, buffer, 4), 3);
  EXPECT_EQ(GetWindowTextLength(window), 27);
  char name[32];
  GetClassName(window, name, sizeof name);
  EXPECT_STREQ(name, "Recorder");
  SetWindowLong(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_BORDER));
  EXPECT_EQ(static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)), static_cast<DWORD>(WS_POPUP | WS_BORDER));
  // EnableWindow answers whether the window was disabled before the call, not whether the call
  // worked, so the first call gives false and the second true.
  EXPECT_FALSE(EnableWindow(window, FALSE));
  EXPECT_FALSE(IsWindowEnabled(window));
  EXPECT_TRUE(EnableWindow(window, TRUE));
  DestroyWindow(window);

  // The procedure would have answered 2, so 0 shows that it was not reached.
  EXPECT_EQ(SendMessage(window, WM_USER, 1, 0), 0);
  EXPECT_FALSE(PostMessage(window, WM_USER, 1, 0));
  EXPECT_FALSE(SetWindowText(window, "x"));
  EXPECT_EQ(FindWindow("ExploreWClass", nullptr), nullptr);
}

TEST_F(WindowTest, SendFromAnotherThreadRunsOnTheOwnerWhileTheSenderWaits) {
  HWND window = make(WS_POPUP, nullptr, 0);
  std::atomic<LRESULT> answer{0};
  std::atomic<LRESULT> ranOn{0};
  std::atomic<bool> done{false};
  std::thread sender([&] {
    answer = SendMessage(window, WM_USER, 41, 0);
    ranOn = SendMessage(window, WM_USER + 1, 0, 0);
    done = true;
  });
  // The sender blocks inside SendMessage until this thread pumps, so joining it without this loop
  // would hang. The flag is set last, after both answers are stored.
  while (!done) {
    pelna::pumpMessages();
    std::this_thread::yield();
  }
  sender.join();
  EXPECT_EQ(answer.load(), 42);
  EXPECT_EQ(static_cast<DWORD>(ranOn.load()), GetCurrentThreadId());
  DestroyWindow(window);
}

TEST_F(WindowTest, AWorkerThatOwnsAWindowAnswersWhenItPumps) {
  HWND window = nullptr;
  std::atomic<bool> made{false};
  std::atomic<bool> stop{false};
  std::thread owner([&] {
    window = make(WS_POPUP, nullptr, 0);
    // The handle itself is a plain variable; storing the atomic flag after it makes it visible to
    // the thread that waits for the flag.
    made = true;
    while (!stop) {
      pelna::pumpMessages();
      std::this_thread::yield();
    }
  });
  while (!made) std::this_thread::yield();
  // This has to come before stop is set, as the worker must still be pumping to answer.
  EXPECT_EQ(SendMessage(window, WM_USER, 6, 0), 7);
  stop = true;
  owner.join();
  // Its thread has ended: messages answer at once, and the window can still be destroyed.
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(SendMessage(window, WM_USER, 1, 0), 0);
  EXPECT_FALSE(PostMessage(window, WM_USER, 1, 0));
  EXPECT_TRUE(DestroyWindow(window));
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowTest, PostedMessagesWaitForThePump) {
  HWND window = make(WS_POPUP, nullptr, 0);
  Recorder::log().clear();
  ASSERT_TRUE(PostMessage(window, WM_USER + 5, 0, 0));
  EXPECT_TRUE(Recorder::log().empty());
  EXPECT_EQ(pelna::pumpMessages(), 1);
  ASSERT_EQ(Recorder::log().size(), 1u);
  EXPECT_EQ(Recorder::log()[0], static_cast<UINT>(WM_USER + 5));

  PostMessage(window, WM_USER + 6, 0, 0);
  DestroyWindow(window);
  // Destroying the window logs messages too. Clearing after it leaves the log to show whether the
  // message still queued for the dead window gets delivered.
  Recorder::log().clear();
  pelna::pumpMessages();
  EXPECT_TRUE(Recorder::log().empty());

  PostQuitMessage(3);
  // The quit message is not counted and stays queued for the caller, with the exit code in wParam.
  // Taking it out below also keeps it from the tests that follow on this thread.
  EXPECT_EQ(pelna::pumpMessages(), 0);
  MSG quit;
  ASSERT_TRUE(PeekMessage(&quit, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(quit.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(quit.wParam, 3u);
}

TEST_F(WindowTest, CallOnThreadFailsForAThreadWithoutQueue) {
  EXPECT_FALSE(pelna::callOnThread(0x7FFFFFF0, [] { FAIL() << "must not run"; }));
  bool ran = false;
  // For the calling thread itself the function runs before the call returns, with no pump needed.
  EXPECT_TRUE(pelna::callOnThread(GetCurrentThreadId(), [&] { ran = true; }));
  EXPECT_TRUE(ran);
}

TEST_F(WindowTest, AcceleratorsSendTheCommandForTheirKeys) {
  // Static, because a lambda used as a window procedure must be a plain function pointer and
  // cannot capture.
  static std::vector<WPARAM> commands;
  commands.clear();
  WNDCLASS cls{};
  cls.lpszClassName = "AcceleratorTarget";
  cls.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m == WM_COMMAND) commands.push_back(wp);
    return DefWindowProc(w, m, wp, lp);
  };
  RegisterClass(&cls);
  HWND window = CreateWindowEx(0, "AcceleratorTarget", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  ACCEL entries[] = {{FVIRTKEY | FCONTROL, 'N', 24577}, {FVIRTKEY, VK_F5, 24782}};
  HACCEL table = CreateAcceleratorTable(entries, 2);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(CopyAcceleratorTable(table, nullptr, 0), 2);

  struct Case {
    UINT key;
    bool control;
    int translated;
    WPARAM command;
  };
  // Modifiers must match exactly: N needs control, and F5 with control held finds no entry. The 1
  // in the high word marks a command that came from an accelerator.
  for (const Case& c : {Case{'N', true, 1, MAKEWPARAM(24577, 1)}, Case{'N', false, 0, 0},
                        Case{VK_F5, false, 1, MAKEWPARAM(24782, 1)}, Case{VK_F5, true, 0, 0}}) {
    commands.clear();
    pelna::setKeyModifiers(false, c.control, false);
    MSG key{window, WM_KEYDOWN, c.key, 0, 0, {0, 0}};
    EXPECT_EQ(TranslateAccelerator(window, table, &key), c.translated) << c.key << " " << c.control;
    if (c.translated) {
      ASSERT_EQ(commands.size(), 1u);
      EXPECT_EQ(commands[0], c.command);
    } else {
      EXPECT_TRUE(commands.empty());
    }
  }
  // The last case left control held. Without this reset the key-up below would go unmatched
  // because of the modifier, whatever the message kind.
  pelna::setKeyModifiers(false, false, false);
  MSG up{window, WM_KEYUP, VK_F5, 0, 0, {0, 0}};
  EXPECT_EQ(TranslateAccelerator(window, table, &up), 0);
  DestroyAcceleratorTable(table);
  EXPECT_EQ(LoadAccelerators(nullptr, 4711), nullptr);
  DestroyWindow(window);
}

}  // namespace

namespace {

// The window menu: made on demand for a window with a system menu only, with its close item;
// choosing that closes the window; a revert drops what was added.
TEST_F(WindowTest, TheWindowMenuIsMadeOnDemandAndClosesTheWindow) {
  HWND plain = make(WS_POPUP, nullptr, 0);
  EXPECT_EQ(GetSystemMenu(plain, FALSE), nullptr);
  DestroyWindow(plain);

  HWND window = make(WS_POPUP | WS_CAPTION | WS_SYSMENU, nullptr, 0);
  // This query only reports a menu that GetSystemMenu has already made; it makes none itself.
  EXPECT_EQ(pelna::madeWindowMenu(window), nullptr);
  HMENU menu = GetSystemMenu(window, FALSE);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(GetSystemMenu(window, FALSE), menu);
  EXPECT_EQ(pelna::madeWindowMenu(window), menu);
  ASSERT_EQ(GetMenuItemCount(menu), 1);
  EXPECT_EQ(GetMenuItemID(menu, 0), static_cast<UINT>(SC_CLOSE));
  AppendMenu(menu, MF_STRING, 16, "バージョン情報(&A)...");
  EXPECT_EQ(GetMenuItemCount(menu), 2);
  // A revert answers null and destroys the old menu, so a handle kept from before is dead. The
  // next request builds a new menu with the close item alone.
  EXPECT_EQ(GetSystemMenu(window, TRUE), nullptr);
  EXPECT_FALSE(IsMenu(menu));
  EXPECT_EQ(GetMenuItemCount(GetSystemMenu(window, FALSE)), 1);

  // The recorder passes WM_SYSCOMMAND on to DefWindowProc, and the window is gone when the send
  // returns, so no DestroyWindow follows.
  SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
