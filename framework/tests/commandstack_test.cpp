#include <gtest/gtest.h>

#include <list>
#include <string>

#include "framework/kernel/commandgroup.h"
#include "framework/kernel/commandstack.h"
#include "framework/kernel/mement.h"
#include "kernelfixture.h"
#include "testcommands.h"

namespace {

using fwtest::Trace;
using fwtest::TraceMement;

TEST(MacroMement, undoesNewestFirstAndKeepsEveryRecordWhenOneRefuses)
{
    Trace trace;
    veltro::MacroMement records;
    records.appendMement(new TraceMement(&trace, "third"));
    records.appendMement(new TraceMement(&trace, "second", false));
    records.appendMement(new TraceMement(&trace, "first"));
    EXPECT_FALSE(records.action());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo first", "undo second"}));
    // The undo was taken back: the next try starts again from the newest.
    EXPECT_EQ(records.size(), 3u);
    trace.events.clear();
    EXPECT_FALSE(records.action());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo first", "undo second"}));
}

TEST(MacroMement, transmitMovesRecordsInFrontKeepingTheirOrder)
{
    Trace trace;
    veltro::MacroMement target;
    veltro::MacroMement source;
    target.appendMement(new TraceMement(&trace, "Z"));
    source.appendMement(new TraceMement(&trace, "Y"));
    source.appendMement(new TraceMement(&trace, "X"));
    EXPECT_TRUE(target.transmit(source));
    EXPECT_TRUE(source.empty());
    EXPECT_TRUE(target.action());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo X", "undo Y", "undo Z"}));
}

TEST(CommandStack, dropsTheOldestBeyondItsCapacityAndEmptiesRedoOnPush)
{
    Trace trace;
    {
        veltro::CommandStack stack(3);
        for (const char* name : {"A", "B", "C", "D"})
            stack.push(fwtest::makeCommand(trace, name, 1, true));
        EXPECT_EQ(trace.alive, 3);
        EXPECT_EQ(stack.undo()->getName(), "D");
        EXPECT_FALSE(stack.redoempty());
        stack.push(fwtest::makeCommand(trace, "E", 1, true));
        EXPECT_TRUE(stack.redoempty());
        EXPECT_EQ(trace.alive, 3);
    }
    EXPECT_EQ(trace.alive, 0);
}

TEST(CommandStack, aStackOfCapacityZeroRefusesEveryCommand)
{
    Trace trace;
    veltro::CommandStack stack(0);
    veltro::ICommand* command = fwtest::makeCommand(trace, "A", 1, true);
    EXPECT_THROW(stack.push(command), veltro::Stack<veltro::ICommand*>::ReadEmptyStack);
    delete command;
}

class CommandManagerTest : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
        changes->appendSubject(new fwtest::RecordingSubject({32800}, &notified));
    }

    std::list<std::string> undoNames()
    {
        std::list<std::string> names;
        stack->getUndoList(names);
        return names;
    }

    Trace trace;
    std::vector<unsigned> notified;
};

TEST_F(CommandManagerTest, holdsThirtyCommandsAndDropsTheOldest)
{
    for (int i = 1; i <= 31; ++i)
        ASSERT_TRUE(stack->registerCommand(fwtest::makeCommand(trace, "c" + std::to_string(i), 24682, true)));
    EXPECT_EQ(stack->getUndoListCount(), 30u);
    EXPECT_EQ(trace.alive, 30);
    const std::list<std::string> names = undoNames();
    EXPECT_EQ(names.front(), "c31");
    EXPECT_EQ(names.back(), "c2");
}

TEST_F(CommandManagerTest, aNewCommandEmptiesTheRedoSide)
{
    stack->registerCommand(fwtest::makeCommand(trace, "A", 24682, true));
    stack->registerCommand(fwtest::makeCommand(trace, "B", 24682, true));
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(stack->getRedoListCount(), 1u);
    stack->registerCommand(fwtest::makeCommand(trace, "C", 24682, true));
    EXPECT_EQ(stack->getRedoListCount(), 0u);
    EXPECT_EQ(undoNames(), (std::list<std::string>{"C", "A"}));
    EXPECT_EQ(trace.alive, 2);
}

TEST_F(CommandManagerTest, undoAndRedoEachEndWithTheEndNotification)
{
    veltro::ICommand* command = fwtest::makeCommand(trace, "A", 24682, true);
    ASSERT_TRUE(utils->processCommand(command));
    notified.clear();
    trace.events.clear();

    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo A"}));
    EXPECT_EQ(notified, (std::vector<unsigned>{32800}));
    EXPECT_FALSE(command->isRegistStack());

    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo A", "do A"}));
    EXPECT_EQ(notified, (std::vector<unsigned>{32800, 32800}));
    EXPECT_TRUE(command->isRegistStack());
    EXPECT_EQ(stack->getUndoListCount(), 1u);
}

