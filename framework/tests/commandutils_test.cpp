#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/commandstate.h"
#include "framework/kernel/commandtable.h"
#include "framework/kernel/defaultcommand.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "kernelfixture.h"
#include "testcommands.h"

namespace {

using fwtest::Trace;

class CommandUtilsTest : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
        changes->appendSubject(new fwtest::RecordingSubject({32800, 24682, 32793}, &notified));
    }

    // The log lines after the start line.
    std::vector<std::string> failureLines() const
    {
        std::vector<std::string> lines = logLines();
        if (!lines.empty())
            lines.erase(lines.begin());
        return lines;
    }

    Trace trace;
    std::vector<unsigned> notified;
};

TEST_F(CommandUtilsTest, anUndoableCommandEndsOnTheStackAndMarksTheProjectModified)
{
    veltro::ICommand* command = fwtest::makeCommand(trace, "A", 24682, true, true, true);
    EXPECT_TRUE(utils->processCommand(command));
    EXPECT_EQ(stack->getUndoListCount(), 1u);
    EXPECT_TRUE(command->isRegistStack());
    EXPECT_TRUE(utils->modified());
    EXPECT_EQ(trace.alive, 1);
    EXPECT_EQ(notified, (std::vector<unsigned>{24682, 32800}));
}

TEST_F(CommandUtilsTest, aCommandWithoutUndoFlagIsDeleted)
{
    EXPECT_TRUE(utils->processCommand(fwtest::makeCommand(trace, "A", 24685, false)));
    EXPECT_EQ(trace.alive, 0);
    EXPECT_EQ(stack->getUndoListCount(), 0u);
    EXPECT_FALSE(utils->modified());
}

TEST_F(CommandUtilsTest, aFailingCommandIsLoggedUndoneAndDeleted)
{
    EXPECT_FALSE(utils->processCommand(fwtest::makeCommand(trace, "A", 24682, true, false)));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"do A", "undo A"}));
    EXPECT_EQ(trace.alive, 0);
    EXPECT_EQ(stack->getUndoListCount(), 0u);
    EXPECT_EQ(notified, (std::vector<unsigned>{32800}));
    const std::vector<std::string> lines = failureLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 11), "0x0000606a,");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 2), ",1");
}

TEST_F(CommandUtilsTest, aFailingNestedCommandIsLoggedAsKindTwoAndLeftToTheCaller)
{
    veltro::ICommand* nested = fwtest::makeCommand(trace, "N", 32771, true, false);
    EXPECT_FALSE(utils->inProcessCommand(nested));
    EXPECT_EQ(trace.alive, 1);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"do N", "undo N"}));
    const std::vector<std::string> lines = failureLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 11), "0x00008003,");
    EXPECT_EQ(lines[0].substr(lines[0].size() - 2), ",2");
    delete nested;
}

// A command that runs another one inside its receiver, as undo records and
// receivers do.
class OuterCommand : public veltro::ICommand {
public:
    OuterCommand(veltro::COMMAND_TYPE type, veltro::CommandUtils* utils, Trace* trace)
        : ICommand(type), m_utils(utils), m_trace(trace)
    {
    }
    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(OuterCommand* command) : Reciver(command->getMement(), command->getParameter()), m_c(command) {}
        bool action() override
        {
            veltro::ICommand* inner = fwtest::makeCommand(*m_c->m_trace, "inner", 32771, true, true, true);
            const bool done = m_c->m_utils->inProcessCommand(inner);
            delete inner;
            return done;
        }

    private:
        OuterCommand* m_c;
    };
    veltro::CommandUtils* m_utils;
    Trace* m_trace;
};

TEST_F(CommandUtilsTest, onlyTheOutermostCommandSendsTheEndNotification)
{
    changes->appendSubject(new fwtest::RecordingSubject({32771}, &notified));
    const veltro::COMMAND_TYPE type{fwtest::PRODUCT, 24590, 0};
    auto* outer = new OuterCommand(type, utils, &trace);
    outer->setParameter(new veltro::CommandParameter(type));
    EXPECT_TRUE(utils->processCommand(outer));
    EXPECT_EQ(notified, (std::vector<unsigned>{32771, 32800}));
    EXPECT_EQ(veltro::CommandState::getInstance().getState(), veltro::CommandState::IDLE);
}

