/*
 * Checks how handOverRemoved moves removed-object ids from a nested parameter bag to an outer one,
 * together with a first target. Ids are heap-allocated unsigned values held as void pointers, and
 * a release function counts its runs in a shared counter that is reset before each test. The
 * counter must stay at zero through the move and the nested bag's destruction.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "framework/commands/regulationfolderremovereciver.h"
#include "framework/kernel/commandparameter.h"

using veltro::CommandParameter;

namespace {

constexpr const char* REMOVED = "InstanceRemoveObject";

int released = 0;

// A nested bag may own its removed ids by a function of its own: moving them must not run it.
bool releaseRemoved(std::string key, void* value)
{
    // Other keys are left alone and answered with false, so targets neither count nor get deleted
    // here.
    if (key != REMOVED)
        return false;
    ++released;
    delete static_cast<unsigned*>(value);
    return true;
}

std::vector<unsigned> idsOf(CommandParameter& bag, const char* key)
{
    // A key the bag lacks gives a null list and so an empty vector.
    std::vector<unsigned> ids;
    if (std::list<void*>* values = bag.getParameter(key))
        for (void* value : *values)
            ids.push_back(*static_cast<unsigned*>(value));
    return ids;
}

class HandOverRemoved : public ::testing::Test {
protected:
    void SetUp() override { released = 0; }
};

TEST_F(HandOverRemoved, theNestedIdsMoveOverUnreleasedAndTheFirstTargetFollows)
{
    CommandParameter outer({1009, 32874, 1});
    outer.setParameter(REMOVED, new unsigned(1), nullptr);
    {
        CommandParameter nested({1009, 32874, 1});
        nested.setParameter(REMOVED, new unsigned(3), &releaseRemoved);
        nested.setParameter(REMOVED, new unsigned(4), &releaseRemoved);
        nested.setTarget(new unsigned(7));
        nested.setTarget(new unsigned(8));
        veltro::handOverRemoved(nested, outer, &releaseRemoved);
        EXPECT_EQ(released, 0);
        EXPECT_FALSE(nested.isExistParameter(REMOVED));
        EXPECT_EQ(idsOf(nested, "Target"), (std::vector<unsigned>{7, 8}));
        // The targets go before outer is read, so the 7 found there must not depend on nested's
        // own.
        nested.deleteTarget();
        EXPECT_FALSE(nested.isExistParameter("Target"));
    }
    EXPECT_EQ(released, 0);
    EXPECT_EQ(idsOf(outer, REMOVED), (std::vector<unsigned>{1, 3, 4, 7}));
}

TEST_F(HandOverRemoved, aNestedBagWithoutRemovalsOrTargetHandsNothingOver)
{
    CommandParameter outer({1009, 32874, 1});
    CommandParameter nested({1009, 32874, 1});
    veltro::handOverRemoved(nested, outer);
    EXPECT_FALSE(outer.isExistParameter(REMOVED));
    // With no removals to join, the target alone creates the list in outer, and nested still keeps
    // its 5.
    nested.setTarget(new unsigned(5));
    veltro::handOverRemoved(nested, outer);
    EXPECT_EQ(idsOf(outer, REMOVED), (std::vector<unsigned>{5}));
    EXPECT_EQ(idsOf(nested, "Target"), (std::vector<unsigned>{5}));
}

}  // namespace
