/*
 * Checks how the main frame passes on what its window receives. The fixture builds a real frame
 * with a controller manager as its command target; tests append small controllers, send window
 * messages and look at `calls`, where the recording controllers note each offer. Commands, update
 * queries and status texts take the path from window to frame to manager to controllers, and hooks
 * added to the frame see a message before it does.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "app/corvelcommandlineinfo.h"
#include "app/mainframe.h"
#include "apptestenvironment.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/exitwndproc.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cwinapp.h"

namespace {

// One offer of a command to a controller, noted whether or not the controller took it.
struct Call {
    std::string controller;
    unsigned id;
    void* extra;
    std::thread::id thread;
};

// Claims the ids it is given and records every command it is offered.
class RecordingController : public veltro::Controller {
public:
    RecordingController(std::string name, std::vector<unsigned> claimed, std::vector<Call>* calls)
        : Controller(1009), m_name(std::move(name)), m_claimed(std::move(claimed)), m_calls(calls)
    {
    }
    int OnCommand(unsigned id, void* extra) override
    {
        // Noted before the ids are compared, so `calls` also shows the controllers that were asked
        // in vain and their order.
        m_calls->push_back({m_name, id, extra, std::this_thread::get_id()});
        for (unsigned claimed : m_claimed)
            if (claimed == id)
                return answer;
        // Zero means not taken and lets the next controller be asked.
        return 0;
    }
    int OnUpdateCmdUI(CCmdUI* cmdUI) override
    {
        for (unsigned claimed : m_claimed) {
            if (claimed == cmdUI->m_nID) {
                // Disabling is the visible mark that the query came here, as a CCmdUI starts out
                // enabled.
                cmdUI->Enable(FALSE);
                return 1;
            }
        }
        return 0;
    }
    // What a claimed command returns; a test sets it to 0 to have the command noted but refused.
    int answer = 1;

private:
    std::string m_name;
    std::vector<unsigned> m_claimed;
    std::vector<Call>* m_calls;
};

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CMainFrame;
        ASSERT_TRUE(frame->LoadFrame(128));
        // The application object is the fixture's `app`, which exists before SetUp runs and is
        // what AfxGetApp() finds.
        AfxGetApp()->m_pMainWnd = frame;
        target = std::make_unique<veltro::ControllerManager>(brisco::MANAGER_TYPE{1009, 104});
        ASSERT_TRUE(target->createWindow(frame));
        frame->setCommandTarget(target.get());
    }
    void TearDown() override
    {
        // The manager and its controllers go first, while the frame's window still exists.
        target.reset();
        AfxGetApp()->m_pMainWnd = nullptr;
        // The frame deletes itself with its window.
        frame->DestroyWindow();
        apptest::settle();
    }

    RecordingController* add(const std::string& name, std::vector<unsigned> claimed)
    {
        auto* controller = new RecordingController(name, std::move(claimed), &calls);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(target->appendController(controller));
        return controller;
    }

    // Sends a request the way other parts of the program do: the id travels in wParam, the data
    // pointer in lParam. SendMessage returns after handling, so the result is the taker's answer
    // and `data` may be a local of the caller.
    LRESULT request(WPARAM id, void* data)
    {
        return ::SendMessage(frame->GetSafeHwnd(), WM_USER, id, reinterpret_cast<LPARAM>(data));
    }

    CWinApp app;
    CMainFrame* frame = nullptr;
    std::unique_ptr<veltro::ControllerManager> target;
    // The controllers write here through a pointer, so entries appear as soon as a request is
    // handled.
    std::vector<Call> calls;
};

TEST_F(MainFrameTest, aRequestWithABagReachesTheControllersNewestFirstUntilOneTakesIt)
{
    add("application", {24682});
    add("view", {24682});
    add("addin", {32837});
    veltro::CommandParameter bag({1009, 24682, 1});
    EXPECT_EQ(request(24682, &bag), 1);
    // "addin" is asked and declines, "view" takes it, and "application" is not asked although it
    // claims the same id.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].controller, "addin");
    EXPECT_EQ(calls[1].controller, "view");
    EXPECT_EQ(calls[1].extra, &bag);
}

TEST_F(MainFrameTest, aRequestNobodyTakesAnswersZero)
{
    add("application", {24682});
    EXPECT_EQ(request(0, nullptr), 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, 0u);
    // Without a command target the frame itself answers 0, and the count of calls stays at one.
    frame->setCommandTarget(nullptr);
    EXPECT_EQ(request(24682, nullptr), 0);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(MainFrameTest, menuCommandsOfTheApplicationRangeAreForwardedWithoutData)
{
    // Both ids are claimed, so the single call below shows that the frame held back 57664 and not
    // that the controller refused it.
    add("application", {24578, 57664});
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24578, 0);
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 57664, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, 24578u);
    EXPECT_EQ(calls[0].extra, nullptr);
}

TEST_F(MainFrameTest, updateQueriesReachTheCommandTarget)
{
    add("default", {24682});
    CCmdUI state;
    state.m_nID = 24682;
    // FALSE means a command without a handler is not disabled. The first id is therefore disabled
    // by the controller alone, and the second, which nobody claims, stays enabled.
    state.DoUpdate(frame, FALSE);
    EXPECT_FALSE(state.enabled());
    CCmdUI other;
    other.m_nID = 24685;
    other.DoUpdate(frame, FALSE);
    EXPECT_TRUE(other.enabled());
}

// Counts the runs of the one command it takes; it has no update handler.
class CountingController : public veltro::Controller {
public:
    explicit CountingController(unsigned id) : Controller(1009), m_id(id) {}
    int OnCommand(unsigned id, void*) override
    {
        if (id != m_id)
            return 0;
        ++runs;
        return 1;
    }
    // Declining the update query leaves the frame to find out by other means whether the command
    // has a taker, which must not happen by running it.
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
    int runs = 0;

private:
    unsigned m_id;
};

TEST_F(MainFrameTest, idleUpdatesOfAToolbarButtonNeverRunItsCommand)
{
    auto* counting = new CountingController(24682);
    ASSERT_TRUE(target->appendController(counting));
    auto* bar = new CToolBar;
    ASSERT_TRUE(bar->Create(frame));
    const UINT ids[] = {24682};
    ASSERT_TRUE(bar->SetButtons(ids, 1));
    request(CMainFrame::ADD_TOOLBAR, bar);
    frame->ShowWindow(SW_SHOW);
    apptest::settle();
    // A hidden bar could be passed over by the idle update, and the count of zero would then prove
    // nothing.
    ASSERT_TRUE(bar->IsWindowVisible());
    for (int i = 0; i < 3; ++i)
        frame->OnIdleUpdateCmdUI();
    CCmdUI state;
    state.m_nID = 24682;
    // TRUE asks for the command to be disabled if no handler is found, so the enabled state below
    // is a real result.
    state.DoUpdate(frame, TRUE);
    EXPECT_EQ(counting->runs, 0);
    // The command target takes the command, so the button stays usable.
    EXPECT_TRUE(state.enabled());
    ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, 24682, 0);
    // A real command still runs exactly once, so the zero above is not due to a controller out of
    // reach.
    EXPECT_EQ(counting->runs, 1);
}

TEST_F(MainFrameTest, aRequestFromAWorkerThreadRunsOnTheUserInterfaceThread)
{
    add("log", {32837});
    veltro::CommandParameter bag({1009, 32837, 0});
    std::atomic<bool> done{false};
    // Needs no atomic: the worker writes it before it ends, and it is read after join().
    LRESULT answer = 0;
    std::thread worker([&] {
        answer = request(32837, &bag);
        done = true;
    });
    // The worker's SendMessage waits until this thread handles the message. Joining at once would
    // leave both threads waiting for each other.
    while (!done)
        apptest::settle();
    worker.join();
    EXPECT_EQ(answer, 1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].thread, std::this_thread::get_id());
}

// Consumes the messages it is told to.
class SwallowingHook : public CCmdTarget {
public:
    explicit SwallowingHook(UINT message) : m_message(message) {}
    // Returning TRUE ends the handling of the message, and that value becomes the sender's answer.
    BOOL OnCmdMsg(UINT message, int, void*, AFX_CMDHANDLERINFO*) override { return message == m_message; }

private:
    UINT m_message;
};

TEST_F(MainFrameTest, aMessageAHookTakesNeverReachesTheFrame)
{
    add("application", {24682});
    // Adding a hook is itself a WM_USER request, so it has to come before the hook is in place;
    // later ones are swallowed.
    request(CMainFrame::ADD_HOOK, new SwallowingHook(WM_USER));
    EXPECT_EQ(request(24682, nullptr), 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(MainFrameTest, closingTheWindowClosesTheProjectFirst)
{
    RecordingController* close = add("close", {24581});
    // The controller notes the close command but answers 0, as when the project is not closed. The
    // hook must then keep the window open.
    close->answer = 0;
    // The pointer travels as void*, so it is converted to the base class first; the receiver can
    // then read it back as CCmdTarget*.
    request(CMainFrame::ADD_HOOK, static_cast<CCmdTarget*>(new ExitWndProc));
    ::SendMessage(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, 24581u);
    EXPECT_TRUE(::IsWindow(frame->GetSafeHwnd()));
}

TEST_F(MainFrameTest, theNewestToolbarComesFirst)
{
    auto* first = new CToolBar;
    auto* second = new CToolBar;
    ASSERT_TRUE(first->Create(frame));
    ASSERT_TRUE(second->Create(frame));
    request(CMainFrame::ADD_TOOLBAR, first);
    request(CMainFrame::ADD_TOOLBAR, second);
    const std::vector<CWnd*> bars = frame->toolBars();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0], second);
    EXPECT_EQ(bars[1], first);
}

// Fills the status-text request as the framework's resource command does.
class StatusTextController : public veltro::Controller {
public:
    StatusTextController() : Controller(1009) {}
    int OnCommand(unsigned id, void* extra) override
    {
        if (id != CMainFrame::STRING_RESOURCE || !extra)
            return 0;
        auto* request = static_cast<StringResourceRequest*>(extra);
        if (request->id == 24578)
            std::strcpy(request->buffer, "Pelnaアシスト文書を開く");
        // Answers 1 for other ids too, leaving the buffer untouched: the frame gets a taken
        // request without a text.
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }
};

TEST_F(MainFrameTest, theStatusTextOfACommandIsWhatTheFrameworkWritesForItsId)
{
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(frame));
    const UINT indicators[] = {0};
    bar.SetIndicators(indicators, 1);
    ASSERT_TRUE(target->appendController(new StatusTextController));
    ::SendMessage(frame->GetSafeHwnd(), WM_SETMESSAGESTRING, 24578, 0);
    EXPECT_STREQ(bar.GetPaneText(0).GetString(), "Pelnaアシスト文書を開く");
    ::SendMessage(frame->GetSafeHwnd(), WM_SETMESSAGESTRING, 24579, 0);
    // A command without text empties the pane; the text of the command before must not stay.
    EXPECT_STREQ(bar.GetPaneText(0).GetString(), "");
    // With no target to ask, the text has to come from lParam itself.
    frame->setCommandTarget(nullptr);
    ::SendMessage(frame->GetSafeHwnd(), WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("explicit"));
    EXPECT_STREQ(bar.GetPaneText(0).GetString(), "explicit");
}

TEST(CorvelCommandLineInfo, joinsTheArgumentsWithBlanksAndFlagsWithAMinus)
{
    CorvelCommandLineInfo info;
    info.ParseParam("a.qds", FALSE, FALSE);
    info.ParseParam("x", TRUE, FALSE);
    info.ParseParam("b c", FALSE, TRUE);
    // The flag gets its minus back, and the blank within "b c" is kept without quotes.
    EXPECT_STREQ(info.getCommandLine().GetString(), "a.qds -x b c");
}

}  // namespace
