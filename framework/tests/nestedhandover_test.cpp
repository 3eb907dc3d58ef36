// Nested updates and where their undo records go: each case composes commands that write
// entries into one ledger, run inside one another by runNested, processCommand, as a macro's
// children or with a record kept for the oldest place; one undo must give the ledger back exactly
// as it was, the redo exactly as it was after. Every record takes back only the newest entry
// (it refuses any other), so a record undone out of its order fails the undo.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "framework/kernel/reciver.h"
#include "kernelfixture.h"

namespace {

using Ledger = std::vector<std::string>;

// Takes back the entry, when it is the newest.
class TakeBack : public veltro::Mement {
public:
    TakeBack(Ledger* ledger, std::string entry) : m_ledger(ledger), m_entry(std::move(entry)) {}
    bool action() override
    {
        if (m_ledger->empty() || m_ledger->back() != m_entry)
            return false;
        m_ledger->pop_back();
        return true;
    }

private:
    Ledger* m_ledger;
    std::string m_entry;
};

// One command of a case: how it runs inside the one before, and what runs inside it.
struct LedgerStep {
    std::string name;
    // Run by processCommand rather than runNested.
    bool processed = false;
    // Writes "#name" first, its record kept for the oldest place of the command running it.
    bool oldest = false;
    // Its records cannot go to another command.
    bool refuses = false;
    std::vector<LedgerStep> inner;
};

LedgerStep nested(std::string name, std::vector<LedgerStep> inner = {})
{
    return {std::move(name), false, false, false, std::move(inner)};
}

LedgerStep processed(std::string name)
{
    return {std::move(name), true, false, false, {}};
}

LedgerStep keptOldest(std::string name, std::vector<LedgerStep> inner)
{
    return {std::move(name), false, true, false, std::move(inner)};
}

LedgerStep refusing(std::string name, bool processedRun)
{
    return {std::move(name), processedRun, false, true, {}};
}

// Writes its name, runs its inner steps, writes its name with a quote.
class LedgerCommand : public veltro::ICommand {
public:
    LedgerCommand(veltro::CommandUtils* utils, Ledger* ledger, LedgerStep step)
        : ICommand({fwtest::PRODUCT, 24682, 1}), m_utils(utils), m_ledger(ledger), m_step(std::move(step))
    {
        setParameter(new veltro::CommandParameter(getType()));
    }
    veltro::Reciver* createReceiver() override { return new Receiver(this); }
    bool releaseMement(veltro::ICommand& other) override
    {
        return !m_step.refuses && ICommand::releaseMement(other);
    }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(LedgerCommand* command)
            : Reciver(command->getMement(), command->getParameter()), m_c(command)
        {
        }
        bool action() override
        {
            Ledger* ledger = m_c->m_ledger;
            const LedgerStep& step = m_c->m_step;
            if (step.oldest) {
                ledger->push_back("#" + step.name);
                if (!veltro::CommandUtils::keepOldest(new TakeBack(ledger, "#" + step.name)))
                    return false;
            }
            write(step.name);
            for (const LedgerStep& inner : step.inner) {
                if (inner.processed) {
                    if (!m_c->m_utils->processCommand(new LedgerCommand(m_c->m_utils, ledger, inner)))
                        return false;
                    continue;
                }
                LedgerCommand inside(m_c->m_utils, ledger, inner);
                if (!m_c->m_utils->runNested(&inside))
                    return false;
                EXPECT_TRUE(inside.getMement()->empty()) << inner.name << " kept records";
            }
            write(step.name + "'");
            return true;
        }

    private:
        void write(const std::string& entry)
        {
            m_c->m_ledger->push_back(entry);
            getMement()->appendMement(new TakeBack(m_c->m_ledger, entry));
        }
        LedgerCommand* m_c;
    };

    veltro::CommandUtils* m_utils;
    Ledger* m_ledger;
    LedgerStep m_step;
};

struct HandOverCase {
    const char* name;
    // The steps processed in one command: one, or several as one macro's children.
    std::vector<LedgerStep> top;
    Ledger after;
};

void PrintTo(const HandOverCase& handOver, std::ostream* out)
{
    *out << handOver.name;
}

