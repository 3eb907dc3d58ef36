// The subdivision letters of the control-point kind run out at the 35th entry: the registration of
// a 36th is refused with a log line and changes nothing, so no entry is given a folder path
// without its letter and no sub-folder is made without a name.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "controlfixture.h"
#include "core/runtime/ipelna.h"

using namespace brisco;
using namespace controltest;

namespace {

class ControlEntryLimit : public ControlFixture, public ::testing::WithParamInterface<const char*> {
protected:
    ControlEntryLimit() : ControlFixture(GetParam()) {}
};

TEST_P(ControlEntryLimit, aThirtySixthSubdivisionEntryIsRefusedAndChangesNothing)
{
    ASSERT_NE(addArea("1"), nullptr);
    for (int i = 0; i < 35; ++i)
        ASSERT_NE(addEntry(), nullptr) << i;
    std::set<std::string> folders;
    for (IPelna* folder : all(WORK_SUB)) {
        EXPECT_FALSE(folder->getName().empty());
        folders.insert(folder->getName());
    }
    EXPECT_EQ(folders.size(), 35u) << "each entry has a sub-folder of its own letter";
    for (IPelna* entry : all(ENTRY)) {
        const std::string path = special(entry, 1074);
        EXPECT_TRUE(!path.empty() && path.back() != '/') << path;
    }
    takeLog();
    const std::vector<std::string> before = snapshot();

    EXPECT_EQ(addEntry(), nullptr);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(takeLog().size(), 1u) << "the refusal is logged";
}

INSTANTIATE_TEST_SUITE_P(Editions, ControlEntryLimit, ::testing::Values("DEF_2002_7", "DEF_2003_3", "DEF_2004_6"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
