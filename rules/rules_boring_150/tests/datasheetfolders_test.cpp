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

// The folder's record has no input of its own: an item it took from the boring follows the
// boring's edit, in the edit's undo step; the boring's other items leave it alone. A folder out of
// line with its boring (a project saved so) comes in line once the boring is mended, and the
// check's finding goes.
TEST_P(LaterDataSheetFolders, AnEditOfTheBoringsCommonItemsReachesItsFolderInTheSameUndoStep)
{
    IPelna* bed = registerBoring("data1.xml");
    ASSERT_NE(bed, nullptr);
    IPelna* folder = all(DATASHEET_FOLDER).front();
    const auto edit = [&](unsigned id, const std::string& value) {
        return run(32771, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(bed->getID()));
            bag.setParameter("ElementName", new std::string(vanto::DesignCommonFunction::getXMLSpecialElement(bed, id)),
                             nullptr);
            bag.setParameter("ElementData", new std::string(value), nullptr);
        });
    };
    struct Case {
        unsigned id;
        const char* value;
    };
    // the seconds of a latitude only where the folder holds them (soil tests 1.20)
    std::vector<Case> cases = {{1009, "BH-9"}, {1012, "13.75"}};
    if (soilTest120())
        cases.push_back({1051, "12.5"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto before = treeState();
        ASSERT_TRUE(edit(c.id, c.value));
        EXPECT_EQ(special(bed, c.id), c.value);
        EXPECT_EQ(special(folder, c.id), c.value);
        ASSERT_TRUE(stack()->undo());
        EXPECT_SAME_TREE(before, treeState());
    }
    const auto untouched = treeState();
    ASSERT_TRUE(edit(1013, "25.00"));
    EXPECT_EQ(special(bed, 1013), "25.00");
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(untouched, treeState());
    if (!soilTest120())
        return;

    const std::string finding = "測地系|ボーリング交換用データファイルの「測地系」と一致していません。|×|測地系";
    const auto soilFindings = [&] {
        std::unique_ptr<IDataChecker> checker(
            fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID)->createDataChecker(TEST_FOLDER));
        std::vector<std::string> found;
        for (bool more = checker->checkData(); more; more = checker->checkNextData())
            for (const CheckResult& r : checker->getCheckResults())
                found.push_back(r.kind + "|" + r.message + "|" + r.mark + "|" + r.item);
        return found;
    };
    const std::string datum = special(bed, 1055);
    const std::string other = datum == "1" ? "0" : "1";
    recordOf(folder).setData(vanto::DesignCommonFunction::getXMLSpecialElement(folder, 1055), other);
    auto found = soilFindings();
    EXPECT_EQ(std::count(found.begin(), found.end(), finding), 1);
    ASSERT_TRUE(edit(1055, other));
    ASSERT_TRUE(edit(1055, datum));
    EXPECT_EQ(special(folder, 1055), datum);
    found = soilFindings();
    EXPECT_EQ(std::count(found.begin(), found.end(), finding), 0);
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

// BORING 1.50 beside soil tests 1.20, whose GRNDTST.XML names no data-sheet folder without data
// sheets.
class DataSheetFolders150 : public LaterDataSheetFolders {};

// A medium whose borings have no data sheets, BORING.XML read alone: each boring's folder, made
// by the read's registration of its BED file, holds the name, place, datum and altitude the
// boring holds, as a registration by the user fills it, and none that the folder held already is
// replaced.
TEST_P(DataSheetFolders150, ABoringReadFromAMediumGivesItsFolderItsNamePlaceDatumAndAltitude)
{
    const fs::path boring = root / "DISK01" / "BORING";
    fs::create_directories(boring);
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "rules/rules_boring_150/tests/data/example/BORING.XML",
                  boring / "BORING.XML");
    const std::string bed = readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/BED" / bedFixture());
    for (const char* n : {"1", "2", "3"}) {
        writeFile(boring / "DATA" / (std::string("BED000") + n + ".XML"), bed);
        writeFile(boring / "LOG" / (std::string("BRG000") + n + ".PDF"), "%PDF-1.4\n%%EOF\n");
        writeFile(boring / "DRA" / (std::string("BRG000") + n + ".P21"), "ISO-10303-21;\nEND-ISO-10303-21;\n");
    }
    std::unique_ptr<IImageReader> reader(
        fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID)->createImageReader(BORING_FOLDER));
    READIMAGE_INFO info;
    info.mode = 1;
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(reader->readImageXMLFile((boring / "BORING.XML").string(), &info));
    const std::vector<IPelna*> beds = all(BED_FILE);
    ASSERT_EQ(beds.size(), 3u);
    ASSERT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0002", "BRG0003"}));
    EXPECT_EQ(special(beds[1], 1009), "B-002");
    EXPECT_EQ(special(beds[1], 1053), "26.4000");
    for (IPelna* each : beds) {
        IPelna* folder = nullptr;
        for (IPelna* related : dynamic_cast<PelnaRelate&>(each->getRole(ROLE_RELATE)).getRelateList())
            if (related->getType().pelnaID == DATASHEET_FOLDER)
                folder = related;
        ASSERT_NE(folder, nullptr) << each->getName();
        for (unsigned id : {1009u, 1011u, 1052u, 1053u, 1010u, 1050u, 1051u, 1055u, 1012u}) {
            EXPECT_FALSE(special(each, id).empty()) << id;
            EXPECT_EQ(special(folder, id), special(each, id)) << each->getName() << " " << id;
        }
    }

    // Read again over the project: the folders keep what they hold.
    IPelna* folder = all(DATASHEET_FOLDER).front();
    recordOf(folder).setData(vanto::DesignCommonFunction::getXMLSpecialElement(folder, 1012), "99.99");
    ASSERT_TRUE(reader->readImageXMLFile((boring / "BORING.XML").string(), &info));
    EXPECT_EQ(special(folder, 1012), "99.99");
}

INSTANTIATE_TEST_SUITE_P(Editions, DataSheetFolders150, ::testing::Values(FOLDER_EDITIONS[1]),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
