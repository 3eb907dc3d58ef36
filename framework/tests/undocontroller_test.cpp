/*
 * Sends undo and redo ids through the controller manager's OnCmdMsg and checks the answer, the
 * command stack, the traced events and the modified flag. Setup installs the command managers and
 * then the controllers on top of them. Tests fill the stack with traced commands that write lines
 * such as "do B" and "undo B" into one shared event list, which is emptied after filling, so an
 * expectation sees just what the sent id caused. The stack lives through a whole test, so the
 * loops over cases clear it at the start of a pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/tests/testids.h"
#include "kernelfixture.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/scriptedmessagebox.h"
#include "testcommands.h"

namespace {

using frameworktest::CODE_COMMAND;  // WM_COMMAND

// The application's controllers over a command stack of three registrations.
class UndoControllerTest : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
        controllers = install<veltro::ControllerManager>();
        ASSERT_TRUE(controllers->create());
    }

    void runCommands(std::initializer_list<const char*> names)
    {
        // The commands run in the order given, so the last name is the newest step. A failed
        // ASSERT here leaves this helper alone; the calling test goes on.
        for (const char* name : names)
            ASSERT_TRUE(utils->processCommand(fwtest::makeCommand(trace, name, 24682, true)));
        trace.events.clear();
    }
    bool send(unsigned id) { return controllers->OnCmdMsg(id, CODE_COMMAND, nullptr, nullptr) != FALSE; }
    bool enabled(unsigned id)
    {
        CCmdUI state;
        state.m_nID = id;
        // Code -1 is MFC's request to update a command's user interface, with the CCmdUI as the
        // extra argument. The answer is dropped, so if no controller touches the item, the result
        // is the state a new CCmdUI starts with.
        controllers->OnCmdMsg(id, -1, &state, nullptr);
        return state.enabled();
    }

    veltro::ControllerManager* controllers = nullptr;
    fwtest::Trace trace;
};

TEST_F(UndoControllerTest, ctrlZAndCtrlYUndoAndRedoTheNewestCommandAndAreEnabledByTheirSide)
{
    EXPECT_FALSE(enabled(24680));
    EXPECT_FALSE(enabled(24681));
    // With both sides empty the items are disabled, yet the ids still answer true: having nothing
    // to step over counts as handled here, unlike in the drop-down lists below.
    EXPECT_TRUE(send(24680));
    EXPECT_TRUE(send(24681));
    runCommands({"A", "B"});
    EXPECT_TRUE(enabled(24680));
    EXPECT_FALSE(enabled(24681));
    EXPECT_TRUE(send(24680));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo B"}));
    EXPECT_TRUE(enabled(24681));
    EXPECT_TRUE(send(24681));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo B", "do B"}));
    EXPECT_EQ(stack->getUndoListCount(), 2u);
    EXPECT_EQ(stack->getRedoListCount(), 0u);
}

TEST_F(UndoControllerTest, theNthItemOfADropDownListStepsOverTheNNewestCommands)
{
    struct Case {
        unsigned id;
        bool answer;
        std::vector<std::string> events;
        unsigned undoLeft;
    };
    // The distance from 25376 is the number of steps asked for. 25378 asks for two and empties the
    // undo side; 25379 asks for three, still undoes the two there are, and answers false.
    const Case cases[] = {
        {25376, true, {}, 2},
        {25377, true, {"undo B"}, 1},
        {25378, true, {"undo B", "undo A"}, 0},
        {25379, false, {"undo B", "undo A"}, 0},
    };
    for (const Case& c : cases) {
        stack->clear();
        runCommands({"A", "B"});
        EXPECT_EQ(send(c.id), c.answer) << c.id;
        EXPECT_EQ(trace.events, c.events) << c.id;
        EXPECT_EQ(stack->getUndoListCount(), c.undoLeft) << c.id;
    }
    // The last case left A and B on the redo side. 25478 redoes two, oldest first, after which
    // 25477 finds nothing to redo and answers false.
    trace.events.clear();
    EXPECT_TRUE(send(25478));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"do A", "do B"}));
    EXPECT_FALSE(send(25477));
}

// A step whose undo is refused stays where it was, and a box says it was not undone;
// the project is not marked modified, since nothing changed.
TEST_F(UndoControllerTest, aRefusedUndoSaysSoAndLeavesTheStepOnTheUndoSide)
{
    // One id steps back once, the other asks for two steps; both must stop at B, so A never shows
    // in the events.
    for (unsigned id : {24680u, 25378u}) {
        SCOPED_TRACE(id);
        stack->clear();
        runCommands({"A"});
        veltro::ICommand* command = fwtest::makeCommand(trace, "B", 24682, true);
        ASSERT_TRUE(utils->processCommand(command));
        // Appended after the command has run, this record is the newest of B's and is undone
        // first, so its refusal comes before B's own "undo B".
        command->getMement()->appendMement(new fwtest::TraceMement(&trace, "refused", false));
        trace.events.clear();
        // Cleared here so that the check at the end tells of the refused undo and not of the
        // commands that filled the stack.
        utils->modified(false);
        pelna::ScriptedMessageBox boxes({IDOK});
        EXPECT_FALSE(send(id));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.shown()[0].text.find("元に戻すことができませんでした。"), std::string::npos);
        EXPECT_EQ(trace.events, (std::vector<std::string>{"undo refused"})) << "the older step is not touched";
        EXPECT_EQ(stack->getUndoListCount(), 2u);
        EXPECT_EQ(stack->getRedoListCount(), 0u);
        EXPECT_FALSE(enabled(24681));
        EXPECT_FALSE(utils->modified());
    }
}

// A step whose redo fails is taken back and stays the next one to redo, and a box says it was
// not redone.
TEST_F(UndoControllerTest, aRefusedRedoSaysSoTakesBackWhatItDidAndLeavesTheStepOnTheRedoSide)
{
    for (unsigned id : {24681u, 25477u}) {
        SCOPED_TRACE(id);
        stack->clear();
        runCommands({"A"});
        fwtest::TraceCommand* command = fwtest::makeCommand(trace, "B", 24682, true);
        ASSERT_TRUE(utils->processCommand(command));
        ASSERT_TRUE(stack->undo());
        // B went well once and lies on the redo side; from now on its run writes "do B" and then
        // fails.
        command->setSucceeds(false);
        trace.events.clear();
        pelna::ScriptedMessageBox boxes({IDOK});
        EXPECT_FALSE(send(id));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.shown()[0].text.find("やり直すことができませんでした。"), std::string::npos);
        EXPECT_EQ(trace.events, (std::vector<std::string>{"do B", "undo B"})) << "the part it did is taken back";
        EXPECT_EQ(stack->getUndoListCount(), 1u);
        EXPECT_EQ(stack->getRedoListCount(), 1u);
        // Once it can be redone, it is, and its undo takes back that run alone.
        command->setSucceeds(true);
        trace.events.clear();
        EXPECT_TRUE(send(24681));
        EXPECT_TRUE(stack->undo());
        EXPECT_EQ(trace.events, (std::vector<std::string>{"do B", "undo B"}));
    }
}

// After a save (flag cleared) every step back or forward makes the project
// modified again, so closing it asks the save question; no step, no change.
TEST_F(UndoControllerTest, aStepBackOrForwardMarksTheProjectModified)
{
    struct Case {
        std::vector<unsigned> ids;
        bool modified;
    };
    const Case cases[] = {
        {{24680}, true},
        {{24680, 24681}, true},
        {{25377}, true},
        {{25378, 25477}, true},
        {{24681}, false},
        {{25376}, false},
        {{25476}, false},
    };
    for (const Case& c : cases) {
        stack->clear();
        runCommands({"A", "B"});
        // The flag is cleared before each id, so the last one alone decides. With 24680 then 24681
        // the redo must set it again, although the contents are back where they started.
        for (size_t i = 0; i < c.ids.size(); ++i) {
            utils->modified(false);
            send(c.ids[i]);
        }
        EXPECT_EQ(utils->modified(), c.modified) << c.ids.front();
    }
}

}  // namespace