TEST_F(CommandUtilsTest, theEndWithoutABeginningChangesNothingElse)
{
    Trace unused;
    veltro::ICommand* command = fwtest::makeCommand(unused, "A", 1, false);
    veltro::CommandState& state = veltro::CommandState::getInstance();
    EXPECT_TRUE(state.end(command));
    EXPECT_EQ(state.getState(), veltro::CommandState::ENDED);
    EXPECT_TRUE(notified.empty());
    delete command;
}

TEST_F(CommandUtilsTest, aMacroStopsAtItsFailingChildAndIsUndoneAsAWhole)
{
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(24682, true);
    ASSERT_NE(macro, nullptr);
    macro->appendCommand(fwtest::makeCommand(trace, "1", 24682, true));
    macro->appendCommand(fwtest::makeCommand(trace, "2", 24682, true, false));
    macro->appendCommand(fwtest::makeCommand(trace, "3", 24682, true));
    EXPECT_EQ(macro->getName(), "1");
    std::list<veltro::ICommand*> children;
    macro->getCommandList(children);
    EXPECT_EQ(children.front()->getName(), "3");
    EXPECT_FALSE(veltro::runProcessCommand(macro));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"do 1", "do 2", "undo 2", "undo 1"}));
    EXPECT_EQ(trace.alive, 0);
}

TEST_F(CommandUtilsTest, theDefaultCommandIsBuiltInAndOtherIdsNeedAModule)
{
    std::unique_ptr<veltro::ICommand> change(utils->createCommand(32768));
    ASSERT_NE(dynamic_cast<veltro::DefaultCommand*>(change.get()), nullptr);
    EXPECT_EQ(change->getName(), "");
    EXPECT_FALSE(change->getType().isUndoable());
    EXPECT_EQ(utils->createCommand(40000), nullptr);
    EXPECT_THROW(veltro::processCommandWithParameter(40000, nullptr), brisco::PelnaCoreException);
}

// Every id from the lowest to the highest built-in one is answered by its own entry or none, and
// a built-in command is made with its short name each time.
TEST_F(CommandUtilsTest, eachBuiltInIdFindsItsOwnEntry)
{
    unsigned found = 0;
    for (unsigned id = 24000; id <= 33000; ++id) {
        if (const veltro::CommandTableEntry* entry = veltro::findBuiltInCommand(id)) {
            EXPECT_EQ(entry->id, id);
            ++found;
        }
    }
    EXPECT_GT(found, 50u);
    EXPECT_EQ(veltro::findBuiltInCommand(0), nullptr);
    EXPECT_EQ(veltro::findBuiltInCommand(40000), nullptr);
    ASSERT_NE(veltro::findBuiltInCommand(24682), nullptr);
    ASSERT_NE(veltro::findBuiltInCommand(32768), nullptr);
    std::unique_ptr<veltro::ICommand> first(utils->createCommand(24682));
    std::unique_ptr<veltro::ICommand> second(utils->createCommand(24682));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(first->getName().empty());
    EXPECT_EQ(first->getName(), second->getName());
    EXPECT_EQ(first->getName(), veltro::extractLine(veltro::loadFrameworkString(24682), 1));
}

TEST_F(CommandUtilsTest, aChangeCommandPassesItsBagWithItsOwnId)
{
    auto* bag = new veltro::CommandParameter({fwtest::PRODUCT, 0, 0});
    veltro::ICommand* change = veltro::createChangeCommand(fwtest::PRODUCT, 32793, 0, bag);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(bag->getType().commandId, 32793u);
    EXPECT_TRUE(veltro::runInProcessCommand(change));
    delete change;
    // Run alone, the change command is itself the outermost one.
    EXPECT_EQ(notified, (std::vector<unsigned>{32793, 32800}));
}

TEST_F(CommandUtilsTest, aNullCommandOrOneWithoutABagIsRefused)
{
    EXPECT_THROW(utils->processCommand(nullptr), brisco::PelnaCoreException);
    const veltro::COMMAND_TYPE type{fwtest::PRODUCT, 1, 0};
    fwtest::TraceCommand bare(type, &trace, "bare");
    EXPECT_THROW(utils->inProcessCommand(&bare), brisco::PelnaCoreException);
}

