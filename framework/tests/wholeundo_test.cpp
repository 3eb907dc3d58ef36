// An undo is whole or none: each case writes entries into a ledger in one step, each entry's
// record taking it out again the way undo records do (running an erase command in process, nested
// or processed, or erasing it itself and keeping its reverse), one of them refused on the first
// undo. The refused undo leaves the ledger exactly as the step left it, with the step on the undo
// side and every record kept; the undo tried again empties the ledger, and the redo writes it as
// the step did.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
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

// The entries written, and those whose erase is refused for now.
struct WholeLedger {
    std::vector<std::string> entries;
    std::set<std::string> refused;
};

// How a record takes its entry out.
enum EraseWay { ERASE_IN_PROCESS, ERASE_NESTED, ERASE_PROCESSED, ERASE_ITSELF };

// Puts the entry back at its place, itself.
class WholeInsert : public veltro::Mement {
public:
    WholeInsert(WholeLedger* ledger, std::string entry, std::size_t at) : m_ledger(ledger), m_entry(std::move(entry)), m_at(at) {}
    bool action() override
    {
        if (m_at > m_ledger->entries.size())
            return false;
        m_ledger->entries.insert(m_ledger->entries.begin() + static_cast<long>(m_at), m_entry);
        return true;
    }

private:
    WholeLedger* m_ledger;
    std::string m_entry;
    std::size_t m_at;
};

// Takes the entry's last place out, leaving the record that puts it back; false where there is
// none or its erase is refused.
bool eraseEntry(WholeLedger& ledger, const std::string& entry, veltro::Mement*& reverse)
{
    if (ledger.refused.count(entry))
        return false;
    const auto at = std::find(ledger.entries.rbegin(), ledger.entries.rend(), entry);
    if (at == ledger.entries.rend())
        return false;
    const auto place = std::next(at).base();
    reverse = new WholeInsert(&ledger, entry, static_cast<std::size_t>(place - ledger.entries.begin()));
    ledger.entries.erase(place);
    return true;
}

class WholeErase : public veltro::ICommand {
public:
    WholeErase(WholeLedger* ledger, std::string entry) : ICommand({fwtest::PRODUCT, 24684, 1}), m_ledger(ledger), m_entry(std::move(entry))
    {
        setParameter(new veltro::CommandParameter(getType()));
    }
    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(WholeErase* command) : Reciver(command->getMement(), command->getParameter()), m_c(command) {}
        bool action() override
        {
            veltro::Mement* reverse = nullptr;
            return eraseEntry(*m_c->m_ledger, m_c->m_entry, reverse) && getMement()->appendMement(reverse);
        }

    private:
        WholeErase* m_c;
    };

    WholeLedger* m_ledger;
    std::string m_entry;
};

// The record of a written entry: takes it out again the one way.
class WholeDrop : public veltro::Mement {
public:
    WholeDrop(veltro::CommandUtils* utils, WholeLedger* ledger, std::string entry, EraseWay way)
        : m_utils(utils), m_ledger(ledger), m_entry(std::move(entry)), m_way(way)
    {
    }
    bool action() override
    {
        switch (m_way) {
        case ERASE_IN_PROCESS: {
            WholeErase erase(m_ledger, m_entry);
            return m_utils->inProcessCommand(&erase);
        }
        case ERASE_NESTED: {
            WholeErase erase(m_ledger, m_entry);
            return m_utils->runNested(&erase);
        }
        case ERASE_PROCESSED:
            return m_utils->processCommand(new WholeErase(m_ledger, m_entry));
        case ERASE_ITSELF: {
            veltro::Mement* reverse = nullptr;
            return eraseEntry(*m_ledger, m_entry, reverse) && veltro::CommandUtils::keepNewest(reverse);
        }
        }
        return false;
    }

private:
    veltro::CommandUtils* m_utils;
    WholeLedger* m_ledger;
    std::string m_entry;
    EraseWay m_way;
};

struct WholeWrite {
    std::string entry;
    EraseWay way;
};

// Writes its entries in order, each with its record; those of `kept` go into one list kept as a
// single record for the oldest place.
class WholeWriter : public veltro::ICommand {
public:
    WholeWriter(veltro::CommandUtils* utils, WholeLedger* ledger, std::vector<WholeWrite> writes, bool kept)
        : ICommand({fwtest::PRODUCT, 24682, 1}), m_utils(utils), m_ledger(ledger), m_writes(std::move(writes)), m_kept(kept)
    {
        setParameter(new veltro::CommandParameter(getType()));
    }
    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(WholeWriter* command) : Reciver(command->getMement(), command->getParameter()), m_c(command) {}
        bool action() override
        {
            auto* list = m_c->m_kept ? new veltro::MacroMement : nullptr;
            for (const WholeWrite& write : m_c->m_writes) {
                m_c->m_ledger->entries.push_back(write.entry);
                auto* record = new WholeDrop(m_c->m_utils, m_c->m_ledger, write.entry, write.way);
                if (!(list ? list->appendMement(record) : getMement()->appendMement(record)))
                    return false;
            }
            return !list || veltro::CommandUtils::keepOldest(list);
        }

