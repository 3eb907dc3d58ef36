#include <gtest/gtest.h>

#include <string>

#include "framework/kernel/helpers.h"
#include "kernelfixture.h"

namespace {

TEST(ExtractLine, cutsATextAtLineFeeds)
{
    struct Case {
        const char* text;
        unsigned index;
        const char* line;
    };
    const Case cases[] = {
        {"新規にファイルを作成\n新規作成", 0, "新規にファイルを作成"},
        {"新規にファイルを作成\n新規作成", 1, "新規作成"},
        {"新規にファイルを作成\n新規作成", 2, ""},
        {"prompt\n", 1, ""},
        {"prompt\r\nname", 0, "prompt\r"},
        {"", 0, ""},
        {"one line", 0, "one line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(veltro::extractLine(c.text, c.index), c.line) << c.text << " " << c.index;
}

TEST(FormatString, growsItsBufferUntilTheTextFits)
{
    const std::string long202(202, 'x');
    EXPECT_EQ(veltro::formatString("%s", long202.c_str()), long202);
    EXPECT_EQ(veltro::formatString("0x%8.8x,%s", 32793u, "a"), "0x00008019,a");
    const std::string exactly63(63, 'y');
    EXPECT_EQ(veltro::formatString("%s", exactly63.c_str()), exactly63);
}

class HelpersTest : public fwtest::KernelFixture {};

TEST_F(HelpersTest, firstParameterIsNullForAnAbsentOrEmptyKey)
{
    veltro::CommandParameter bag({fwtest::PRODUCT, 1, 0});
    bag.setParameter("Path", new std::string("/a"), nullptr);
    EXPECT_EQ(*veltro::getFirstParameter<std::string>(&bag, "Path"), "/a");
    EXPECT_EQ(veltro::getFirstParameter<unsigned>(&bag, "Target"), nullptr);
}

TEST_F(HelpersTest, managerLookupsRaiseForAMissingManager)
{
    EXPECT_THROW(veltro::getManagerAs<veltro::CommandUtils>(), brisco::PelnaCoreException);
    veltro::CommandParameter bag({fwtest::PRODUCT, 1, 0});
    EXPECT_THROW(veltro::createCommandWithParameter(32768, &bag), brisco::PelnaCoreException);
    install<veltro::ChangeManager>();
    EXPECT_THROW(veltro::getManagerAs<veltro::CommandUtils>(103), brisco::PelnaCoreException);
}

TEST_F(HelpersTest, aFailingNestedRunDeletesTheCommandWithItsBag)
{
    installCommandManagers();
    // No subject takes 32768, so the change command answers false.
    auto* bag = new veltro::CommandParameter({fwtest::PRODUCT, 0, 0});
    EXPECT_FALSE(veltro::inProcessCommandWithParameter(32768, bag));
    auto* kept = new veltro::CommandParameter({fwtest::PRODUCT, 0, 0});
    EXPECT_FALSE(veltro::inProcessCommandWithParameter(40000, kept));
    delete kept;  // an id without a command leaves the bag to its caller
}

}  // namespace
