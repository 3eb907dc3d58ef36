// Removing from the levelling folder: a result entry takes its files, a subdivision record its
// folders and the OTHRS entries related to it, the later OTHRS entries step back one code, and
// one undo brings back the tree and the records exactly.

#include <gtest/gtest.h>

#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "levelfixture.h"

using namespace brisco;
using leveltest::PRODUCT;

namespace {

class LevelRemoval : public leveltest::LevelFixture, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelRemoval() : LevelFixture(GetParam()) {}

    bool oneHundred() const { return std::string(GetParam().name) == "V100"; }
};

TEST_P(LevelRemoval, aResultEntryGoesWithItsFilesInOneUndoStep)
{
    ASSERT_NE(addSubdivision(), nullptr);
    IPelna* entry = addEntry(folder(6024), "観測手簿");
    ASSERT_NE(entry, nullptr);
    for (const char* name : {"a.pdf", "b.pdf", "c.pdf"})
        ASSERT_NE(addFile(entry, name), nullptr);
    const std::string before = snapshot();
    ASSERT_TRUE(remove(entry));
    EXPECT_TRUE(all(6025).empty());
    EXPECT_TRUE(all(6026).empty());
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
}

TEST_P(LevelRemoval, aSubdivisionRecordGoesWithItsFoldersAndTheOthrsEntriesStepBack)
{
    ASSERT_NE(addArea(), nullptr);
    IPelna* a = addSubdivision();
    IPelna* b = addSubdivision();
    IPelna* c = addSubdivision();
    ASSERT_TRUE(a && b && c);
    IPelna* ofB = addEntry(folder(6031), "精度管理表");
    IPelna* ofC = addEntry(folder(6031), "その他資料");
    ASSERT_TRUE(ofB && ofC);
    ASSERT_TRUE(edit(ofB, "測量細区分情報", "水準測量B"));
    ASSERT_TRUE(edit(ofC, "測量細区分情報", "水準測量C"));
    const std::string before = snapshot();

    ASSERT_TRUE(remove(b));
    EXPECT_EQ(names(6022), (std::vector<std::string>{"水準測量A", "水準測量B"}));
    // The record after it takes its letter, and its folders their names.
    EXPECT_EQ(names(6024), (std::vector<std::string>{"SUIJUN_A", "SUIJUN_B"}));
    EXPECT_EQ(data(all(6022).back(), "測量記録フォルダパス名"), "SURVEY/SUIJUN/WORK/SUIJUN_B");
    // The entry related to the removed record went with it; the later one steps back.
    ASSERT_EQ(all(6032).size(), 1u);
    EXPECT_EQ(data(all(6032).front(), "測量細区分情報"), oneHundred() ? "水準測量" : "水準測量B");

    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
}

// Only the OTHRS entries of the records after a removed one step back: those of the records
// before it still name records that are there.
TEST_P(LevelRemoval, theOthrsEntriesOfEarlierRecordsKeepTheirSubdivision)
{
    ASSERT_NE(addArea(), nullptr);
    IPelna* a = addSubdivision();
    IPelna* b = addSubdivision();
    IPelna* c = addSubdivision();
    IPelna* d = addSubdivision();
    ASSERT_TRUE(a && b && c && d);
    IPelna* ofA = addEntry(folder(6031), "精度管理表");
    IPelna* ofB = addEntry(folder(6031), "その他資料");
    IPelna* ofD = addEntry(folder(6031), "点検測量簿");
    ASSERT_TRUE(ofA && ofB && ofD);
    ASSERT_TRUE(edit(ofA, "測量細区分情報", "水準測量A"));
    ASSERT_TRUE(edit(ofB, "測量細区分情報", "水準測量B"));
    ASSERT_TRUE(edit(ofD, "測量細区分情報", "水準測量D"));
    const std::string before = snapshot();

    ASSERT_TRUE(remove(c));
    EXPECT_EQ(names(6022), (std::vector<std::string>{"水準測量A", "水準測量B", "水準測量C"}));
    EXPECT_EQ(data(ofA, "測量細区分情報"), "水準測量A");
    EXPECT_EQ(data(ofB, "測量細区分情報"), "水準測量B");
    EXPECT_EQ(data(ofD, "測量細区分情報"), "水準測量C");

    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
}

// The removal of a subdivision record with its folders, undone, redone and undone again: each
// step gives back the tree, records, relations and files it had.
TEST_P(LevelRemoval, aSubdivisionRecordsRemovalRedoesAndUndoesAgain)
{
    ASSERT_NE(addArea(), nullptr);
    IPelna* a = addSubdivision();
    IPelna* b = addSubdivision();
    ASSERT_TRUE(a && b);
    IPelna* entry = addEntry(folder(6024, "SUIJUN_B"), "観測手簿");
    ASSERT_NE(entry, nullptr);
    for (const char* name : {"r1.pdf", "r2.pdf"})
        ASSERT_NE(addFile(entry, name), nullptr);
    const std::string before = snapshot();
    ASSERT_TRUE(remove(b));
    const std::string after = snapshot();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(undo()) << round;
        EXPECT_EQ(difference(before, snapshot()), "") << "undone " << round;
        ASSERT_TRUE(redo()) << round;
        EXPECT_EQ(difference(after, snapshot()), "") << "redone " << round;
    }
}

