// Removing from and moving inside the soil-test folder of guideline 1.20: a data sheet takes its
// exchange-file place-holder, its store folder and every file below them in one undo step; an
// image place-holder clears its sheet's flag; the sheets after a removed one are renumbered with
// their store folders; a moved sheet's store folder follows it, and the sheets the move renumbered
// give their store folders and exchange files' name items their new names. Each command is compared on tree,
// records and files on disk before, after undo and after redo.

#include "rules/rules_soiltest_120/tests/undofixture.h"

namespace {

using namespace soiltest120;

class SoilTest120Remove : public SoilTest120Undo {
protected:
    // The store folders of the data-sheet folder in tree order, by name.
    static std::vector<std::string> storeNames(IPelna* folder)
    {
        std::vector<std::string> names;
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            if (child->getReference()->getType().pelnaID == STORE_FOLDER)
                names.push_back(child->getReference()->getName());
        return names;
    }

    // The stems of the sheets whose store folders stand in the folder in tree order.
    static std::vector<std::string> storeOwners(IPelna* folder)
    {
        std::vector<std::string> owners;
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
            IPelna* store = child->getReference();
            if (store->getType().pelnaID != STORE_FOLDER)
                continue;
            for (IPelna* other : dynamic_cast<PelnaRelate&>(store->getRole(ROLE_RELATE)).getRelateList())
                if (other->getType().pelnaID == DATASHEET_FILE)
                    owners.push_back(fs::path(other->getName()).stem().string());
        }
        return owners;
    }
};

TEST_F(SoilTest120Remove, ASheetTakesItsPlaceHolderStoreFolderAndTheirFilesAlongInOneUndoStep)
{
    const std::vector<IPelna*> made = sheets({"a", "b"});
    ASSERT_EQ(made.size(), 2u);
    ASSERT_NE(made[1], nullptr);
    IPelna* a = made[0];
    const unsigned holderId = childOfType(a, EXCHANGE_HOLDER)->getID();
    const unsigned storeId = storeOf(a)->getID();
    const auto before = state();
    const auto files = filesOnDisk();
    clearUndoList();
    ASSERT_TRUE(removeFile(a));
    // b's own things stay, a's are gone from the tree; the user's files stay on disk.
    EXPECT_EQ(all(DATASHEET_FILE).size(), 1u);
    EXPECT_EQ(all(EXCHANGE_HOLDER).size(), 1u);
    EXPECT_EQ(all(STORE_FOLDER).size(), 1u);
    for (unsigned type : {EXCHANGE_FILE, GRAPH_HOLDER, GRAPH_FILE, SKETCH_HOLDER, SKETCH_FILE}) {
        ASSERT_EQ(all(type).size(), 1u) << type;
        EXPECT_NE(all(type).front()->getName().find('a'), 0u) << type;
    }
    EXPECT_EQ(filesOnDisk(), files);
    expectOneUndoStep(before, files);
    // Undo made the place-holder and the store folder again under their former ids.
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(childOfType(a, EXCHANGE_HOLDER)->getID(), holderId);
    EXPECT_EQ(storeOf(a)->getID(), storeId);
}

