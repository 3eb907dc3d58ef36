#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "refusedchange.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;

class RegFolderSingleRemoveTest : public RegistrationFixture {
protected:
    std::unique_ptr<veltro::ICommand> removal(brisco::IPelna* target)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32874, 1});
        bag->setTarget(new unsigned(target->getID()));
        return std::unique_ptr<veltro::ICommand>(veltro::createCommandWithParameter(32874, bag));
    }
};

TEST_F(RegFolderSingleRemoveTest, theFolderLeavesTheTreeAndItsIdIsKeptForTheWholeRemoval)
{
    const unsigned id = org->getID();
    std::unique_ptr<veltro::ICommand> command = removal(org);
    ASSERT_TRUE(veltro::runInProcessCommand(command.get()));
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002}));
    EXPECT_EQ(object(id), nullptr);
    const unsigned* kept = veltro::getFirstParameter<unsigned>(command->getParameter(), "InstanceRemoveObject");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, id);
    EXPECT_FALSE(command->getParameter()->isExistParameter("TreeNode"));
    EXPECT_EQ(seenIds, (std::vector<unsigned>{32874}));
    EXPECT_EQ(command->getMement()->size(), 1u);
}

TEST_F(RegFolderSingleRemoveTest, aFileRemovedThisWayComesBackAtItsPlaceOnUndo)
{
    ASSERT_TRUE(registerFile(makeFile("inside.pdf"), report->getID()));
    brisco::IPelna* file = lastRegistered(REPORT_FILE);
    std::unique_ptr<veltro::ICommand> command = removal(file);
    ASSERT_TRUE(veltro::runInProcessCommand(command.get()));
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, ORG_FOLDER}));
    ASSERT_TRUE(command->unexecute());
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, REPORT_FILE, ORG_FOLDER}));
    EXPECT_EQ(lastRegistered(REPORT_FILE), file);
}

// A follow-up refuses the removal once the folder or file has left the tree: the removal fails and
// takes itself back whole, the same object in its place, and the project can remove it after.
TEST_F(RegFolderSingleRemoveTest, aRemovalAFollowUpRefusesPutsTheObjectBackInItsPlaceAndFails)
{
    ASSERT_TRUE(registerFile(makeFile("inside.pdf"), report->getID()));
    brisco::IPelna* file = lastRegistered(REPORT_FILE);
    const std::vector<unsigned> before = childTypes(report);
    const std::vector<unsigned> without[] = {{2001, 2002, REPORT_FILE}, {2001, 2002, ORG_FOLDER}};
    brisco::IPelna* removed[] = {org, file};
    for (int i = 0; i < 2; ++i) {
        brisco::IPelna* target = removed[i];
        const unsigned id = target->getID();
        {
            fwtest::RefusedChange refused(PRODUCT, 32874);
            std::unique_ptr<veltro::ICommand> command = removal(target);
            EXPECT_FALSE(veltro::runInProcessCommand(command.get())) << i;
            EXPECT_EQ(refused.refused(), 1u) << i;
        }
        EXPECT_EQ(childTypes(report), before) << i;
        ASSERT_EQ(object(id), target) << i;
        ASSERT_NE(target->getTreeMainRef(), nullptr) << i;
        EXPECT_EQ(target->getTreeMainRef()->getParentNode(), report->getTreeMainRef()) << i;

        std::unique_ptr<veltro::ICommand> again = removal(target);
        ASSERT_TRUE(veltro::runInProcessCommand(again.get())) << i;
        EXPECT_EQ(childTypes(report), without[i]) << i;
        ASSERT_TRUE(again->unexecute()) << i;
        EXPECT_EQ(childTypes(report), before) << i;
        EXPECT_EQ(object(id), target) << i;
    }
}

}  // namespace