TEST_F(CommandUtilsTest, extensionCommandsComeFromTheLatestModuleThatRegisteredTheId)
{
    int first = 0;
    int second = 0;
    const auto a = reinterpret_cast<HINSTANCE>(&first);
    const auto b = reinterpret_cast<HINSTANCE>(&second);
    EXPECT_TRUE(utils->setExtensionCommand({25080, a, false}));
    EXPECT_TRUE(utils->setExtensionCommand({25080, b, false}));
    EXPECT_FALSE(utils->removeExtensionCommand({25080, reinterpret_cast<HINSTANCE>(&trace), false}));
    EXPECT_TRUE(utils->removeExtensionCommand({25080, b, true}));
    EXPECT_TRUE(utils->removeExtensionCommand({25080, a, false}));
    EXPECT_FALSE(utils->removeExtensionCommand({25080, a, false}));
}

}  // namespace

namespace {

// A command that records its own undo, then runs another through processCommand, as a subject
// does from the command's change notification.
class RunsAnotherCommand : public veltro::ICommand {
public:
    RunsAnotherCommand(veltro::COMMAND_TYPE type, veltro::CommandUtils* utils, Trace* trace)
        : ICommand(type), m_utils(utils), m_trace(trace)
    {
        setParameter(new veltro::CommandParameter(type));
    }
    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(RunsAnotherCommand* command)
            : Reciver(command->getMement(), command->getParameter()), m_c(command)
        {
        }
        bool action() override
        {
            getMement()->appendMement(new fwtest::TraceMement(m_c->m_trace, "outer"));
            return m_c->m_utils->processCommand(fwtest::makeCommand(*m_c->m_trace, "inner", 32771, true));
        }

    private:
        RunsAnotherCommand* m_c;
    };
    veltro::CommandUtils* m_utils;
    Trace* m_trace;
};

}  // namespace

TEST_F(CommandUtilsTest, aCommandRunWhileAnUndoableOneRunsIsUndoneWithItAndFirst)
{
    EXPECT_TRUE(utils->processCommand(new RunsAnotherCommand({fwtest::PRODUCT, 24707, 1}, utils, &trace)));
    EXPECT_EQ(stack->getUndoListCount(), 1u) << "one step";
    EXPECT_EQ(trace.alive, 0) << "the inner command gave its records away";
    EXPECT_TRUE(utils->modified());
    trace.events.clear();
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo inner", "undo outer"}));
}

TEST_F(CommandUtilsTest, aCommandRunWhileACommandWithoutUndoRunsIsAStepOfItsOwn)
{
    EXPECT_TRUE(utils->processCommand(new RunsAnotherCommand({fwtest::PRODUCT, 24590, 0}, utils, &trace)));
    EXPECT_EQ(stack->getUndoListCount(), 1u);
    EXPECT_EQ(trace.alive, 1) << "the inner command is on the stack";
    EXPECT_TRUE(utils->processCommand(fwtest::makeCommand(trace, "next", 32771, true)));
    EXPECT_EQ(stack->getUndoListCount(), 2u) << "after the outer command, a command is a step again";
}

namespace {

// A command that records itself, runs the commands named after it one inside another, each
// nested in the one before (runNested), and records itself again.
class ChainCommand : public veltro::ICommand {
public:
    ChainCommand(veltro::CommandUtils* utils, Trace* trace, std::vector<std::string> chain)
        : ICommand({fwtest::PRODUCT, 24682, 1}), m_utils(utils), m_trace(trace), m_chain(std::move(chain))
    {
        setParameter(new veltro::CommandParameter(getType()));
    }
    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(ChainCommand* command) : Reciver(command->getMement(), command->getParameter()), m_c(command)
        {
        }
        bool action() override
        {
            const std::string& name = m_c->m_chain.front();
            getMement()->appendMement(new fwtest::TraceMement(m_c->m_trace, name + " before"));
            if (m_c->m_chain.size() > 1) {
                ChainCommand inner(m_c->m_utils, m_c->m_trace, {m_c->m_chain.begin() + 1, m_c->m_chain.end()});
                if (!m_c->m_utils->runNested(&inner))
                    return false;
                if (inner.getMement()->size() != 0)
                    m_c->m_trace->events.push_back("kept by " + name);
            }
            getMement()->appendMement(new fwtest::TraceMement(m_c->m_trace, name + " after"));
            return true;
        }

