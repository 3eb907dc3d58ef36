// Registering in the levelling folder: a subdivision record makes its subdivision folders below
// WORK and DATA, names itself and relates them; result entries take their folder names and
// subdivision, result files their delivery names; every registration is one undo step that gives
// back the tree and the records exactly.

#include <gtest/gtest.h>

#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "levelfixture.h"
#include "rules/rules_level_100/levelrule.h"

using namespace brisco;

namespace {

class LevelRegistration : public leveltest::LevelFixture, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelRegistration() : LevelFixture(GetParam()) {}

    bool oneHundred() const { return std::string(GetParam().name) == "V100"; }
};

TEST_P(LevelRegistration, aSubdivisionRecordMakesItsFoldersAndUndoTakesThemBack)
{
    // A location record and a first subdivision record: the 1.00 counts of the SURVEY record are
    // written from here on.
    ASSERT_NE(addArea(), nullptr);
    ASSERT_NE(addSubdivision(), nullptr);
    const std::string before = snapshot();
    IPelna* record = addSubdivision();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getName(), "水準測量B");
    EXPECT_EQ(data(record, "測量区分"), "水準測量");
    EXPECT_EQ(data(record, "測量記録フォルダパス名"), "SURVEY/SUIJUN/WORK/SUIJUN_B");
    EXPECT_EQ(data(record, "測量成果フォルダパス名"), "SURVEY/SUIJUN/DATA/SUIJUN_B");
    EXPECT_EQ(names(6024), (std::vector<std::string>{"SUIJUN_A", "SUIJUN_B"}));
    EXPECT_EQ(names(6028), (std::vector<std::string>{"SUIJUN_A", "SUIJUN_B"}));
    IPelna* work = folder(6024, "SUIJUN_B");
    ASSERT_NE(work, nullptr);
    EXPECT_TRUE(work->hasRole(ROLE_REGULATIONFOLDER));
    ASSERT_EQ(record->getTreeMainRef()->getFirstChild()->getReference(), work);

    const std::string after = snapshot();
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
    // The redo makes the folders again under the same ids.
    ASSERT_TRUE(redo());
    EXPECT_EQ(difference(after, snapshot()), "");
}

TEST_P(LevelRegistration, aResultEntryTakesItsFolderNamesAndSubdivisionAndItsFilesTheirNames)
{
    ASSERT_NE(addArea(), nullptr);
    IPelna* record = addSubdivision();
    ASSERT_NE(record, nullptr);
    IPelna* entry = addEntry(folder(6024, "SUIJUN_A"), "観測手簿");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(data(entry, "測量区分フォルダ名"), "SUIJUN");
    EXPECT_EQ(data(entry, "測量成果区分フォルダ名"), "WORK");
    EXPECT_EQ(data(entry, "測量細区分フォルダ名"), "SUIJUN_A");
    EXPECT_EQ(data(entry, "測量細区分情報"), "水準測量A");

    writeSource("a.pdf");
    writeSource("b.pdf");
    const std::string before = snapshot();
    IPelna* first = addFile(entry, "a.pdf");
    ASSERT_NE(first, nullptr);
    IPelna* second = addFile(entry, "b.pdf");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getImageName(), "SKAKB001.PDF");
    EXPECT_EQ(second->getImageName(), "SKAKB002.PDF");
    if (oneHundred()) {
        EXPECT_EQ(data(entry, "測量成果ファイル数"), "2");
    }
    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");

    // An OTHRS entry never takes its subdivision from the registration.
    IPelna* other = addEntry(folder(6031), "精度管理表");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(data(other, "測量成果区分フォルダ名"), "OTHRS");
    EXPECT_EQ(data(other, "測量細区分フォルダ名"), "");
    EXPECT_EQ(data(other, "測量細区分情報"), "");
}

// The menu's registration of one file and of several is one step whose undo gives everything
// back, the 1.00 file count with it.
TEST_P(LevelRegistration, filesRegisteredByTheMenuAreOneStepThatGivesTheFileCountBack)
{
    ASSERT_NE(addArea(), nullptr);
    ASSERT_NE(addSubdivision(), nullptr);
    IPelna* entry = addEntry(folder(6024, "SUIJUN_A"), "観測手簿");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(addFile(entry, "a.pdf"), nullptr);
    using Names = std::vector<std::string>;
    for (const Names& names : {Names{"m1.pdf"}, Names{"m2.pdf", "m3.pdf"}}) {
        const Names paths = sourceFiles(names);
        const std::string before = snapshot();
        ASSERT_TRUE(registerByMenu(entry, paths));
        if (oneHundred()) {
            EXPECT_EQ(data(entry, "測量成果ファイル数"), std::to_string(1 + names.size()));
        }
        const std::string after = snapshot();
        ASSERT_TRUE(undo());
        EXPECT_EQ(difference(before, snapshot()), "") << names.size() << " files";
        ASSERT_TRUE(redo());
        EXPECT_EQ(difference(after, snapshot()), "");
        ASSERT_TRUE(undo());
        EXPECT_EQ(difference(before, snapshot()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, LevelRegistration,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
