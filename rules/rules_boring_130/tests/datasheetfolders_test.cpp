// The data-sheet folders of the soil-test module 1.00 beside the boring-log module 1.30: a
// registered boring exchange data file gets its folder BRG0001 with its "ORG" folder, related to
// it and filled from the file; existing-hole and site folders are numbered within their kinds;
// removing or moving a BED file makes the folders follow; every command is one undo step that
// undo and redo restore exactly.

#include "rules/rules_boring_130/tests/datasheetfixture.h"

namespace {

using namespace boringtest;

TEST_F(DataSheetFolders, RegisteringABoringMakesItsRelatedFolderFilledFromTheFile)
{
    const auto before = treeState();
    IPelna* bed = registerBoring("data1.xml");
    ASSERT_NE(bed, nullptr);
    ASSERT_EQ(folderNames(), std::vector<std::string>{"BRG0001"});
    IPelna* folder = all(DATASHEET_FOLDER).front();
    ASSERT_NE(folder->getTreeMainRef()->getFirstChild(), nullptr);
    EXPECT_EQ(folder->getTreeMainRef()->getFirstChild()->getReference()->getType().pelnaID, ORG_FOLDER);
    EXPECT_TRUE(dynamic_cast<PelnaRelate&>(bed->getRole(ROLE_RELATE)).isRelate(folder));
    EXPECT_EQ(special(folder, 1078), "1");
    EXPECT_EQ(special(folder, 1079), "BRG0001");
    EXPECT_EQ(special(folder, 1080), bed->getImageName());
    EXPECT_EQ(special(folder, 1009), "BH-1");
    EXPECT_EQ(special(folder, 1009), special(bed, 1009));
    EXPECT_EQ(special(folder, 1010), special(bed, 1010));
    EXPECT_FALSE(special(folder, 1010).empty());
    const auto after = treeState();

    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

TEST_F(DataSheetFolders, ExistingHoleAndSiteFoldersAreNumberedWithinTheirKinds)
{
    ASSERT_NE(registerBoring("data1.xml"), nullptr);
    ASSERT_TRUE(registerFolder(36867));
    ASSERT_TRUE(registerFolder(36867));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "SIT0001", "SIT0002"}));
    const auto before = treeState();
    // The first existing hole goes before the first site folder.
    ASSERT_TRUE(registerFolder(36865));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0001A", "SIT0001", "SIT0002"}));
    IPelna* hole = all(DATASHEET_FOLDER)[1];
    EXPECT_FALSE(hole->hasRole(ROLE_RELATE));
    EXPECT_EQ(special(hole, 1078), "2");
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

TEST_F(DataSheetFolders, RemovingAFolderRenumbersTheFollowingOnesAndUndoBringsItBack)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(registerFolder(36867));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"SIT0001", "SIT0002", "SIT0003"}));
    const auto before = treeState();
    const unsigned firstId = all(DATASHEET_FOLDER).front()->getID();
    ASSERT_TRUE(run(36868, [&](veltro::CommandParameter& bag) { bag.setTarget(new unsigned(firstId)); }));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"SIT0001", "SIT0002"}));
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

TEST_F(DataSheetFolders, RemovingABoringRemovesItsFolderAndRenumbersTheFollowingOnes)
{
    IPelna* first = registerBoring("data1.xml");
    IPelna* second = registerBoring("data2.xml");
    IPelna* third = registerBoring("data3.xml");
    ASSERT_NE(third, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002", "BRG0003"}));
    const auto before = treeState();
    ASSERT_TRUE(removeFile(second));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002"}));
    IPelna* renamed = all(DATASHEET_FOLDER).back();
    EXPECT_TRUE(dynamic_cast<PelnaRelate&>(third->getRole(ROLE_RELATE)).isRelate(renamed));
    EXPECT_EQ(special(renamed, 1079), "BRG0002");
    EXPECT_EQ(special(renamed, 1080), third->getImageName());
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

TEST_F(DataSheetFolders, MovingABoringMovesItsFolderAndRenumbersEveryFolder)
{
    IPelna* first = registerBoring("data1.xml");
    IPelna* second = registerBoring("data2.xml");
    ASSERT_NE(second, nullptr);
    const unsigned firstFolder = all(DATASHEET_FOLDER)[0]->getID();
    const auto before = treeState();
    ASSERT_TRUE(run(32803, [&](veltro::CommandParameter& bag) {
        bag.setTarget(new unsigned(second->getID()));
        bag.setParameter("ObjectID", new unsigned(first->getID()), nullptr);
    }));
    const auto folders = all(DATASHEET_FOLDER);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_NE(folders[0]->getID(), firstFolder);
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002"}));
    EXPECT_EQ(special(folders[0], 1080), second->getImageName());
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

}  // namespace