// An undo that a record refuses (the restore of a removed file fails) leaves the
// command the next one to undo, still on the stack, with the records it has left.
TEST_F(CommandManagerTest, aRefusedUndoStaysOnTheUndoSide)
{
    stack->registerCommand(fwtest::makeCommand(trace, "A", 24682, true));
    veltro::ICommand* command = fwtest::makeCommand(trace, "B", 24682, true);
    ASSERT_TRUE(utils->processCommand(command));
    command->getMement()->appendMement(new TraceMement(&trace, "refused", false));
    trace.events.clear();
    notified.clear();

    EXPECT_FALSE(stack->undo());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo refused"}));
    EXPECT_EQ(notified, (std::vector<unsigned>{32800}));
    EXPECT_EQ(undoNames(), (std::list<std::string>{"B", "A"}));
    EXPECT_EQ(stack->getRedoListCount(), 0u);
    EXPECT_TRUE(command->isRegistStack());
    EXPECT_EQ(command->getMement()->size(), 2u);

    trace.events.clear();
    EXPECT_FALSE(stack->undo()) << "the next undo tries the same step again";
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo refused"}));
    EXPECT_EQ(stack->getUndoListCount(), 2u);
}

TEST_F(CommandManagerTest, undoWithNothingToUndoSendsNothing)
{
    EXPECT_FALSE(stack->undo());
    EXPECT_FALSE(stack->redo());
    EXPECT_TRUE(notified.empty());
}

TEST_F(CommandManagerTest, clearDropsTheOwnStackAndLeavesAnotherToItsOwner)
{
    stack->registerCommand(fwtest::makeCommand(trace, "A", 24682, true));
    veltro::CommandStack other;
    other.push(fwtest::makeCommand(trace, "B", 24682, true));
    veltro::CommandStack* own = stack->setActiveStack(&other);
    EXPECT_NE(own, &other);
    EXPECT_TRUE(stack->clear());
    EXPECT_EQ(trace.alive, 1);
    EXPECT_EQ(stack->getUndoListCount(), 0u);
    EXPECT_FALSE(other.empty());
}

// Commands processed while a group is open end as one step on the stack that
// was active before: undone newest first, redone in their order, and not cut
// by the stack's thirty.
TEST_F(CommandManagerTest, aGroupPutsTheCommandsRunWhileOpenOnTheStackAsOneStep)
{
    struct Case {
        int commands;
        std::list<std::string> names;
    };
    const Case cases[] = {{0, {"before"}}, {1, {"c1", "before"}}, {40, {"全体", "before"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commands);
        stack->clear();
        ASSERT_TRUE(utils->processCommand(fwtest::makeCommand(trace, "before", 24682, true)));
        trace.events.clear();
        {
            veltro::CommandGroup group(24686, "全体");
            for (int i = 1; i <= c.commands; ++i)
                ASSERT_TRUE(utils->processCommand(fwtest::makeCommand(trace, "c" + std::to_string(i), 24682, true)));
            EXPECT_EQ(stack->getUndoListCount(), static_cast<unsigned>(c.commands)) << "the group's own stack";
        }
        EXPECT_EQ(undoNames(), c.names);
        if (c.commands == 0)
            continue;
        trace.events.clear();
        ASSERT_TRUE(stack->undo());
        ASSERT_EQ(trace.events.size(), static_cast<std::size_t>(c.commands));
        EXPECT_EQ(trace.events.front(), "undo c" + std::to_string(c.commands));
        EXPECT_EQ(trace.events.back(), "undo c1");
        EXPECT_EQ(undoNames(), std::list<std::string>{"before"});
        trace.events.clear();
        ASSERT_TRUE(stack->redo());
        EXPECT_EQ(trace.events.front(), "do c1");
        EXPECT_EQ(trace.events.back(), "do c" + std::to_string(c.commands));
    }
}

TEST(CommandStack, takeAllHandsTheUndoSideOverOldestFirstAndDropsTheRedoSide)
{
    Trace trace;
    veltro::CommandStack stack;
    for (const char* name : {"A", "B", "C"})
        stack.push(fwtest::makeCommand(trace, name, 1, true));
    stack.undo();
    std::vector<veltro::ICommand*> taken = stack.takeAll();
    EXPECT_TRUE(stack.empty());
    EXPECT_TRUE(stack.redoempty());
    EXPECT_EQ(trace.alive, 2) << "the undone command went with the redo side";
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0]->getName(), "A");
    EXPECT_EQ(taken[1]->getName(), "B");
    for (veltro::ICommand* command : taken)
        delete command;
}

}  // namespace
