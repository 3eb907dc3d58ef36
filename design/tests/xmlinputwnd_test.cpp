// The window manager opens one XML input view per key, in an MDI child of the
// main frame, and hands the view to the observer.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/runtime/coremain.h"
#include "design/wndmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/observer.h"
#include "framework/tests/settle.h"
#include "framework/xmlinput/xmlinputview.h"
#include "platform/mfc/cmdichildwnd.h"
#include "platform/mfc/cmdiframewnd.h"
#include "platform/mfc/cwinapp.h"
#include "platform/win/message.h"
#include "testreset/testshared.h"

namespace {

using pelnatest::PRODUCT;


// Ignores updates; the tests use it to see which window the manager sets as its target.
class ViewObserver : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return false; }
    unsigned getType() override { return 2; }
};

class XMLInputWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An MDI frame is needed: the manager gives no XML input view to a frame without an MDI
        // client window.
        frame = new CMDIFrameWnd;
        ASSERT_TRUE(frame->Create(nullptr, "Pelna", WS_OVERLAPPEDWINDOW, RECT{0, 0, 900, 600}));
        app.m_pMainWnd = frame;
        windows = new tarnel::WndManager({PRODUCT, tarnel::WndManager::MANAGER_ID});
        brisco::CoreMain::appendManager({PRODUCT, tarnel::WndManager::MANAGER_ID}, windows);
        frame->ShowWindow(SW_SHOW);
    }

    void TearDown() override
    {
        // The children are closed before the manager is unregistered and before the frame that
        // contains them is destroyed.
        windows->destroyAllWnd();
        settle();
        brisco::CoreMain::appendManager({PRODUCT, tarnel::WndManager::MANAGER_ID}, nullptr);
        frame->DestroyWindow();
        delete frame;
        app.m_pMainWnd = nullptr;
        settle();
    }

    CWinApp app;
    CMDIFrameWnd* frame = nullptr;
    tarnel::WndManager* windows = nullptr;
};

TEST_F(XMLInputWndTest, theViewOfAKeyIsMadeOnceInAnMdiChildAndGivenToTheObserver)
{
    ViewObserver observer;
    // The call returns the MDI child, while the view inside it goes to the observer as target
    // window.
    auto* child = dynamic_cast<CMDIChildWnd*>(windows->showWnd(tarnel::WndManager::XML_INPUT, &observer, 7));
    ASSERT_NE(child, nullptr);
    settle();
    auto* view = dynamic_cast<veltro::XMLInputView*>(observer.getTargetWindow());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetParentFrame(), child);
    EXPECT_EQ(child->GetActiveView(), view);
    EXPECT_NE(view->getGrid(), nullptr);
    EXPECT_NE(view->getReBar(), nullptr);
    EXPECT_EQ(frame->MDIGetActive(), child);
    // An entry is found by type and id together, here XML_INPUT with 7.
    EXPECT_EQ(windows->getWnd(tarnel::WndManager::XML_INPUT, 7), child);

    // Asked again for the key, the manager makes no window; another key gets its own.
    ViewObserver again;
    // The manager activates the child already open for 7 and returns before it touches the
    // observer, so the new observer keeps a null target.
    EXPECT_EQ(windows->showWnd(tarnel::WndManager::XML_INPUT, &again, 7), nullptr);
    EXPECT_EQ(again.getTargetWindow(), nullptr);
    ViewObserver other;
    auto* second = windows->showWnd(tarnel::WndManager::XML_INPUT, &other, 8);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, child);
    // The list holds the entries for 7 and 8; the repeated request for 7 added none.
    EXPECT_EQ(windows->getWndList().size(), 2u);
    // Both observers end with the test body, whereas their windows stay open until TearDown.
    observer.setTargetWindow(nullptr);
    other.setTargetWindow(nullptr);
}

}  // namespace
