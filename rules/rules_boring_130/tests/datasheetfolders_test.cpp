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
    removeSecondOfThreeBorings();
}

TEST_F(DataSheetFolders, MovingABoringMovesItsFolderAndRenumbersEveryFolder)
{
    moveSecondBoringBeforeFirst();
}

// The choice-list steps, open to the test.
class OpenCombo : public rules_soiltest_100::ComboSelectDataCreater {
public:
    OpenCombo() : ComboSelectDataCreater(rules_soiltest_100::Rule::getInstance()) {}
    using ComboSelectDataCreater::getSampleNumberList_File;
    using ComboSelectDataCreater::isBoringFolder;
    using ComboSelectDataCreater::searchBoringDataFile;
};

IPelna* orgOf(IPelna* folder)
{
    TreeNode* node = folder->getTreeMainRef()->getFirstChild();
    return node ? node->getReference() : nullptr;
}

std::vector<std::string> valuesOf(const std::list<SelectListItem>& choices)
{
    std::vector<std::string> values;
    for (const SelectListItem& choice : choices)
        values.push_back(choice.data + "/" + choice.display);
    return values;
}

TEST_F(DataSheetFolders, TheSampleNumbersOfTheRelatedBedFileAreOfferedAndKeptForItsPath)
{
    IPelna* bed = registerBoring("samples.xml");
    ASSERT_NE(bed, nullptr);
    ASSERT_TRUE(registerFolder(36867));
    IPelna* boringFolder = all(DATASHEET_FOLDER)[0];
    IPelna* site = all(DATASHEET_FOLDER)[1];
    ASSERT_NE(orgOf(boringFolder), nullptr);
    ASSERT_NE(orgOf(site), nullptr);
    OpenCombo combo;
    EXPECT_EQ(combo.searchBoringDataFile(orgOf(boringFolder)), bed);
    EXPECT_TRUE(combo.isBoringFolder(orgOf(boringFolder)));
    EXPECT_FALSE(combo.isBoringFolder(orgOf(site)));
    std::list<SelectListItem> choices;
    EXPECT_EQ(combo.getSampleNumberList_File(orgOf(boringFolder), "", choices), 1u);
    EXPECT_EQ(valuesOf(choices), std::vector<std::string>{"T-1/T-1"});
    // Read once per path: a file changed afterwards gives the list read first.
    writeFile(root / "source" / "samples.xml", "<broken");
    choices.clear();
    EXPECT_EQ(combo.getSampleNumberList_File(orgOf(boringFolder), "", choices), 1u);
    EXPECT_EQ(valuesOf(choices), std::vector<std::string>{"T-1/T-1"});
    // A folder related to no BED file offers none.
    choices.clear();
    EXPECT_EQ(combo.searchBoringDataFile(orgOf(site)), nullptr);
    EXPECT_EQ(combo.getSampleNumberList_File(orgOf(site), "", choices), 0u);
    EXPECT_TRUE(choices.empty());
}

