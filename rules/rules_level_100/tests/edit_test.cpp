// Editing levelling records in the grid: a WORK or DATA path renames or removes its subdivision
// folder, a subdivision information moves a result entry to that subdivision, a duplicate result
// name is refused with a log entry; each edit is one undo step with all that followed it.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandmanager.h"
#include "framework/tests/refusedchange.h"
#include "levelfixture.h"

using namespace brisco;

namespace {

class LevelEdit : public leveltest::LevelFixture, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelEdit() : LevelFixture(GetParam()) {}

    void SetUp() override
    {
        LevelFixture::SetUp();
        ASSERT_NE(addArea(), nullptr);
        record = addSubdivision();
        ASSERT_NE(record, nullptr);
    }

    bool oneHundred() const { return std::string(GetParam().name) == "V100"; }
    bool twoHundred() const { return std::string(GetParam().name) == "V200"; }

    IPelna* record = nullptr;
};

TEST_P(LevelEdit, aNewWorkPathRenamesTheSubdivisionFolderAndUndoNamesItBack)
{
    const std::string before = snapshot();
    ASSERT_TRUE(edit(record, "測量記録フォルダパス名", "SURVEY/SUIJUN/WORK/SUIJUN_X"));
    EXPECT_EQ(names(6024), std::vector<std::string>{"SUIJUN_X"});
    const std::string after = snapshot();
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
    ASSERT_TRUE(redo());
    EXPECT_EQ(difference(after, snapshot()), "");
}

TEST_P(LevelEdit, anEmptiedWorkPathRemovesTheFolderAndUndoBringsItBackRelated)
{
    const std::string before = snapshot();
    ASSERT_TRUE(edit(record, "測量記録フォルダパス名", ""));
    EXPECT_TRUE(names(6024).empty());
    EXPECT_EQ(names(6028), std::vector<std::string>{"SUIJUN_A"});
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
}

TEST_P(LevelEdit, aPathWithoutSlashChangesNoFolderAndAnEmptySubdivisionIsRefused)
{
    ASSERT_TRUE(edit(record, "測量記録フォルダパス名", "SUIJUN_Q"));
    EXPECT_EQ(names(6024), std::vector<std::string>{"SUIJUN_A"});
    const std::string before = snapshot();
    EXPECT_FALSE(edit(record, "測量細区分", ""));
    EXPECT_EQ(difference(before, snapshot()), "");
}

TEST_P(LevelEdit, aSubdivisionInformationMovesTheEntryAndItsFilesTakeTheNewCode)
{
    IPelna* second = addSubdivision();
    ASSERT_NE(second, nullptr);
    IPelna* entry = addEntry(folder(6031), "精度管理表");
    ASSERT_NE(entry, nullptr);
    IPelna* file = addFile(entry, "q.pdf");
    ASSERT_NE(file, nullptr);
    const std::string before = snapshot();
    ASSERT_TRUE(edit(entry, "測量細区分情報", "水準測量B"));
    ASSERT_FALSE(second->getTreeMainRef() == nullptr);
    EXPECT_EQ(file->getImageName(), "SOBSK001.PDF");
    if (twoHundred()) {
        EXPECT_EQ(data(second, "その他データフォルダパス名"), "SURVEY/SUIJUN/OTHRS");
    }
    ASSERT_TRUE(edit(entry, "測量細区分情報", "水準測量A"));
    EXPECT_EQ(file->getImageName(), "SOASK001.PDF");
    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
}

