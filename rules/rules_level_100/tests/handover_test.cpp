// The design module's in-process updates hand their undo records to the command running them: when
// that command cannot take them, the update fails and what it did is taken back, rather than
// standing without a record to undo it.

#include <gtest/gtest.h>

#include <string>

#include "core/runtime/ipelna.h"
#include "design/designcommandfunction.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "levelfixture.h"

namespace {

// Records that cannot take another command's.
class RefusingRecords : public veltro::MacroMement {
public:
    bool transmit(veltro::MacroMement&) override { return false; }
};

// An undoable command running, whose records refuse what runs inside it.
class RefusingCommand : public veltro::ICommand {
public:
    RefusingCommand() : ICommand({leveltest::PRODUCT, 32771, 1}) { delete setMement(new RefusingRecords); }

protected:
    veltro::Reciver* createReceiver() override { return nullptr; }
};

class DesignHandOver : public leveltest::LevelFixture {
protected:
    DesignHandOver() : LevelFixture(leveltest::LEVEL_100) {}

    static veltro::CommandParameter* bagFor(unsigned commandId, brisco::IPelna* target)
    {
        auto* bag = new veltro::CommandParameter({leveltest::PRODUCT, commandId, 1});
        bag->setTarget(target);
        return bag;
    }
};

TEST_F(DesignHandOver, anUpdateWhoseRecordsTheRunningCommandRefusesFailsAndIsTakenBack)
{
    brisco::IPelna* entry = addEntry(folder(6031), "精度管理表");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(edit(entry, "測量細区分情報", "水準測量A"));
    const std::string before = snapshot();

    RefusingCommand running;
    bool updated = true;
    {
        veltro::ExecutingScope scope(&running);
        veltro::CommandParameter* bag = bagFor(32771, entry);
        bag->setParameter("ElementName", new std::string("測量細区分情報"), nullptr);
        bag->setParameter("ElementData", new std::string(""), nullptr);
        updated = tarnel::DesignCommandFunction::inProcess_updateXmlData(bag);
    }
    EXPECT_FALSE(updated);
    EXPECT_EQ(data(entry, "測量細区分情報"), "水準測量A");
    EXPECT_EQ(difference(before, snapshot()), "");
}

TEST_F(DesignHandOver, aRemovalWhoseRecordsTheRunningCommandRefusesFailsAndLeavesTheFile)
{
    brisco::IPelna* entry = addEntry(folder(6031), "精度管理表");
    ASSERT_NE(entry, nullptr);
    brisco::IPelna* file = addFile(entry, "a.pdf");
    ASSERT_NE(file, nullptr);
    const std::string before = snapshot();

    RefusingCommand running;
    bool removed = true;
    {
        veltro::ExecutingScope scope(&running);
        removed = tarnel::DesignCommandFunction::inProcess_removeFile(bagFor(24684, file));
    }
    EXPECT_FALSE(removed);
    EXPECT_EQ(difference(before, snapshot()), "");
}

}  // namespace
