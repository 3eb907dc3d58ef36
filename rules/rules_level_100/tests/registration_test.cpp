// Registering in the levelling folder: a subdivision record makes its subdivision folders below
// WORK and DATA, names itself and relates them; result entries and files take their folder names
// and delivery names; every step is one undo step.

#include <gtest/gtest.h>

#include "core/runtime/ipelna.h"
#include "levelfixture.h"

using namespace brisco;

namespace {

class LevelRegistration : public leveltest::LevelFixture, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelRegistration() : LevelFixture(GetParam()) {}
};

TEST_P(LevelRegistration, aSubdivisionRecordMakesItsFoldersAndUndoTakesThemBack)
{
    const std::string before = snapshot();
    IPelna* record = addSubdivision();
    ASSERT_NE(record, nullptr);
    std::cerr << snapshot();
    EXPECT_EQ(record->getName(), "水準測量A");
    EXPECT_EQ(data(record, "測量記録フォルダパス名"), "SURVEY/SUIJUN/WORK/SUIJUN_A");
    EXPECT_EQ(data(record, "測量成果フォルダパス名"), "SURVEY/SUIJUN/DATA/SUIJUN_A");
    const std::string after = snapshot();
    ASSERT_TRUE(undo());
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(redo());
    EXPECT_EQ(snapshot(), after);
}

INSTANTIATE_TEST_SUITE_P(Editions, LevelRegistration,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
