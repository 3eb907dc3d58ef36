// The data-sheet folders of the soil-test folder beside the boring-log modules 1.40 and 1.50 (soil
// tests 1.00 and 1.20): a registered BED 2.01 or 2.10 file gets its folder, filled from the file;
// removing or moving a BED file makes the folders follow; each is one undo step that undo and redo
// restore exactly, files on disk untouched.

#include "rules/rules_boring_130/tests/datasheetfixture.h"
#include "rules/rules_boring_130/tests/boringfixture.h"

namespace {

using namespace boringtest;

const Edition FOLDER_EDITIONS[] = {
    {"BORING_140", "DEF_2005_4", "BRG0140.DTD", "ボーリング情報"},
    {"BORING_150", "DEF_2008_5", "BRG0150.DTD", "ボーリング情報"},
};

class LaterDataSheetFolders : public DataSheetFolders, public ::testing::WithParamInterface<Edition> {
protected:
    // BORING 1.50 goes with the soil-test folder of its generation, guideline 1.20 (the shipped
    // structure); 1.40 with the fixture's 1.00 folder, whose naming its stand-in 1.10 takes.
    bool soilTest120() const { return std::string(GetParam().name) == "BORING_150"; }

    void prepareUserMasters() override
    {
        DataSheetFolders::prepareUserMasters();
        if (soilTest120())
            fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/GRNDTEST/STRUCT.XML",
                          userSet / "schema" / "GRNDTEST" / "STRUCT.XML", fs::copy_options::overwrite_existing);
    }

    void SetUp() override
    {
        if (!soilTest120()) {
            DataSheetFolders::SetUp();
            return;
        }
        moreGuidelines = {{BORING_FOLDER, boringTag()}, {TEST_FOLDER, "DEF_2008_5"}};
        reporttest::ReportFixture::SetUp();
    }

    std::string boringTag() override { return GetParam().tag; }
    std::string bedFixture() override
    {
        return std::string(GetParam().name) == "BORING_150" ? "V210/BED210.XML" : "V201/BED201.XML";
    }
};

TEST_P(LaterDataSheetFolders, RegisteringABoringMakesItsFolderFilledFromTheFileInOneUndoStep)
{
    const auto before = treeState();
    IPelna* bed = registerBoring("data1.xml");
    ASSERT_NE(bed, nullptr);
    ASSERT_EQ(folderNames(), std::vector<std::string>{"BRG0001"});
    IPelna* folder = all(DATASHEET_FOLDER).front();
    EXPECT_TRUE(dynamic_cast<PelnaRelate&>(bed->getRole(ROLE_RELATE)).isRelate(folder));
    EXPECT_EQ(special(folder, 1009), "BH-1");
    EXPECT_EQ(special(folder, 1080), bed->getImageName());
    // The 1.20 folder holds its sample-photo folder.
    if (soilTest120()) {
        TreeNode* inside = folder->getTreeMainRef()->getFirstChild();
        ASSERT_NE(inside, nullptr);
        EXPECT_EQ(inside->getReference()->getName(), "TESTPIC");
    }
    // The BED file's minutes and seconds stand in the boring's record as read.
    EXPECT_EQ(recordOf(bed).getData("緯度_分"), "30");
    EXPECT_EQ(recordOf(bed).getData("緯度_秒"), "0.0");
    const auto after = treeState();
    const auto files = filesOnDisk();

    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    EXPECT_EQ(filesOnDisk(), files);
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
    EXPECT_EQ(filesOnDisk(), files);
}

TEST_P(LaterDataSheetFolders, RemovingABoringRemovesItsFolderAndRenumbersTheFollowingOnes)
{
    removeSecondOfThreeBorings();
}

TEST_P(LaterDataSheetFolders, MovingABoringMovesItsFolderAndRenumbersEveryFolder)
{
    moveSecondBoringBeforeFirst();
}

INSTANTIATE_TEST_SUITE_P(Editions, LaterDataSheetFolders, ::testing::ValuesIn(FOLDER_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