TEST_F(SoilTest120Remove, TheSheetsAfterARemovedOneAreRenumberedWithTheirExchangeFilesAndStoreFolders)
{
    const std::vector<IPelna*> made = sheets({"a", "b", "c"});
    ASSERT_EQ(made.size(), 3u);
    ASSERT_NE(made[2], nullptr);
    IPelna* folder = objectAboveOf(made[0]);
    const auto before = state();
    const auto files = filesOnDisk();
    clearUndoList();
    ASSERT_TRUE(removeFile(made[0]));
    const struct {
        IPelna* sheet;
        const char* delivered;
        const char* exchange;
        const char* store;
    } cases[] = {
        {made[1], "TS001001.PDF", "TS001001.XML", "TS001001"},
        {made[2], "TS001002.PDF", "TS001002.XML", "TS001002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet->getName());
        EXPECT_EQ(c.sheet->getImageName(), c.delivered);
        EXPECT_EQ(childOfType(childOfType(c.sheet, EXCHANGE_HOLDER), EXCHANGE_FILE)->getImageName(), c.exchange);
        EXPECT_EQ(storeOf(c.sheet)->getName(), c.store);
    }
    EXPECT_EQ(storeNames(folder), (std::vector<std::string>{"TS001001", "TS001002"}));
    expectOneUndoStep(before, files);
}

TEST_F(SoilTest120Remove, ASheetWithoutStoreFolderLosesOnlyItsPlaceHolderAndExchangeFile)
{
    const std::vector<IPelna*> made = sheets({"a"});
    ASSERT_EQ(made.size(), 1u);
    ASSERT_NE(made[0], nullptr);
    ASSERT_TRUE(run(36872, [&](veltro::CommandParameter& bag) { bag.setTarget(new unsigned(storeOf(made[0])->getID())); }));
    ASSERT_TRUE(all(STORE_FOLDER).empty());
    const auto before = state();
    const auto files = filesOnDisk();
    clearUndoList();
    ASSERT_TRUE(removeFile(made[0]));
    for (unsigned type : {DATASHEET_FILE, EXCHANGE_HOLDER, EXCHANGE_FILE})
        EXPECT_TRUE(all(type).empty()) << type;
    // The sample photo stays in its folder.
    EXPECT_EQ(all(PHOTO_FILE).size(), 1u);
    expectOneUndoStep(before, files);
}

TEST_F(SoilTest120Remove, AnImagePlaceHolderClearsItsSheetsFlagAndUndoPutsItBackLastInItsStoreFolder)
{
    const struct {
        unsigned type;
        unsigned flag;
        unsigned other;
    } cases[] = {
        {GRAPH_HOLDER, 1130, SKETCH_HOLDER},
        {SKETCH_HOLDER, 1131, GRAPH_HOLDER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        removeProject();
        buildProject();
        const std::vector<IPelna*> made = sheets({"a"});
        ASSERT_EQ(made.size(), 1u);
        IPelna* sheet = made[0];
        ASSERT_NE(sheet, nullptr);
        IPelna* store = storeOf(sheet);
        IPelna* holder = childOfType(store, c.type);
        const unsigned holderId = holder->getID();
        const unsigned otherId = childOfType(store, c.other)->getID();
        EXPECT_EQ(special(sheet, c.flag), "1");
        const auto files = filesOnDisk();
        clearUndoList();
        ASSERT_TRUE(removeFile(holder));
        EXPECT_EQ(special(sheet, c.flag), "0");
        EXPECT_EQ(store->getTreeMainRef()->getFirstChild()->getNextSibling(), nullptr);
        EXPECT_TRUE(all(c.type + 1).empty());
        EXPECT_EQ(filesOnDisk(), files);
        EXPECT_EQ(stack()->getUndoListCount(), 1u);
        const auto after = state();
        ASSERT_TRUE(stack()->undo());
        EXPECT_EQ(special(sheet, c.flag), "1");
        // Back under its id with its image, after the other place-holder.
        std::vector<unsigned> order;
        for (TreeNode* child = store->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            order.push_back(child->getReference()->getID());
        EXPECT_EQ(order, (std::vector<unsigned>{otherId, holderId}));
        ASSERT_EQ(all(c.type + 1).size(), 1u);
        EXPECT_EQ(objectAboveOf(all(c.type + 1).front())->getID(), holderId);
        ASSERT_TRUE(stack()->redo());
        EXPECT_SAME_TREE(after, state());
    }
}

TEST_F(SoilTest120Remove, AMovedSheetsStoreFolderFollowsItAndUndoRedoRestoreBoth)
{
    const struct {
        int moved;
        int before;  // -1: to the end of the sheets
        std::vector<std::string> sheets;
        std::vector<std::string> stores;
    } cases[] = {
        {2, 0, {"c", "a", "b"}, {"c", "a", "b"}},
        {0, 2, {"b", "a", "c"}, {"b", "a", "c"}},
        {0, -1, {"b", "c", "a"}, {"b", "c", "a"}},
        {1, -1, {"a", "c", "b"}, {"a", "c", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.moved) + " before " + std::to_string(c.before));
        removeProject();
        buildProject();
        const std::vector<IPelna*> made = sheets({"a", "b", "c"});
        ASSERT_EQ(made.size(), 3u);
        ASSERT_NE(made[2], nullptr);
        IPelna* folder = objectAboveOf(made[0]);
        const auto before = state();
        const auto files = filesOnDisk();
        clearUndoList();
        ASSERT_TRUE(move(made[c.moved], c.before < 0 ? nullptr : made[c.before]));
        std::vector<std::string> order;
        for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling())
            if (child->getReference()->getType().pelnaID == DATASHEET_FILE)
                order.push_back(fs::path(child->getReference()->getName()).stem().string());
        EXPECT_EQ(order, c.sheets);
        EXPECT_EQ(storeOwners(folder), c.stores);
        // Every sheet's store folder and exchange file's name item bear its new delivery name.
        for (IPelna* sheet : all(DATASHEET_FILE)) {
            SCOPED_TRACE(sheet->getName());
            const std::string stem = fs::path(sheet->getImageName()).stem().string();
            EXPECT_EQ(storeOf(sheet)->getName(), stem);
            IPelna* exchange = childOfType(childOfType(sheet, EXCHANGE_HOLDER), EXCHANGE_FILE);
            EXPECT_EQ(special(exchange, 1111), stem + ".XML");
            EXPECT_EQ(exchange->getImageName(), stem + ".XML");
        }
        EXPECT_EQ(storeNames(folder), (std::vector<std::string>{"TS001001", "TS001002", "TS001003"}));
        // The sample-photo folder stays last.
        EXPECT_EQ(folder->getTreeMainRef()->getLastChild()->getReference()->getType().pelnaID, PHOTO_FOLDER);
        expectOneUndoStep(before, files);
    }
}

}  // namespace
