// A hand-over of undo records that fails fails the command and takes back what it did: the undo
// stack refusing a step, a macro's child refusing the records handed to the macro while it ran,
// records kept for the oldest place with no command to keep them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/commandstack.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/recordholder.h"
#include "framework/kernel/reciver.h"
#include "kernelfixture.h"
#include "testcommands.h"

namespace {

using fwtest::Trace;
using fwtest::TraceMement;

// A list of records that takes none handed over to it.
class RefusingList : public veltro::MacroMement {
public:
    bool transmit(veltro::MacroMement&) override { return false; }
};

// A macro's child that hands a record to the macro while it runs, its own list refusing them.
class HandingChild : public veltro::ICommand {
public:
    HandingChild(Trace* trace, veltro::ICommand* macro) : ICommand({fwtest::PRODUCT, 24682, 1}), m_trace(trace), m_macro(macro)
    {
        setParameter(new veltro::CommandParameter(getType()));
        delete setMement(new RefusingList);
    }
    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(HandingChild* command) : Reciver(command->getMement(), command->getParameter()), m_c(command) {}
        bool action() override
        {
            m_c->m_trace->events.push_back("do handing");
            return m_c->m_macro->getMement()->appendMement(new TraceMement(m_c->m_trace, "handed"));
        }

    private:
        HandingChild* m_c;
    };

    Trace* m_trace;
    veltro::ICommand* m_macro;
};

class HandOverFailure : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
    }

    Trace trace;
};

TEST_F(HandOverFailure, aStepTheStackDoesNotTakeIsTakenBackAndAnswersFalse)
{
    veltro::CommandStack none(0);
    veltro::CommandStack* own = stack->setActiveStack(&none);
    EXPECT_FALSE(utils->processCommand(fwtest::makeCommand(trace, "A", 24682, true)));
    stack->setActiveStack(own);
    EXPECT_EQ(trace.events, (std::vector<std::string>{"do A", "undo A"}));
    EXPECT_EQ(trace.alive, 0);
    EXPECT_FALSE(utils->modified());
}

TEST_F(HandOverFailure, aMacroWhoseChildRefusesTheRecordsHandedToTheMacroFailsAndIsTakenBack)
{
    veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(24682, true);
    ASSERT_NE(macro, nullptr);
    macro->appendCommand(fwtest::makeCommand(trace, "1", 24682, true));
    macro->appendCommand(new HandingChild(&trace, macro));
    macro->appendCommand(fwtest::makeCommand(trace, "3", 24682, true));
    EXPECT_FALSE(utils->processCommand(macro));
    EXPECT_EQ(trace.events, (std::vector<std::string>{"do 1", "do handing", "undo handed", "undo 1"}));
    EXPECT_EQ(stack->getUndoListCount(), 0u);
    EXPECT_EQ(trace.alive, 0);
}

TEST_F(HandOverFailure, recordsKeptForTheOldestPlaceWithoutACommandToKeepThemAreTakenBack)
{
    {
        veltro::OldestRecords oldest;
        ASSERT_TRUE(utils->processCommand(fwtest::makeCommand(trace, "A", 24682, true)));
        EXPECT_EQ(stack->getUndoListCount(), 0u) << "its records went to the collection";
        EXPECT_FALSE(oldest.keep());
    }
    EXPECT_EQ(trace.events, (std::vector<std::string>{"do A", "undo A"}));
    EXPECT_EQ(trace.alive, 0);
}

}  // namespace