// The relate of a result entry to the subdivision it names and the renaming of its files run
// inside its edit: when either fails, the edit fails and leaves the project as it was.
TEST_P(LevelEdit, aSubdivisionInformationWhoseRelateOrFileRenamingFailsIsRefusedWhole)
{
    ASSERT_NE(addSubdivision(), nullptr);
    IPelna* entry = addEntry(folder(6031), "精度管理表");
    ASSERT_NE(entry, nullptr);
    IPelna* file = addFile(entry, "q.pdf");
    ASSERT_NE(file, nullptr);
    const std::string before = snapshot();
    const unsigned steps = stack->getUndoListCount();
    // The relate, and the updates inside the edit after the first (the renaming of its file).
    const std::pair<unsigned, unsigned> refusals[] = {{32772, 0}, {32771, 1}};
    for (const auto& [refusedId, passing] : refusals) {
        fwtest::RefusedChange refused(leveltest::PRODUCT, refusedId, passing);
        EXPECT_FALSE(edit(entry, "測量細区分情報", "水準測量B")) << refusedId;
        EXPECT_GT(refused.refused(), 0u) << refusedId;
        EXPECT_EQ(difference(before, snapshot()), "") << refusedId;
        EXPECT_EQ(stack->getUndoListCount(), steps) << refusedId;
    }
    ASSERT_TRUE(edit(entry, "測量細区分情報", "水準測量B"));
    EXPECT_EQ(file->getImageName(), "SOBSK001.PDF");
}

TEST_P(LevelEdit, aSecondEntryOfOneNameAndSubdivisionIsRefusedWithALogEntry)
{
    if (oneHundred())
        GTEST_SKIP() << "1.00 checks no result names";
    IPelna* entry = addEntry(folder(6031), "精度管理表");
    IPelna* twin = addEntry(folder(6031), "精度管理表");
    ASSERT_NE(twin, nullptr);
    ASSERT_TRUE(edit(entry, "測量細区分情報", "水準測量A"));
    window.log.clear();
    const std::string before = snapshot();
    EXPECT_FALSE(edit(twin, "測量細区分情報", "水準測量A"));
    EXPECT_EQ(difference(before, snapshot()), "");
    ASSERT_EQ(window.log.size(), 1u);
    EXPECT_EQ(window.log[0].title, "成果品名称変更");
    EXPECT_EQ(window.log[0].content, "既に同種類の成果品名称が登録されています。");
}

// The area number relates the record to the location record of that number, in place of the
// one it had; an emptied number leaves it related to none. Undo takes both steps back.
TEST_P(LevelEdit, anAreaNumberRelatesTheRecordToItsLocationAndAnEmptiedOneToNone)
{
    const auto locations = [this] {
        std::vector<IPelna*> found;
        if (!record->hasRole(ROLE_RELATE))
            return found;
        for (IPelna* other : dynamic_cast<PelnaRelate&>(record->getRole(ROLE_RELATE)).getRelateList()) {
            if (other->getType().pelnaID == 6003)
                found.push_back(other);
        }
        return found;
    };
    IPelna* second = addArea();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(all(6003).size(), 2u);
    const std::string before = snapshot();

    ASSERT_TRUE(edit(record, "測量区域No", "2"));
    EXPECT_EQ(locations(), std::vector<IPelna*>{second});
    ASSERT_TRUE(edit(record, "測量区域No", ""));
    EXPECT_TRUE(locations().empty());

    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
}

// 2.00: an emptied OTHRS path removes the OTHRS entries related to the record, in one undo step;
// a record without any keeps the edit and nothing else changes.
TEST_P(LevelEdit, anEmptiedOthrsPathRemovesTheRecordsOthrsEntries)
{
    if (!twoHundred())
        GTEST_SKIP() << "the OTHRS path is a 2.00 element";
    const std::string path = "その他データフォルダパス名";
    ASSERT_TRUE(edit(record, path, "SURVEY/SUIJUN/OTHRS"));
    const std::string bare = snapshot();
    ASSERT_TRUE(edit(record, path, ""));
    EXPECT_EQ(data(record, path), "");
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(bare, snapshot()), "");

    IPelna* entry = addEntry(folder(6031), "精度管理表");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(edit(entry, "測量細区分情報", "水準測量A"));
    ASSERT_EQ(data(record, path), "SURVEY/SUIJUN/OTHRS");
    const std::string before = snapshot();
    ASSERT_TRUE(edit(record, path, ""));
    EXPECT_TRUE(all(6032).empty());
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
}

INSTANTIATE_TEST_SUITE_P(Editions, LevelEdit,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
