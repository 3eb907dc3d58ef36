/*
 * Exercises the application's commands from the outside: their enabled state through the
 * controller manager, their execution through messages sent to the main window. Message boxes
 * never wait for a user, because the fixture installs an answerer that records each question and
 * returns the member `answer`. A test therefore sets `answer` first, sends its message, and then
 * compares the questions, the project root and the window with what it expects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/observer.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::CoreMain;

// The tree pane's observer as far as the controllers look at it.
class StandInTree : public veltro::Observer {
public:
    bool update(veltro::CommandParameter*) override { return true; }
    unsigned getType() override { return 1; }
};

class AppControllersTest : public RegistrationFixture {
protected:
    // The answerer captures this fixture, so the one it replaces is kept for TearDown; left
    // installed, it would be called for a later box after the fixture is gone.
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        previous = pelna::setMessageBoxAnswerer([this](const pelna::MessageBoxRequest& request) {
            questions.push_back(request.text);
            return answer;
        });
    }
    void TearDown() override
    {
        pelna::setMessageBoxAnswerer(previous);
        RegistrationFixture::TearDown();
    }

    veltro::ControllerManager* target()
    {
        return brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID);
    }
    veltro::CommandUtils* utils()
    {
        return brisco::fetchManager<veltro::CommandUtils>(PRODUCT, veltro::CommandUtils::MANAGER_ID);
    }
    bool enabled(unsigned id)
    {
        CCmdUI state;
        state.m_nID = id;
        // -1 is MFC's CN_UPDATE_COMMAND_UI: the command is asked for its state and not carried
        // out.
        target()->OnCmdMsg(id, -1, &state, nullptr);
        return state.enabled();
    }

    pelna::MessageBoxAnswerer previous;
    std::vector<std::string> questions;
    // Read when a box is answered, not when the answerer is installed, so a test may change it
    // between two messages.
    int answer = IDNO;
};

TEST_F(AppControllersTest, projectCommandsAreEnabledOnlyWhileATreeIsShown)
{
    struct Case {
        unsigned id;
        bool withoutProject;
        bool withProject;
    };
    // Only the first two commands follow the tree. The next two are enabled either way, and the
    // last three stay disabled even with a tree.
    const Case cases[] = {{24782, false, true}, {24581, false, true}, {24582, true, true}, {25277, true, true},
                          {24682, false, false}, {24677, false, false}, {25177, false, false}};
    StandInTree tree;
    for (const Case& c : cases) {
        windows->tree = nullptr;
        EXPECT_EQ(enabled(c.id), c.withoutProject) << c.id;
        windows->tree = &tree;
        EXPECT_EQ(enabled(c.id), c.withProject) << c.id;
    }
    // The tree is a local of this test, so the fixture must not keep its address past the end.
    windows->tree = nullptr;
}

TEST_F(AppControllersTest, refreshingNotifiesEveryView)
{
    // SendMessage returns only after the handler has run, so the ids seen can be compared at once.
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 24782, 0), 1);
    EXPECT_EQ(seenIds, (std::vector<unsigned>{24782}));
}

TEST_F(AppControllersTest, closingTheMainWindowAsksToSaveAModifiedProject)
{
    struct Case {
        int answer;
        bool closes;
    };
    // Yes asks the save command, which finds no project-file master here: the close stops.
    const Case cases[] = {{IDCANCEL, false}, {IDYES, false}, {IDNO, true}};
    // Registering a file is what makes the project modified; without it no question would be
    // asked.
    ASSERT_TRUE(registerFile(makeFile("saved.pdf"), report->getID()));
    for (const Case& c : cases) {
        ASSERT_TRUE(::IsWindow(frameHandle));
        // Emptied for each answer, so the comparison below also proves that one close asks exactly
        // once.
        questions.clear();
        answer = c.answer;
        ::SendMessage(frameHandle, WM_CLOSE, 0, 0);
        EXPECT_EQ(questions, (std::vector<std::string>{"変更されたデータがあります。\nデータを保存しますか？"})) << c.answer;
        EXPECT_EQ(::IsWindow(frameHandle) == FALSE, c.closes) << c.answer;
        EXPECT_EQ(CoreMain::getHierarchyManager(PRODUCT)->getRoot() == nullptr, c.closes) << c.answer;
        // Closing the main window ends the program. Taken out of the queue here: left there, it
        // would end the next modal loop of this process at once.
        MSG quit{};
        EXPECT_EQ(::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE, c.closes) << c.answer;
    }
    EXPECT_FALSE(utils()->modified());
}

TEST_F(AppControllersTest, closingAnUnmodifiedProjectAsksNothing)
{
    // Unlike WM_CLOSE, this command closes the project alone: the root is gone while the main
    // window lives on.
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 24581, 0), 1);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(CoreMain::getHierarchyManager(PRODUCT)->getRoot(), nullptr);
    EXPECT_TRUE(::IsWindow(frameHandle));
}

TEST_F(AppControllersTest, theStatusTextOfAMenuItemIsTheFirstLineOfItsString)
{
    // The handler gets only an address in LPARAM, so the order and types of these fields must
    // match what it reads there.
    struct Request {
        char* buffer;
        unsigned id;
    };
    char buffer[256] = {};
    Request request{buffer, 24682};
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, 32857, reinterpret_cast<LPARAM>(&request)), 1);
    EXPECT_STREQ(buffer, "ファイル登録");
}

}  // namespace
