// The data-sheet folders of the soil-test folder beside the boring-log modules 1.40 and 1.50: a
// registered BED 2.01 or 2.10 file gets its folder, filled from the file; removing or moving a BED
// file makes the folders follow; each is one undo step that undo and redo restore exactly, files
// on disk untouched.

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
    std::string boringTag() override { return GetParam().tag; }
    std::string bedFixture() override
    {
        return std::string(GetParam().name) == "BORING_150" ? "V210/BED210.XML" : "V201/BED201.XML";
    }

    // The files below the project's source folder with their contents.
    std::vector<std::string> filesOnDisk()
    {
        std::vector<std::string> rows;
        for (const auto& entry : fs::recursive_directory_iterator(root / "source"))
            if (entry.is_regular_file())
                rows.push_back(entry.path().string() + " " + readFile(entry.path()));
        std::sort(rows.begin(), rows.end());
        return rows;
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
    IPelna* first = registerBoring("data1.xml");
    IPelna* second = registerBoring("data2.xml");
    IPelna* third = registerBoring("data3.xml");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002", "BRG0003"}));
    const auto before = treeState();
    const auto files = filesOnDisk();
    ASSERT_TRUE(removeFile(second));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002"}));
    IPelna* renamed = all(DATASHEET_FOLDER).back();
    EXPECT_TRUE(dynamic_cast<PelnaRelate&>(third->getRole(ROLE_RELATE)).isRelate(renamed));
    EXPECT_EQ(special(renamed, 1079), "BRG0002");
    EXPECT_EQ(special(renamed, 1080), third->getImageName());
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    EXPECT_EQ(filesOnDisk(), files);
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

TEST_P(LaterDataSheetFolders, MovingABoringMovesItsFolderAndRenumbersEveryFolder)
{
    IPelna* first = registerBoring("data1.xml");
    IPelna* second = registerBoring("data2.xml");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto before = treeState();
    ASSERT_TRUE(run(32803, [&](veltro::CommandParameter& bag) {
        bag.setTarget(new unsigned(second->getID()));
        bag.setParameter("ObjectID", new unsigned(first->getID()), nullptr);
    }));
    const auto folders = all(DATASHEET_FOLDER);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002"}));
    EXPECT_EQ(special(folders[0], 1080), second->getImageName());
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

INSTANTIATE_TEST_SUITE_P(Editions, LaterDataSheetFolders, ::testing::ValuesIn(FOLDER_EDITIONS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
