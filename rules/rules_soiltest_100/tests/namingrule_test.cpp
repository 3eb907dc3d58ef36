// The kind of a data-sheet folder told from its name: BRG and a number for a boring, the same with
// "A" for an existing hole, SIT and a number for a site, nothing for any other name.

#include <gtest/gtest.h>

#include <string>

#include "core/tests/checkfixture.h"
#include "rules/rules_soiltest_100/namingrule.h"

namespace {

TEST(SoilTestFolderNames, TheKindIsToldFromTheName)
{
    checktest::NullRule rule;
    rules_soiltest_100::NamingRule naming(&rule);
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"BRG0001", 1}, {"BRG0001A", 2}, {"SIT0001", 3}, {"ORG", 0}, {"", 0}, {"XBRG12", 1}, {"SITA", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<int>(naming.getFolderType(std::string(c.name))), c.kind) << c.name;
}

}  // namespace
