#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mement.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;
using brisco::IPelna;

class ImageNameUpdateTest : public RegistrationFixture {
protected:
    std::string deliveryName(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA)).getData("報告書ファイル名");
    }
};

TEST_F(ImageNameUpdateTest, theNamingRulesNameIsWrittenInUpperCaseAndTheBagKeepsNoElement)
{
    ASSERT_TRUE(registerFile(makeFile("第1章.pdf"), report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    seenIds.clear();
    auto* bag = new veltro::CommandParameter({PRODUCT, 32822, 0});
    bag->setTarget(new unsigned(file->getID()));
    std::unique_ptr<veltro::ICommand> command(veltro::createCommandWithParameter(32822, bag));
    ASSERT_TRUE(veltro::runInProcessCommand(command.get()));
    EXPECT_EQ(deliveryName(file), "REP第1章.PDF");
    EXPECT_FALSE(bag->isExistParameter("ElementName"));
    EXPECT_FALSE(bag->isExistParameter("ElementData"));
    EXPECT_TRUE(command->getMement()->empty());
    EXPECT_EQ(seenIds, (std::vector<unsigned>{32822}));
}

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

}  // namespace