    private:
        ChainCommand* m_c;
    };
    veltro::CommandUtils* m_utils;
    Trace* m_trace;
    std::vector<std::string> m_chain;
};

}  // namespace

// Each command run nested gives its records to the one it runs in, which gives them on in turn:
// one undo takes everything back, newest first, the nested records between the runner's own.
TEST_F(CommandUtilsTest, aNestedCommandsRecordsGoToTheCommandItRunsIn)
{
    EXPECT_TRUE(utils->processCommand(new ChainCommand(utils, &trace, {"A", "B", "C"})));
    EXPECT_EQ(stack->getUndoListCount(), 1u);
    EXPECT_TRUE(trace.events.empty()) << "no nested command kept records";
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo A after", "undo B after", "undo C after", "undo C before",
                                                      "undo B before", "undo A before"}));
    trace.events.clear();
    EXPECT_TRUE(stack->redo());
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo A after", "undo B after", "undo C after", "undo C before",
                                                      "undo B before", "undo A before"}))
        << "a redo runs the nested commands again inside the command redone";
}

// A macro's child is the command its nested commands run in: the macro keeps no records of its own.
TEST_F(CommandUtilsTest, aCommandNestedInAMacrosChildGoesBackWithThatChild)
{
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(24682, true);
    ASSERT_NE(macro, nullptr);
    macro->appendCommand(new ChainCommand(utils, &trace, {"A", "a"}));
    macro->appendCommand(new ChainCommand(utils, &trace, {"B", "b"}));
    EXPECT_TRUE(utils->processCommand(macro));
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"undo B after", "undo b after", "undo b before", "undo B before",
                                                      "undo A after", "undo a after", "undo a before", "undo A before"}));
}

// A command processed while a macro's child runs hands its records to the macro: they are undone
// with that child, after the children that ran later, and a redo runs it inside the macro again.
TEST_F(CommandUtilsTest, aCommandProcessedInAMacrosChildIsUndoneAndRedoneWithThatChild)
{
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(24682, true);
    ASSERT_NE(macro, nullptr);
    macro->appendCommand(fwtest::makeCommand(trace, "1", 24682, true));
    macro->appendCommand(new RunsAnotherCommand({fwtest::PRODUCT, 24707, 1}, utils, &trace));
    macro->appendCommand(fwtest::makeCommand(trace, "3", 24682, true));
    ASSERT_TRUE(utils->processCommand(macro));
    EXPECT_EQ(macro->getMement()->size(), 0u) << "the records went to the child";
    const std::vector<std::string> undone{"undo 3", "undo inner", "undo outer", "undo 1"};
    for (int round = 0; round < 2; ++round) {
        trace.events.clear();
        ASSERT_TRUE(stack->undo());
        EXPECT_EQ(trace.events, undone) << "round " << round;
        ASSERT_TRUE(stack->redo());
        EXPECT_EQ(stack->getUndoListCount(), 1u) << "the redone inner command stays in the macro";
    }
    EXPECT_EQ(trace.alive, 2) << "the macro's two trace children; every inner command gave its records away";
}

// A macro run nested gives on its children's records and those handed to it after they ran,
// which are the newest.
TEST_F(CommandUtilsTest, aMacroRunNestedGivesOnTheRecordsHandedToItAsWell)
{
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(24682, true);
    ASSERT_NE(macro, nullptr);
    macro->appendCommand(fwtest::makeCommand(trace, "1", 24682, true));
    ASSERT_TRUE(macro->execute());
    macro->getMement()->appendMement(new fwtest::TraceMement(&trace, "handed"));
    veltro::ICommand* outer = fwtest::makeCommand(trace, "outer", 24682, true);
    ASSERT_TRUE(macro->releaseMement(*outer));
    delete macro;
    ASSERT_TRUE(outer->unexecute());
    EXPECT_EQ(trace.events, (std::vector<std::string>{"do 1", "undo handed", "undo 1"}));
    delete outer;
}