TEST_F(DataSheetFolders, TheTreeMenuOffersEachObjectOnlyTheItemsThatApplyToIt)
{
    ASSERT_NE(registerBoring("data1.xml"), nullptr);
    ASSERT_TRUE(registerFolder(36865));
    ASSERT_TRUE(registerFolder(36867));
    const auto folders = all(DATASHEET_FOLDER);
    ASSERT_EQ(folders.size(), 3u);
    HINSTANCE module = CoreMain::getSpecLibraryHandle(pelnatest::PRODUCT, TEST_FOLDER);
    ASSERT_NE(module, nullptr);
    struct Case {
        const char* what;
        IPelna* object;
        std::vector<UINT> items;
    };
    const std::vector<Case> cases = {
        {"the soil-test folder", first(TEST_FOLDER), {36865, 36867}},
        {"an existing hole's folder", folders[1], {36866}},
        {"a site folder", folders[2], {36868}},
        {"a boring's folder", folders[0], {}},
        {"a BED file", first(BED_FILE), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HMENU menu = LoadMenu(module, 28672);
        ASSERT_NE(menu, nullptr);
        HMENU popup = GetSubMenu(menu, 0);
        rules_soiltest_100::MenuComponent component;
        EXPECT_TRUE(component.adjustTreeMenu(c.object, popup));
        std::vector<UINT> items;
        for (int i = 0; i < GetMenuItemCount(popup); ++i)
            items.push_back(GetMenuItemID(popup, i));
        EXPECT_EQ(items, c.items);
        DestroyMenu(menu);
    }
}

TEST_F(DataSheetFolders, AControllerRunsItsCommandAsOneUndoStepNamedByItsMenuText)
{
    rules_soiltest_100::SiteRegistController controller(pelnatest::PRODUCT);
    EXPECT_EQ(controller.OnCommand(36865, nullptr), 0);
    const auto before = treeState();
    EXPECT_EQ(controller.OnCommand(36867, nullptr), 1);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"SIT0001"});
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());

    auto* utils = fetchManager<veltro::CommandUtils>(pelnatest::PRODUCT, veltro::CommandUtils::MANAGER_ID);
    const std::pair<unsigned, const char*> names[] = {
        {36865, "電子データシートフォルダ（既設孔）を登録"}, {36866, "電子データシートフォルダ（既設孔）を削除"},
        {36867, "電子データシートフォルダ（サイト）を登録"}, {36868, "電子データシートフォルダ（サイト）を削除"},
        {36869, ""}, {36870, ""},
    };
    for (const auto& [id, name] : names) {
        SCOPED_TRACE(id);
        std::unique_ptr<veltro::ICommand> command(controller.createCommand(utils));
        ASSERT_NE(command, nullptr);
        std::unique_ptr<veltro::ICommand> named(utils->createCommand(id));
        ASSERT_NE(named, nullptr);
        controller.CommandName(named.get());
        EXPECT_EQ(named->getName(), name);
    }
}

TEST_F(DataSheetFolders, TheRelateDialogGetsTheFoldersSubjectForItsExtensionIdOnly)
{
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    EXPECT_EQ(rules->createExtensionRule(TEST_FOLDER, 100), nullptr);
    std::unique_ptr<veltro::Subject> one(static_cast<veltro::Subject*>(rules->createExtensionRule(TEST_FOLDER, 101)));
    std::unique_ptr<veltro::Subject> two(static_cast<veltro::Subject*>(rules->createExtensionRule(TEST_FOLDER, 101)));
    ASSERT_NE(one, nullptr);
    EXPECT_NE(one, two);
    std::unique_ptr<veltro::SubjectFilter> filter(one->createFilter());
    EXPECT_NE(dynamic_cast<rules_soiltest_100::RelateDlgSubjectFilterEx*>(filter.get()), nullptr);
}

// Every finding of a soil-test check run as "check content|result text|evaluation|item".
std::vector<std::string> soilCheck(RulesFactory* rules)
{
    std::unique_ptr<IDataChecker> checker(rules->createDataChecker(TEST_FOLDER));
    std::vector<std::string> found;
    if (!checker)
        return {"no checker"};
    for (bool more = checker->checkData(); more; more = checker->checkNextData())
        for (const CheckResult& r : checker->getCheckResults())
            found.push_back(r.kind + "|" + r.message + "|" + r.mark + "|" + r.item);
    return found;
}

