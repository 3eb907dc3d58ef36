/*
 * Runs the renaming command (32822) and the removal command (24684) on registered report files and
 * reads the resulting delivery names back from the files' XML data. Each case registers its files
 * first, then sends a bag that targets one of them by object id. The removal cases look at a file
 * that was not the target, since its name depends on the files before it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/mement.h"
#include "refusedchange.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;

class ImageNameUpdateTest : public RegistrationFixture {
protected:
    // The cast is to a reference, so a role of another class ends the test with std::bad_cast
    // instead of giving an empty name.
    std::string deliveryName(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA)).getData("報告書ファイル名");
    }
};

TEST_F(ImageNameUpdateTest, theNamingRulesNameIsWrittenInUpperCaseAndTheBagKeepsNoElement)
{
    ASSERT_TRUE(registerFile(makeFile("第1章.pdf"), report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    // Registration sends commands of its own; clearing here leaves the renaming as the sole id
    // expected below.
    seenIds.clear();
    auto* bag = new veltro::CommandParameter({PRODUCT, 32822, 0});
    bag->setTarget(new unsigned(file->getID()));
    // The command is held to the end of the test because its mement is read after the run.
    std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(32822, bag));
    ASSERT_TRUE(veltro::runInProcessCommand(command.get()));
    EXPECT_EQ(deliveryName(file), "REP第1章.PDF");
    EXPECT_FALSE(bag->isExistParameter("ElementName"));
    EXPECT_FALSE(bag->isExistParameter("ElementData"));
    EXPECT_TRUE(command->getMement()->empty());
    EXPECT_EQ(seenIds, (std::vector<unsigned>{32822}));
}

// While a.pdf stands before it, b.pdf is called B.PDF; once a.pdf is gone it comes first and takes
// the prefix, giving REPB.PDF.
TEST_F(ImageNameUpdateTest, removingAFileRenamesTheFilesOfItsTypeThatFollowIt)
{
    ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
    IPelna* first = lastRegistered(REPORT_FILE);
    ASSERT_TRUE(registerFile(makeFile("b.pdf"), report->getID()));
    IPelna* second = lastRegistered(REPORT_FILE);
    EXPECT_EQ(deliveryName(second), "B.PDF");
    auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
    bag->setTarget(new unsigned(first->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(24684, bag));
    EXPECT_EQ(deliveryName(second), "REPB.PDF");
}

// The undo of a removal renews the names of the files that follow (here named after their place):
// when that fails, the undo is refused whole and the step stays; the retry renews them.
TEST_F(ImageNameUpdateTest, anUndoOfARemovalWhoseFollowersCannotBeRenamedIsRefusedWhole)
{
    ::setenv("FIXTURE_POSITION_NAMES", "1", 1);
    ASSERT_TRUE(registerFile(makeFile("a.pdf"), report->getID()));
    // The id is kept, not the pointer, because the object is removed below and is then looked up
    // again by id.
    const unsigned firstId = lastRegistered(REPORT_FILE)->getID();
    ASSERT_TRUE(registerFile(makeFile("b.pdf"), report->getID()));
    IPelna* second = lastRegistered(REPORT_FILE);
    auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
    bag->setTarget(new unsigned(firstId));
    ASSERT_TRUE(veltro::processCommandWithParameter(24684, bag));
    EXPECT_EQ(deliveryName(second), "REPORT01.PDF");
    auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    const unsigned steps = stack->getUndoListCount();
    {
        // The refusal is confined to this block, so the second undo below runs without it.
        fwtest::RefusedChange refused(PRODUCT, 32822);
        EXPECT_FALSE(stack->undo());
        EXPECT_GT(refused.refused(), 0u);
    }
    EXPECT_EQ(object(firstId), nullptr);
    EXPECT_EQ(deliveryName(second), "REPORT01.PDF");
    EXPECT_EQ(stack->getUndoListCount(), steps);
    // A failing ASSERT_TRUE returns at once, so the result is stored and the variable removed
    // before it is checked.
    const bool undone = stack->undo();
    ::unsetenv("FIXTURE_POSITION_NAMES");
    ASSERT_TRUE(undone);
    EXPECT_NE(object(firstId), nullptr);
    EXPECT_EQ(deliveryName(second), "REPORT02.PDF");
}

}  // namespace
