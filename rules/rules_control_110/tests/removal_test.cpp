// Removing a control-point subdivision entry takes its WORK and DATA sub-folders along as one undo
// step: undo puts the entry, its sub-folders and their relations back once, redo removes them again.

#include <gtest/gtest.h>

#include "controlfixture.h"
#include "core/runtime/ipelna.h"
#include "framework/kernel/commandmanager.h"

using namespace brisco;
using namespace controltest;

namespace {

class ControlRemoval : public ControlFixture {
protected:
    ControlRemoval() : ControlFixture("DEF_2003_3") {}
};

TEST_F(ControlRemoval, aSubdivisionEntryTakesItsSubFoldersInOneStepThatUndoesAndRedoesExactly)
{
    IPelna* first = addEntry("基準点測量細区分A");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(addEntry("基準点測量細区分B"), nullptr);
    const std::vector<std::string> before = snapshot();
    ASSERT_TRUE(run(24684, first));
    const std::vector<std::string> after = snapshot();
    EXPECT_EQ(all(WORK_SUB).size(), 1u);
    EXPECT_EQ(all(DATA_SUB).size(), 1u);
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(changes(before, snapshot()), std::vector<std::string>{});
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(changes(after, snapshot()), std::vector<std::string>{});
}

}  // namespace