TEST_F(DataSheetFolders, TheSoilTestCheckFindingsWordForWord)
{
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    // A boring's folder with one data sheet of a sample of its BED file, and two site folders.
    IPelna* folder = nullptr;
    IPelna* sheet = nullptr;
    auto build = [&] {
        removeProject();
        buildProject();
        ASSERT_NE(registerBoring("data1.xml"), nullptr);
        ASSERT_TRUE(registerFolder(36867));
        ASSERT_TRUE(registerFolder(36867));
        folder = all(DATASHEET_FOLDER).front();
        const fs::path file = root / "source" / "sheet.pdf";
        writeFile(file, "%PDF-1.4\n%%EOF\n");
        ASSERT_TRUE(run(24682, [&](veltro::CommandParameter& bag) {
            bag.setParameter("Path", new std::string(file.string()), nullptr);
            bag.setTarget(new unsigned(folder->getID()));
        }));
        ASSERT_EQ(all(DATASHEET_FILE).size(), 1u);
        sheet = all(DATASHEET_FILE).front();
        recordOf(sheet).setData("試料番号", "T-1");
        recordOf(sheet).setData("試験上端深度", "1.0");
        recordOf(sheet).setData("試験下端深度", "2.0");
    };
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_EQ(soilCheck(rules), std::vector<std::string>{});

    struct Case {
        const char* what;
        std::function<void()> broken;
        std::string finding;
    };
    const std::vector<Case> cases = {
        {"a place name other than the boring's", [&] { recordOf(folder).setData("地点名", "BH-9"); },
         "地点名|ボーリング交換用データファイルの「ボーリング名」と一致していません。|×|地点名"},
        {"a latitude other than the boring's", [&] { recordOf(folder).setData("緯度", "35.9"); },
         "緯度|ボーリング交換用データファイルの「緯度」と一致していません。|×|緯度"},
        {"a longitude other than the boring's", [&] { recordOf(folder).setData("経度", "139.9"); },
         "経度|ボーリング交換用データファイルの「経度」と一致していません。|×|経度"},
        {"an altitude other than the boring's", [&] { recordOf(folder).setData("標高", "99"); },
         "標高|ボーリング交換用データファイルの「孔口標高」と一致していません。|×|標高"},
        {"a BED file name that is not the boring's",
         [&] { recordOf(folder).setData("ボーリング交換用データファイル名", "BED0009.XML"); },
         "ボーリング交換用データファイル名|入力されたファイル名は存在しません。|×|ボーリング交換用データファイル名"},
        {"a sample the BED file does not hold", [&] { recordOf(sheet).setData("試料番号", "X-9"); },
         "試料番号|ボーリング交換用データファイル内の「試料採取_試料番号」と一致していません。|×|試料番号"},
        {"a bottom above the top", [&] { recordOf(sheet).setData("試験上端深度", "3.0"); },
         "下端深度|下端深度は上端深度以上でなければいけません。|×|試験下端深度"},
        {"two site folders of one name",
         [&] {
             ASSERT_TRUE(run(32835, [&](veltro::CommandParameter& bag) {
                 bag.setTarget(new unsigned(all(DATASHEET_FOLDER)[2]->getID()));
                 bag.setParameter("Rename", new std::string("SIT0001"), nullptr);
             }));
         },
         "フォルダ名の重複|フォルダ名が重複してつけられています。|×|"},
        // A site folder is compared with no BED file, but its latitude must lie in Japan.
        {"a site folder outside Japan", [&] { recordOf(all(DATASHEET_FOLDER)[1]).setData("緯度", "10.0"); },
         "緯度|経度または緯度が、日本の国土を含む境界座標の範囲外となっています。|×|緯度"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(build());
        c.broken();
        EXPECT_EQ(soilCheck(rules), std::vector<std::string>{c.finding});
    }
}

TEST_F(DataSheetFolders, TheSoilTestListMustBeAnXmlFile)
{
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    ASSERT_NE(registerBoring("data1.xml"), nullptr);
    const fs::path list = root / "source" / "一覧表.csv";
    writeFile(list, "a,b\n");
    ASSERT_TRUE(run(24682, [&](veltro::CommandParameter& bag) {
        bag.setParameter("Path", new std::string(list.string()), nullptr);
        bag.setTarget(new unsigned(first(TEST_FOLDER)->getID()));
    }));
    ASSERT_NE(first(STLIST_FILE), nullptr);
    EXPECT_EQ(soilCheck(rules), std::vector<std::string>{"土質試験結果一覧表データファイル|"
                                                         "土質試験結果一覧表データファイルはXML形式ではありません。|×|"});
}

}  // namespace