// A WORK or DATA entry whose subdivision information was cleared is related to no subdivision
// record: its removal takes back no relation, and undo and redo give every file back, with the
// entries of both subdivisions around it untouched.
TEST_P(LevelRemoval, anEntryRelatedToNoSubdivisionComesBackWithEveryFileAndNoRelation)
{
    struct Case {
        unsigned subFolder;
        const char* result;
        unsigned fileType;
    };
    const Case cases[] = {{6024, "観測手簿", 6026}, {6028, "成果表", 6030}};
    ASSERT_NE(addArea(), nullptr);
    IPelna* a = addSubdivision();
    IPelna* b = addSubdivision();
    ASSERT_TRUE(a && b);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        IPelna* kept = addEntry(folder(c.subFolder, "SUIJUN_A"), c.result);
        ASSERT_NE(kept, nullptr);
        IPelna* loose = addEntry(folder(c.subFolder, "SUIJUN_B"), c.result);
        ASSERT_NE(loose, nullptr);
        for (const char* name : {"k1.pdf", "k2.pdf"})
            ASSERT_NE(addFile(kept, std::string(c.result) + name), nullptr);
        for (const char* name : {"l1.pdf", "l2.pdf", "l3.pdf"})
            ASSERT_NE(addFile(loose, std::string(c.result) + name), nullptr);
        ASSERT_TRUE(edit(loose, "測量細区分情報", ""));
        ASSERT_TRUE(loose->hasRole(ROLE_RELATE));
        for (IPelna* other : dynamic_cast<PelnaRelate&>(loose->getRole(ROLE_RELATE)).getRelateList())
            ASSERT_NE(other->getType().pelnaID, 6022u) << "the entry is related to no subdivision record";
        const std::string before = snapshot();

        ASSERT_TRUE(remove(loose));
        EXPECT_EQ(all(c.fileType).size(), 2u) << "its files went with it";
        const std::string after = snapshot();
        ASSERT_TRUE(undo());
        EXPECT_EQ(difference(before, snapshot()), "") << "undone";
        ASSERT_TRUE(redo());
        EXPECT_EQ(difference(after, snapshot()), "") << "redone";
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, LevelRemoval,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class LevelMove : public leveltest::LevelFixture, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelMove() : LevelFixture(GetParam()) {}

    bool move(IPelna* moved, IPelna* before)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32803, 1});
        bag->setTarget(new unsigned(moved->getID()));
        bag->setParameter("ObjectID", new unsigned(before->getID()), nullptr);
        return veltro::processCommandWithParameter(32803, bag);
    }
};

TEST_P(LevelMove, aMovedSubdivisionRecordTakesItsFolderAlongAndTheLettersFollowTheNewOrder)
{
    ASSERT_NE(addArea(), nullptr);
    IPelna* a = addSubdivision();
    IPelna* b = addSubdivision();
    ASSERT_TRUE(a && b);
    const std::string before = snapshot();
    ASSERT_TRUE(move(b, a));
    EXPECT_EQ(names(6022), (std::vector<std::string>{"水準測量A", "水準測量B"}));
    EXPECT_EQ(all(6022).front(), b);
    // The moved record's folder stands first again, and each record's folder carries its letter.
    EXPECT_EQ(names(6024), (std::vector<std::string>{"SUIJUN_A", "SUIJUN_B"}));
    EXPECT_EQ(folder(6024, "SUIJUN_A"), b->getTreeMainRef()->getFirstChild()->getReference());
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "");
}

// A record dragged first and then removed comes back by undo with its folders where they stood,
// not before the folders of the record that follows it; redo removes it again.
TEST_P(LevelMove, aDraggedRecordsRemovalUndoesToTheFolderOrderItHad)
{
    ASSERT_NE(addArea(), nullptr);
    IPelna* a = addSubdivision();
    IPelna* b = addSubdivision();
    ASSERT_TRUE(a && b);
    ASSERT_TRUE(move(b, a));
    const std::string before = snapshot();
    ASSERT_TRUE(remove(b));
    const std::string after = snapshot();
    ASSERT_TRUE(undo());
    EXPECT_EQ(difference(before, snapshot()), "") << "undone";
    ASSERT_TRUE(redo());
    EXPECT_EQ(difference(after, snapshot()), "") << "redone";
}

INSTANTIATE_TEST_SUITE_P(Editions, LevelMove,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
