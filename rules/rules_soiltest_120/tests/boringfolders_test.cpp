// The data-sheet folders of the soil-test module 1.20 follow their BED files in a BORING 1.50
// project: removing a BED file removes its folder with the sheets, store folders and sample
// photos inside and renames the folders after it; moving one moves its folder along
// and renames every folder. Each is one undo step that undo and redo restore exactly: tree, ids,
// records and files on disk.

#include "rules/rules_soiltest_120/tests/undofixture.h"

namespace {

using namespace soiltest120;

class SoilTest120BoringFolders : public SoilTest120Undo {
protected:
    // Three BED files, each with its folder holding one full sheet named after it ("a", "b", "c").
    void SetUp() override
    {
        SoilTest120Undo::SetUp();
        if (!HasFatalFailure())
            makeBorings();
    }

    void makeBorings()
    {
        beds.clear();
        for (const char* stem : {"a", "b", "c"}) {
            IPelna* bed = registerBoring(std::string(stem) + ".bed.xml");
            ASSERT_NE(bed, nullptr) << stem;
            beds.push_back(bed);
            IPelna* sheet = fullSheet(folderOfBed(bed), stem);
            ASSERT_NE(sheet, nullptr) << stem;
            settleNames({sheet});
        }
        ASSERT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002", "BRG0003"}));
        clearUndoList();
    }

    static IPelna* folderOfBed(IPelna* bed)
    {
        PelnaRelate::RelateList folders;
        dynamic_cast<PelnaRelate&>(bed->getRole(ROLE_RELATE)).getRelateByPelnaID(DATASHEET_FOLDER, folders);
        return folders.empty() ? nullptr : folders.front();
    }

    // Each data-sheet folder in tree order as "name: BED delivery name, the stems of its sheets,
    // its store folders and its photos'".
    std::vector<std::string> folderRows()
    {
        std::vector<std::string> rows;
        for (IPelna* folder : all(DATASHEET_FOLDER)) {
            std::string row = folder->getName() + ": " + special(folder, 1080) + " " + special(folder, 1079);
            for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
                IPelna* object = child->getReference();
                if (object->getType().pelnaID == DATASHEET_FILE)
                    row += " sheet " + fs::path(object->getName()).stem().string();
                else if (object->getType().pelnaID == STORE_FOLDER)
                    row += " store " + object->getName();
            }
            if (IPelna* photos = photoFolder(folder))
                for (TreeNode* child = photos->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
                    row += " photo " + fs::path(child->getReference()->getName()).stem().string();
            rows.push_back(row);
        }
        return rows;
    }

    // The BED file's delivery name as its folder should hold it.
    std::string bedName(int index) { return beds[index]->getImageName(); }

    // After the command that just ran: one undo step; undo brings back `before`, redo `after`.
    void expectOneStep(const std::vector<std::string>& before)
    {
        EXPECT_EQ(stack()->getUndoListCount(), 1u);
        const auto after = projectState();
        ASSERT_TRUE(stack()->undo());
        EXPECT_SAME_TREE(before, projectState());
        ASSERT_TRUE(stack()->redo());
        EXPECT_SAME_TREE(after, projectState());
    }

    std::vector<IPelna*> beds;
};

TEST_F(SoilTest120BoringFolders, ARemovedBoringTakesItsFolderAndTheFollowingFoldersAreRenamed)
{
    const struct {
        int removed;
        std::vector<std::string> folders;  // the stems of the sheets left, folder by folder
    } cases[] = {
        {0, {"b", "c"}},
        {1, {"a", "c"}},
        {2, {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        removeProject();
        buildProject();
        ASSERT_NO_FATAL_FAILURE(makeBorings());
        const auto before = projectState();
        ASSERT_TRUE(removeFile(beds[c.removed]));
        std::vector<int> left;
        for (int i = 0; i < 3; ++i)
            if (i != c.removed)
                left.push_back(i);
        // Names follow the BED files' places; each folder keeps what it held.
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const std::string stem = c.folders[i];
            const std::string name = "BRG000" + std::to_string(i + 1);
            expected.push_back(name + ": " + bedName(left[i]) + " " + name + " sheet " + stem + " store TS001001 photo " +
                               stem + "p");
        }
        EXPECT_EQ(folderRows(), expected);
        for (unsigned type : {DATASHEET_FILE, STORE_FOLDER, EXCHANGE_FILE, GRAPH_FILE, SKETCH_FILE, PHOTO_FILE})
            EXPECT_EQ(all(type).size(), 2u) << type;
        expectOneStep(before);
    }
}

TEST_F(SoilTest120BoringFolders, AMovedBoringTakesItsFolderAlongAndEveryFolderIsRenamed)
{
    const struct {
        int moved;
        int before;  // -1: to the end of the BED files
        std::vector<int> order;
    } cases[] = {
        {2, 0, {2, 0, 1}},
        {0, 2, {1, 0, 2}},
        {0, -1, {1, 2, 0}},
        {1, -1, {0, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.moved) + " before " + std::to_string(c.before));
        removeProject();
        buildProject();
        ASSERT_NO_FATAL_FAILURE(makeBorings());
        // A site folder stays behind the boring folders.
        ASSERT_NE(newFolder(36867), nullptr);
        clearUndoList();
        const auto before = projectState();
        ASSERT_TRUE(run(32803, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(beds[c.moved]->getID()));
            if (c.before >= 0)
                bag.setParameter("ObjectID", new unsigned(beds[c.before]->getID()), nullptr);
        }));
        const char* const stems[] = {"a", "b", "c"};
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < c.order.size(); ++i) {
            const std::string name = "BRG000" + std::to_string(i + 1);
            expected.push_back(name + ": " + bedName(c.order[i]) + " " + name + " sheet " + stems[c.order[i]] +
                               " store TS001001 photo " + stems[c.order[i]] + "p");
        }
        expected.push_back("SIT0001:  SIT0001");
        EXPECT_EQ(folderRows(), expected);
        expectOneStep(before);
    }
}

}  // namespace