class NestedHandOver : public fwtest::KernelFixture, public ::testing::WithParamInterface<HandOverCase> {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
    }

    veltro::ICommand* topCommand()
    {
        const std::vector<LedgerStep>& top = GetParam().top;
        if (top.size() == 1)
            return new LedgerCommand(utils, &ledger, top.front());
        veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(24682, true);
        for (const LedgerStep& step : top)
            macro->appendCommand(new LedgerCommand(utils, &ledger, step));
        return macro;
    }

    Ledger ledger;
};

TEST_P(NestedHandOver, oneUndoGivesTheLedgerBackAndTheRedoItsStateAfter)
{
    ASSERT_TRUE(utils->processCommand(topCommand()));
    EXPECT_EQ(ledger, GetParam().after);
    EXPECT_EQ(stack->getUndoListCount(), 1u) << "one step";
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(stack->undo());
        EXPECT_EQ(ledger, Ledger{});
        ASSERT_TRUE(stack->redo());
        EXPECT_EQ(ledger, GetParam().after);
        EXPECT_EQ(stack->getUndoListCount(), 1u) << "a redone nested command stays in its step";
    }
}

const HandOverCase kHandOvers[] = {
    {"nestedOnce", {nested("A", {nested("B")})}, {"A", "B", "B'", "A'"}},
    {"nestedTwice", {nested("A", {nested("B", {nested("C")})})}, {"A", "B", "C", "C'", "B'", "A'"}},
    {"nestedSideBySide", {nested("A", {nested("B"), nested("C")})}, {"A", "B", "B'", "C", "C'", "A'"}},
    {"processedInsideANestedOne", {nested("A", {nested("B", {processed("C")})})}, {"A", "B", "C", "C'", "B'", "A'"}},
    {"inAMacrosChildren", {nested("A", {nested("B")}), nested("C", {processed("D")})},
     {"A", "B", "B'", "A'", "C", "D", "D'", "C'"}},
    {"keptOldestByTheOuter", {keptOldest("A", {nested("B")})}, {"#A", "A", "B", "B'", "A'"}},
    {"keptOldestByANestedOne", {nested("A", {keptOldest("B", {nested("C")})})},
     {"A", "#B", "B", "C", "C'", "B'", "A'"}},
    {"keptOldestInAMacrosChild", {nested("A"), keptOldest("B", {nested("C")})},
     {"A", "A'", "#B", "B", "C", "C'", "B'"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, NestedHandOver, ::testing::ValuesIn(kHandOvers),
                         [](const ::testing::TestParamInfo<HandOverCase>& info) {
                             return std::string(info.param.name);
                         });

class NestedHandOverRefused : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
    }
    Ledger ledger;
};

// A nested command whose records cannot go to the command it runs in is a failed nested run: what
// it did is taken back, and it says so.
TEST_F(NestedHandOverRefused, runNestedTakesBackTheCommandAndAnswersFalse)
{
    LedgerCommand running(utils, &ledger, nested("A"));
    veltro::ExecutingScope scope(&running);
    LedgerCommand refused(utils, &ledger, refusing("B", false));
    EXPECT_FALSE(utils->runNested(&refused));
    EXPECT_EQ(ledger, Ledger{});
    EXPECT_TRUE(running.getMement()->empty());
    const std::vector<std::string> lines = logLines();
    ASSERT_EQ(lines.size(), 2u) << "the start line and the nested failure";
    EXPECT_EQ(lines[1].substr(lines[1].size() - 2), ",2");
}

// The command it ran in fails as a whole, run nested or processed, and never reaches the stack.
TEST_F(NestedHandOverRefused, theCommandItRanInFailsAndIsTakenBack)
{
    for (bool processedRun : {false, true}) {
        SCOPED_TRACE(processedRun);
        auto* command = new LedgerCommand(utils, &ledger, nested("A", {refusing("B", processedRun)}));
        EXPECT_FALSE(utils->processCommand(command));
        EXPECT_EQ(ledger, Ledger{});
        EXPECT_EQ(stack->getUndoListCount(), 0u);
    }
}

}  // namespace