    private:
        WholeWriter* m_c;
    };

    veltro::CommandUtils* m_utils;
    WholeLedger* m_ledger;
    std::vector<WholeWrite> m_writes;
    bool m_kept;
};

struct WholeUndoCase {
    const char* name;
    // The writers of the step: one, or several as one macro's children.
    std::vector<std::vector<WholeWrite>> writers;
    // The entry whose erase the first undo refuses.
    std::string refused;
    // The writers' records kept as one list each.
    bool kept = false;
};

void PrintTo(const WholeUndoCase& whole, std::ostream* out)
{
    *out << whole.name;
}

class WholeUndo : public fwtest::KernelFixture, public ::testing::WithParamInterface<WholeUndoCase> {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        installCommandManagers();
    }

    veltro::ICommand* step()
    {
        const WholeUndoCase& whole = GetParam();
        if (whole.writers.size() == 1)
            return new WholeWriter(utils, &ledger, whole.writers.front(), whole.kept);
        veltro::MacroCommand* macro = veltro::createMacroCommandWithParameter(24682, true);
        for (const std::vector<WholeWrite>& writes : whole.writers)
            macro->appendCommand(new WholeWriter(utils, &ledger, writes, whole.kept));
        return macro;
    }

    WholeLedger ledger;
};

TEST_P(WholeUndo, aRefusedUndoLeavesTheStepAsItWasAndItsRetryUndoesItWhole)
{
    ASSERT_TRUE(utils->processCommand(step()));
    const std::vector<std::string> written = ledger.entries;
    ledger.refused = {GetParam().refused};
    EXPECT_FALSE(stack->undo());
    EXPECT_EQ(ledger.entries, written);
    EXPECT_EQ(stack->getUndoListCount(), 1u);
    EXPECT_EQ(stack->getRedoListCount(), 0u);
    // Refused again, the same.
    EXPECT_FALSE(stack->undo());
    EXPECT_EQ(ledger.entries, written);

    ledger.refused.clear();
    ASSERT_TRUE(stack->undo());
    EXPECT_TRUE(ledger.entries.empty()) << ::testing::PrintToString(ledger.entries);
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(ledger.entries, written);
    ASSERT_TRUE(stack->undo());
    EXPECT_TRUE(ledger.entries.empty()) << ::testing::PrintToString(ledger.entries);
}

const WholeUndoCase WHOLE_UNDO_CASES[] = {
    {"inProcessOldestRefused", {{{"a", ERASE_IN_PROCESS}, {"b", ERASE_IN_PROCESS}, {"c", ERASE_IN_PROCESS}}}, "a"},
    {"nestedMiddleRefused", {{{"a", ERASE_NESTED}, {"b", ERASE_NESTED}, {"c", ERASE_NESTED}}}, "b"},
    {"processedOldestRefused", {{{"a", ERASE_PROCESSED}, {"b", ERASE_PROCESSED}, {"c", ERASE_PROCESSED}}}, "a"},
    {"erasedItselfOldestRefused", {{{"a", ERASE_ITSELF}, {"b", ERASE_ITSELF}, {"c", ERASE_ITSELF}}}, "a"},
    {"everyWayNewestFirst", {{{"a", ERASE_IN_PROCESS}, {"b", ERASE_NESTED}, {"c", ERASE_PROCESSED}, {"d", ERASE_ITSELF}}},
     "a"},
    {"aTwiceWrittenEntryComesBackInItsPlace",
     {{{"a", ERASE_ITSELF}, {"b", ERASE_IN_PROCESS}, {"a", ERASE_IN_PROCESS}, {"c", ERASE_NESTED}}}, "b"},
    // The later children were undone whole before the first refused.
    {"aMacrosFirstChildRefused", {{{"a", ERASE_IN_PROCESS}}, {{"b", ERASE_NESTED}}, {{"c", ERASE_ITSELF}, {"d", ERASE_PROCESSED}}},
     "a"},
    {"aMacrosLastChildRefused", {{{"a", ERASE_IN_PROCESS}}, {{"b", ERASE_NESTED}, {"c", ERASE_ITSELF}}}, "b"},
    // A list of records held as one record, undone whole within its step.
    {"aListKeptAsOneRecord", {{{"a", ERASE_IN_PROCESS}, {"b", ERASE_ITSELF}}, {{"c", ERASE_NESTED}, {"d", ERASE_PROCESSED}}}, "a",
     true},
};

INSTANTIATE_TEST_SUITE_P(Cases, WholeUndo, ::testing::ValuesIn(WHOLE_UNDO_CASES),
                         [](const ::testing::TestParamInfo<WholeUndoCase>& info) { return std::string(info.param.name); });

}  // namespace
