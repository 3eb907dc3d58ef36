// The data-sheet folders of the soil-test module 1.00 beside the boring-log module 1.30: a
// registered boring exchange data file gets its folder BRG0001 with its "ORG" folder, related to
// it and filled from the file; existing-hole and site folders are numbered within their kinds;
// removing or moving a BED file makes the folders follow; every command is one undo step that
// undo and redo restore exactly.

#include "rules/rules_boring_130/tests/datasheetfixture.h"

#include <set>

#include "design/tests/recordingmainwindow.h"
#include "framework/tests/refusedchange.h"
#include "platform/text/cp932.h"
#include "testreset/testshared.h"

namespace {

using namespace boringtest;

// The data-sheet folder is not registered by the test: it has to come out of the BED file's
// registration, together with its ORG folder, the relation and the record.
TEST_F(DataSheetFolders, RegisteringABoringMakesItsRelatedFolderFilledFromTheFile)
{
    // Taken before the BED file is registered, so the single undo below has to remove the file and
    // its folder together. Were the folder a step of its own, one undo would leave the BED file
    // behind.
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
    // The comparison above would also hold if both latitudes were empty, so the value itself is
    // required to be there.
    EXPECT_FALSE(special(folder, 1010).empty());
    const auto after = treeState();

    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

// Three kinds of name appear: BRG0001 for a boring, BRG0001A for an existing hole and SIT0001 for
// a site. The hole is registered last on purpose, because its place must come from its kind and
// not from the order of registration.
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
    // An existing hole has no BED file in the project, so its folder carries no relation role. Its
    // kind is recorded as "2", where a boring's folder has "1".
    EXPECT_FALSE(hole->hasRole(ROLE_RELATE));
    EXPECT_EQ(special(hole, 1078), "2");
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

// The first folder is the one removed, so both remaining folders need a new number: SIT0002
// becomes SIT0001 and SIT0003 becomes SIT0002. Undo has to give the old names back along with the
// folder.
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
    // An ASSERT inside the helper ends only the helper, not the test that calls it. That is enough
    // as long as the call stays the last statement here; code added after it would run even when
    // the scenario broke off.
    removeSecondOfThreeBorings();
}

TEST_F(DataSheetFolders, MovingABoringMovesItsFolderAndRenumbersEveryFolder)
{
    moveSecondBoringBeforeFirst();
}

// A BED file's move moves its data-sheet folder inside it: when that fails, the move fails and the
// tree is as it was.
TEST_F(DataSheetFolders, AMoveWhoseFolderCannotFollowFailsAndLeavesTheTreeAsItWas)
{
    IPelna* first = registerBoring("data1.xml");
    IPelna* second = registerBoring("data2.xml");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, nullptr);
    const auto before = treeState();
    // The number of undo steps is noted after both registrations, so that the comparison at the
    // end concerns the failed move alone.
    const unsigned steps = stack()->getUndoListCount();
    {
        // The refusal applies to command 32803 and lasts until the end of this block. The tree is
        // compared only after the block, when the refusal is gone again.
        fwtest::RefusedChange refused(pelnatest::PRODUCT, 32803, 1);
        EXPECT_FALSE(run(32803, [&](veltro::CommandParameter& bag) {
            bag.setTarget(new unsigned(second->getID()));
            bag.setParameter("ObjectID", new unsigned(first->getID()), nullptr);
        }));
        // Shows that a change really was refused. Without this, a move that failed for some other
        // reason would pass as well.
        EXPECT_GT(refused.refused(), 0u);
    }
    EXPECT_SAME_TREE(before, treeState());
    // A failed command must not leave an entry in the undo list, or the user's next undo would
    // undo nothing visible.
    EXPECT_EQ(stack()->getUndoListCount(), steps);
}

// The choice-list steps, open to the test.
class OpenCombo : public rules_soiltest_100::ComboSelectDataCreater {
public:
    // The using declarations below repeat the base class's functions in a public section, which
    // lets a test call the single steps without going through the whole choice list.
    OpenCombo() : ComboSelectDataCreater(rules_soiltest_100::Rule::getInstance()) {}
    using ComboSelectDataCreater::getSampleNumberList_File;
    using ComboSelectDataCreater::isBoringFolder;
    using ComboSelectDataCreater::searchBoringDataFile;
};

// Takes the first child of the folder's main node, which is the ORG folder as long as nothing
// stands before it. The answer is null for a folder without children, so callers test it before
// use.
IPelna* orgOf(IPelna* folder)
{
    TreeNode* node = folder->getTreeMainRef()->getFirstChild();
    return node ? node->getReference() : nullptr;
}

// Joins the stored value and the shown text of a choice, so that one comparison covers both and
// their order: the sample T-1 becomes "T-1/T-1".
std::vector<std::string> valuesOf(const std::list<SelectListItem>& choices)
{
    std::vector<std::string> values;
    for (const SelectListItem& choice : choices)
        values.push_back(choice.data + "/" + choice.display);
    return values;
}

// The steps are asked with the ORG folder, while the relation to the BED file belongs to the
// data-sheet folder above it. The search therefore has to climb from the object it is given to
// that folder and on to the related file.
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
    // The list is emptied before each further call, so what it holds afterwards comes from that
    // call alone. The file now has content that does not parse, so T-1 can only come from what was
    // kept for the path.
    choices.clear();
    EXPECT_EQ(combo.getSampleNumberList_File(orgOf(boringFolder), "", choices), 1u);
    EXPECT_EQ(valuesOf(choices), std::vector<std::string>{"T-1/T-1"});
    // A folder related to no BED file offers none.
    choices.clear();
    // The answer here is null, not the BED file of the neighbouring folder, and the count of
    // choices is 0 with the list left empty.
    EXPECT_EQ(combo.searchBoringDataFile(orgOf(site)), nullptr);
    EXPECT_EQ(combo.getSampleNumberList_File(orgOf(site), "", choices), 0u);
    EXPECT_TRUE(choices.empty());
}

TEST_F(DataSheetFolders, TheTreeMenuOffersEachObjectOnlyTheItemsThatApplyToIt)
{
    ASSERT_NE(registerBoring("data1.xml"), nullptr);
    ASSERT_TRUE(registerFolder(36865));
    ASSERT_TRUE(registerFolder(36867));
    // The folders come in the order boring, existing hole, site, since the hole's folder is placed
    // before the site's. The indices 0, 1 and 2 in the cases below depend on that.
    const auto folders = all(DATASHEET_FOLDER);
    ASSERT_EQ(folders.size(), 3u);
    HINSTANCE module = CoreMain::getSpecLibraryHandle(pelnatest::PRODUCT, TEST_FOLDER);
    ASSERT_NE(module, nullptr);
    // `items` is the exact list of command IDs that may remain in the popup, in menu order. An
    // empty list means that nothing is offered for the object.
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
        // The menu is loaded anew for each case because adjustTreeMenu() changes the popup it is
        // given. An item taken out for one object would otherwise be missing for the next.
        HMENU menu = LoadMenu(module, 28672);
        ASSERT_NE(menu, nullptr);
        HMENU popup = GetSubMenu(menu, 0);
        rules_soiltest_100::MenuComponent component;
        // The answer is true even for the objects that end up with no item, such as a BED file, so
        // it does not tell whether anything is left in the menu.
        EXPECT_TRUE(component.adjustTreeMenu(c.object, popup));
        std::vector<UINT> items;
        for (int i = 0; i < GetMenuItemCount(popup); ++i)
            items.push_back(GetMenuItemID(popup, i));
        EXPECT_EQ(items, c.items);
        // The popup belongs to the loaded menu and is destroyed with it, so it gets no call of its
        // own.
        DestroyMenu(menu);
    }
}

// OnCommand() answers 0 for an ID that is not the controller's and 1 for its own. The site
// controller must therefore leave 36865, the existing-hole command, alone. The tree is recorded
// after that first call, and one undo leads back to it.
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
    // One controller is asked to name commands of six IDs, so the name has to follow the ID of the
    // command handed in and not the controller's own. The last two IDs have no text and get an
    // empty name.
    const std::pair<unsigned, const char*> names[] = {
        {36865, "電子データシートフォルダ（既設孔）を登録"}, {36866, "電子データシートフォルダ（既設孔）を削除"},
        {36867, "電子データシートフォルダ（サイト）を登録"}, {36868, "電子データシートフォルダ（サイト）を削除"},
        {36869, ""}, {36870, ""},
    };
    for (const auto& [id, name] : names) {
        SCOPED_TRACE(id);
        // The command the controller makes is only tested for being there. The one that gets named
        // is created separately from the ID, because a controller makes a command for its own ID
        // alone. Both are owned here and freed at the end of each pass.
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
    // Extension 100 has nothing to give and answers null. Extension 101 answers an object that is
    // a Subject, and only for this ID is the cast below right.
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    EXPECT_EQ(rules->createExtensionRule(TEST_FOLDER, 100), nullptr);
    std::unique_ptr<veltro::Subject> one(static_cast<veltro::Subject*>(rules->createExtensionRule(TEST_FOLDER, 101)));
    std::unique_ptr<veltro::Subject> two(static_cast<veltro::Subject*>(rules->createExtensionRule(TEST_FOLDER, 101)));
    ASSERT_NE(one, nullptr);
    // Two requests have to give two objects. Each is deleted by its own unique_ptr, so a shared
    // one would be deleted twice.
    EXPECT_NE(one, two);
    std::unique_ptr<veltro::SubjectFilter> filter(one->createFilter());
    EXPECT_NE(dynamic_cast<rules_soiltest_100::RelateDlgSubjectFilterEx*>(filter.get()), nullptr);
}

// Every finding of a soil-test check run as "check content|result text|evaluation|item".
std::vector<std::string> soilCheck(RulesFactory* rules)
{
    // A module without a checker gives the row "no checker". An empty vector would look the same
    // as a check that found nothing.
    std::unique_ptr<IDataChecker> checker(rules->createDataChecker(TEST_FOLDER));
    std::vector<std::string> found;
    if (!checker)
        return {"no checker"};
    // The check runs in steps: checkData() makes the first, checkNextData() each further one, and
    // false ends the run. The results are read after each step, before the next one is started,
    // and are gathered in the order of the check.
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
    // Both pointers are captured by reference, and build() sets them anew. The lambdas in the
    // cases thereby reach the objects of the latest project, not those of a project already
    // removed.
    IPelna* sheet = nullptr;
    auto build = [&] {
        // Each case starts from a new project, because the changes a case makes stay in the
        // records. Reusing the project would add the findings of earlier cases to the later ones.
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
        // The three values are chosen to cause no finding: T-1 is a sample of the BED file, and
        // the bottom depth 2.0 lies below the top depth 1.0.
        recordOf(sheet).setData("試料番号", "T-1");
        recordOf(sheet).setData("試験上端深度", "1.0");
        recordOf(sheet).setData("試験下端深度", "2.0");
    };
    // The asserts inside build() end only the lambda, so the macro is needed to stop the test as
    // well. The empty result that follows is the base line: since the untouched project has no
    // findings, a finding in a case comes from the one thing that case changed.
    ASSERT_NO_FATAL_FAILURE(build());
    EXPECT_EQ(soilCheck(rules), std::vector<std::string>{});

    struct Case {
        const char* what;
        std::function<void()> broken;
        std::string finding;
    };
    // Each case breaks one value and expects exactly one finding, so a follow-up finding fails
    // too. For the depths, the top is raised to 3.0 while the bottom stays at 2.0, and the finding
    // is reported at the bottom depth.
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
             // The third folder is SIT0002, and after the command it bears the same name as the
             // second. The other cases write into a record directly, while this one goes through
             // the rename command. The finding concerns two folders and no single item, so its
             // last part is empty.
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
        // The order matters: the project is rebuilt first, then broken, then checked. The case's
        // lambda works on the folder and sheet that build() has just set.
        ASSERT_NO_FATAL_FAILURE(build());
        c.broken();
        EXPECT_EQ(soilCheck(rules), std::vector<std::string>{c.finding});
    }
}

// Registration accepts the CSV file as the result list, and only the check objects to its format.
// The finding belongs to the file as a whole, so the part for the item stays empty.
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

// No DTD of the 1.00 result list is published: the list is checked for being XML with the list's
// root, and the check tells the user that it was not validated.
TEST_F(DataSheetFolders, AResultListOfGuideline100IsCheckedAsXmlAndSaysItWasNotValidated)
{
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    ASSERT_NE(registerBoring("data1.xml"), nullptr);
    // This row is expected in each of the cases below, also for a proper list. Where the content
    // has a fault, the fault is reported first and this row follows it.
    const std::string notice = "土質試験結果一覧表データファイル|バージョン1.00の土質試験結果一覧表データファイルは"
                               "DTDが公開されていないため、DTDによる検証ができません。|△|";
    struct Case {
        const char* what;
        std::string content;
        std::vector<std::string> findings;
    };
    const std::vector<Case> cases = {
        {"a list", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOILTESTLIST DTD_version=\"1.00\"><標題情報/></SOILTESTLIST>",
         {notice}},
        {"garbage", "not a list at all \x01",
         {"土質試験結果一覧表データファイル|土質試験結果一覧表データファイルがXMLとして読み込めません。|×|", notice}},
        {"another root", "<?xml version=\"1.0\"?><BORING/>",
         {"土質試験結果一覧表データファイル|土質試験結果一覧表データファイルのルート要素がSOILTESTLISTではありません。|×|", notice}},
    };
    // The list is registered once, with good content. The cases then rewrite the same file on
    // disk, so no new project is needed, and the check has to read the file again on each run to
    // see the difference.
    const fs::path list = root / "source" / "STLIST.XML";
    writeFile(list, cases.front().content);
    ASSERT_TRUE(run(24682, [&](veltro::CommandParameter& bag) {
        bag.setParameter("Path", new std::string(list.string()), nullptr);
        bag.setTarget(new unsigned(first(TEST_FOLDER)->getID()));
    }));
    ASSERT_NE(first(STLIST_FILE), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(list, c.content);
        EXPECT_EQ(soilCheck(rules), c.findings);
    }
}

// The soil-test folder as rows: each data-sheet folder and sheet with its items, the management
// record's comments and the result lists.
// A medium holds the sheets under their delivery names: `sheetNames` false leaves names out.
std::vector<std::string> soilState(const std::function<std::vector<IPelna*>(unsigned)>& all, bool sheetNames = true)
{
    // `all` is handed in as a function because this helper stands outside the fixture and cannot
    // call its protected member. Rows are grouped by kind and keep the order of the objects within
    // it, so a sheet that changed places makes two states differ. With names left out, the first
    // sheet reads "sheet  T-1 1.0-2.0".
    std::vector<std::string> rows;
    for (IPelna* folder : all(DATASHEET_FOLDER))
        rows.push_back("folder " + folder->getName() + " " + recordOf(folder).getData("フォルダ名") + " " +
                       recordOf(folder).getData("地点名"));
    for (IPelna* sheet : all(DATASHEET_FILE))
        rows.push_back("sheet " + (sheetNames ? sheet->getName() : std::string()) + " " + recordOf(sheet).getData("試料番号") + " " +
                       recordOf(sheet).getData("試験上端深度") + "-" + recordOf(sheet).getData("試験下端深度"));
    for (IPelna* list : all(STLIST_FILE))
        rows.push_back("list " + list->getName());
    // "コメント" repeats, so it is read with the overload that fills a list, and each comment becomes
    // a row of its own in the order it is stored.
    for (IPelna* record : all(5014)) {
        std::list<std::string> comments;
        recordOf(record).getData("コメント", comments);
        for (const std::string& comment : comments)
            rows.push_back("comment " + comment);
    }
    return rows;
}

// Adds a filled soil-test folder and two ways out and back: the section of the project file,
// written by writeSection() and read by readSectionFile(), and the delivered image, written by
// writeSoilImage() and read by readSoilImage(). Tests take soilState() before and after such a
// round trip and compare the two.
class SoilTestSection : public DataSheetFolders {
protected:
    // A boring's folder with two data sheets, a site folder with one, a result list and comments.
    void buildSoilTest()
    {
        // This helper uses ASSERT, which ends only the helper itself. Tests therefore call it
        // inside ASSERT_NO_FATAL_FAILURE, so that they do not go on with a half-built project.
        ASSERT_NE(registerBoring("data1.xml"), nullptr);
        ASSERT_TRUE(registerFolder(36867));
        ASSERT_EQ(all(DATASHEET_FOLDER).size(), 2u);
        int n = 0;
        // The first folder is named twice, so the boring's folder gets sheet1.pdf and sheet2.pdf
        // and the site folder sheet3.pdf. Filling the folders from front to back also keeps the
        // newest sheet last in all().
        for (IPelna* folder : {all(DATASHEET_FOLDER)[0], all(DATASHEET_FOLDER)[0], all(DATASHEET_FOLDER)[1]})
            ASSERT_NE(registerSheet(folder, "sheet" + std::to_string(++n) + ".pdf"), nullptr);
        const std::vector<IPelna*> sheets = all(DATASHEET_FILE);
        ASSERT_EQ(sheets.size(), 3u);
        // The depths differ from sheet to sheet, 1.0-2.0, 2.0-3.0 and 3.0-4.0, so a record that
        // ends up with the wrong sheet shows in soilState().
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            recordOf(sheets[i]).setData("試料番号", "T-1");
            recordOf(sheets[i]).setData("試験上端深度", std::to_string(i + 1) + ".0");
            recordOf(sheets[i]).setData("試験下端深度", std::to_string(i + 2) + ".0");
        }
        recordOf(all(DATASHEET_FOLDER)[1]).setData("地点名", "現場1");
        const fs::path list = root / "source" / "STLIST.XML";
        writeFile(list, "<?xml version=\"1.0\"?><a/>");
        ASSERT_TRUE(run(24682, [&](veltro::CommandParameter& bag) {
            bag.setParameter("Path", new std::string(list.string()), nullptr);
            bag.setTarget(new unsigned(first(TEST_FOLDER)->getID()));
        }));
        ASSERT_NE(first(5014), nullptr);
        // Three different comments, so that a comment lost, doubled or out of order after a round
        // trip is noticed.
        recordOf(first(5014)).setData("コメント", std::list<std::string>{"一", "二", "三"});
        recordOf(first(5014)).setData("ソフトウェア名", "試験ソフト");
    }

    // Works like registerBoring(): the count before and after decides whether a sheet was added,
    // and null stands both for a failed command and for one that added nothing. The folder is
    // passed on by ID.
    IPelna* registerSheet(IPelna* folder, const std::string& name)
    {
        const fs::path file = root / "source" / name;
        writeFile(file, "%PDF-1.4\n%%EOF\n");
        const std::size_t before = all(DATASHEET_FILE).size();
        if (!run(24682, [&](veltro::CommandParameter& bag) {
                bag.setParameter("Path", new std::string(file.string()), nullptr);
                bag.setTarget(new unsigned(folder->getID()));
            }))
            return nullptr;
        return all(DATASHEET_FILE).size() > before ? all(DATASHEET_FILE).back() : nullptr;
    }

    // The writer does not look for the objects itself: the sequence operator supplies them, and
    // their order decides the order of the entries in the section.
    XcsXmlNode writeSection()
    {
        auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
        std::unique_ptr<IPelnaSequenceOperator> order(rules->createPelnaSequenceOperator(TEST_FOLDER));
        std::list<IPelna*> objects;
        order->getSequenceList(objects);
        std::unique_ptr<IAssistFileCreater> writer(rules->createAssistFileCreater(TEST_FOLDER));
        return writer->action(objects, TEST_FOLDER);
    }

    // The text is the section element alone. The XML declaration is put before it here, so a
    // caller must not bring one of its own.
    bool readSection(const std::string& text, bool overwrite)
    {
        const fs::path file = root / "section.xml";
        writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
        return readSectionFile(file, overwrite);
    }

    bool readSectionFile(const fs::path& file, bool overwrite)
    {
        // The document is owned by `holder`, which has to live until the reader is done with the
        // section node. False stands both for a file that does not load and for a section the
        // reader turns down.
        std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
        if (!holder->load(file.string(), false))
            return false;
        XcsXmlNode section = holder->getDocument().getDocumentElement();
        auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
        std::unique_ptr<IAssistFileReader> reader(rules->createAssistFileReader(TEST_FOLDER));
        return reader->action(section, overwrite);
    }

    // The soil test delivered; the path of the image's GRNDTST.XML.
    fs::path writeSoilImage()
    {
        // The image takes in the boring folder as well as the soil test, because the soil-test
        // folder is delivered below BORING. EXPECT is used for the result, since ASSERT cannot
        // stand in a function that returns a value.
        IMAGE_INFO image = imageInfo({});
        image.specIDs = {1001, BORING_FOLDER, TEST_FOLDER};
        ImageResultList written;
        pelna::ScriptedMessageBox boxes;
        EXPECT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
        return root / "out" / "DISK01" / "BORING" / "TEST" / "GRNDTST.XML";
    }

    // GRNDTST.XML read into a new project that holds the boring and a software name of its own.
    bool readSoilImage(const fs::path& xml, bool overwrite)
    {
        // The project is new, so sheets, list and comments found afterwards come from the image.
        // The boring is registered beforehand and brings its folder with it, which the read has to
        // meet and not double. The name "mine" shows whether an item that has a value was
        // overwritten.
        removeProject();
        buildProject();
        if (!registerBoring("data1.xml"))
            return false;
        recordOf(first(5014)).setData("ソフトウェア名", "mine");
        auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
        std::unique_ptr<IImageReader> reader(rules->createImageReader(TEST_FOLDER));
        READIMAGE_INFO info;
        info.mode = 1;
        info.flag = overwrite;
        return reader->readImageXMLFile(xml.string(), &info);
    }

    // getValue() of an element gives its tag name. Only direct children are listed, so what is
    // nested deeper has to be counted with getElementsByTagName().
    std::vector<std::string> names(XcsXmlNode parent)
    {
        std::vector<std::string> found;
        for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            found.push_back(child.getValue());
        return found;
    }
};

TEST_F(SoilTestSection, FoldersStandBeforeTheCommentsWithTheirSheetsAndTheListInItsContainer)
{
    ASSERT_NO_FATAL_FAILURE(buildSoilTest());
    XcsXmlNode section = writeSection();
    EXPECT_EQ(section.getValue(), "GRNDTEST");
    // The order is part of the expectation: the list's container stands before the two folder
    // groups, the three comments follow them, and "unreg" closes the section.
    EXPECT_EQ(names(section), (std::vector<std::string>{"ソフトウェア情報", "test_stlist", "試験情報", "試験情報",
                                                        "コメント", "コメント", "コメント", "unreg"}));
    XcsXmlNodeList folders = section.getElementsByTagName("試験情報");
    ASSERT_EQ(folders.getLength(), 2u);
    EXPECT_EQ(folders.item(0).getElementsByTagName("各種試験情報").getLength(), 2u);
    EXPECT_EQ(folders.item(1).getElementsByTagName("各種試験情報").getLength(), 1u);
    XcsXmlNodeList paths = folders.item(0).getElementsByTagName("filepath");
    ASSERT_EQ(paths.getLength(), 2u);
    // The project file's section refers to a sheet by its full path in the source folder; the text
    // is the first child of the element. The delivered file has no such item.
    EXPECT_EQ(paths.item(0).getFirstChild().getValue(), (root / "source" / "sheet1.pdf").string());
    EXPECT_EQ(section.getElementsByTagName("test_stlist_filepath").getLength(), 1u);
    EXPECT_FALSE(recordOf(first(5014)).getData("バージョン情報").empty());
}

// The soil-test folder's image entries for a medium of `mediaSize` bytes with `rest` left on it.
Entries soilEntries(std::int64_t mediaSize, std::int64_t& rest, brisco::IMAGE_INFO info)
{
    // `rest` goes in as the space left on the current medium and comes back as the space left at
    // the end. An entry is the type of the object with its image type, and {0, 0} marks the start
    // of a new medium.
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(TEST_FOLDER));
    ImageList list;
    EXPECT_TRUE(creater->setImageData(list, mediaSize, rest, &info));
    return reporttest::entries(list);
}

// The boring's data-sheet folder exists here but holds no sheet, so it is not listed, and neither
// is the management file. The space left stays at 1000, since a folder entry uses none of it.
TEST_F(SoilTestSection, WithoutDataSheetsOnlyTheSoilTestFolderIsListed)
{
    ASSERT_NE(registerBoring("data1.xml"), nullptr);
    std::int64_t rest = 1000;
    EXPECT_EQ(soilEntries(100000, rest, imageInfo({1, 2})), (Entries{{TEST_FOLDER, 2}}));
    EXPECT_EQ(rest, 1000);
}

TEST_F(SoilTestSection, FoldersSheetsAndListAreListedInTreeOrderAndASheetThatDoesNotFitOpensAMedium)
{
    ASSERT_NO_FATAL_FAILURE(buildSoilTest());
    // The sizes are read from the files and not written down as numbers, so the limits below stay
    // right when the content of the test files changes.
    const auto sheetSize = static_cast<std::int64_t>(fs::file_size(root / "source" / "sheet1.pdf"));
    const auto listSize = static_cast<std::int64_t>(fs::file_size(root / "source" / "STLIST.XML"));
    std::int64_t rest = 100000;
    const Entries plain = soilEntries(100000, rest, imageInfo({}));
    // The boring's folder, related to its BED file, is listed once, at its place; the site folder's
    // ORG folder has nothing to deliver.
    EXPECT_EQ(plain, (Entries{{TEST_FOLDER, 2}, {5014, 2}, {STLIST_FILE, 2}, {DATASHEET_FOLDER, 2}, {DATASHEET_FILE, 2},
                              {DATASHEET_FILE, 2}, {ORG_FOLDER, 2}, {DATASHEET_FOLDER, 2}, {DATASHEET_FILE, 2}}));
    // Only the list and the three sheets take space; the folders and the entry 5014 are not
    // counted. With a list of 25 bytes and sheets of 15, the rest is 100000 - 25 - 45 = 99930.
    EXPECT_EQ(rest, 100000 - listSize - 3 * sheetSize);
    // The second sheet one byte too many: a new medium with the soil-test folder and the sheet's folder.
    rest = listSize + 2 * sheetSize - 1;
    // With a list of 25 bytes and sheets of 15, the medium starts with 54 bytes left. The list
    // leaves 29 and the first sheet 14, one byte too few for the second. A medium of 100000 is
    // opened, the parent folders are listed again on it, and the remaining two sheets go there,
    // which leaves 99970.
    const Entries broken = soilEntries(100000, rest, imageInfo({}));
    EXPECT_EQ(broken, (Entries{{TEST_FOLDER, 2}, {5014, 2}, {STLIST_FILE, 2}, {DATASHEET_FOLDER, 2}, {DATASHEET_FILE, 2},
                               {0, 0}, {TEST_FOLDER, 2}, {DATASHEET_FOLDER, 2}, {DATASHEET_FILE, 2}, {ORG_FOLDER, 2},
                               {DATASHEET_FOLDER, 2}, {DATASHEET_FILE, 2}}));
    EXPECT_EQ(rest, 100000 - 2 * sheetSize);
}

// The first file of that name below the folder, in any case; empty when there is none.
fs::path findBelowFolder(const fs::path& folder, const std::string& name)
{
    // The error_code forms of the iterator are used so that a missing folder ends the loop at once
    // and gives an empty path, where the other forms would throw.
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error))
        if (it->path().filename() == name)
            return it->path();
    return {};
}

TEST_F(SoilTestSection, TheImageHoldsGrndtstXmlWithoutProjectDataAndTheFoldersWithTheirSheets)
{
    ASSERT_NO_FATAL_FAILURE(buildSoilTest());
    IMAGE_INFO image = imageInfo({});
    image.specIDs = {1001, BORING_FOLDER, TEST_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    const fs::path medium = root / "out" / "DISK01";
    const fs::path test = medium / "BORING" / "TEST";
    // Collected only for the failure message of the assert below, to show what the medium does
    // hold when GRNDTST.XML is missing. The error_code keeps an absent medium from throwing before
    // that assert is reached.
    std::string onMedium;
    std::error_code error;
    for (fs::recursive_directory_iterator it(medium, error), end; it != end; it.increment(error))
        onMedium += " " + fs::relative(it->path(), medium).string();
    ASSERT_TRUE(fs::exists(test / "GRNDTST.XML")) << onMedium;
    std::unique_ptr<XcsXmlDOMDocument> file(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(file->load((test / "GRNDTST.XML").string(), false));
    XcsXmlNode rootElement = file->getDocument().getDocumentElement();
    EXPECT_EQ(rootElement.getValue(), "GRNDTEST");
    // Compared with the section in the project file, the container of the list and "unreg" are
    // gone, while folders and comments keep their order.
    EXPECT_EQ(names(rootElement), (std::vector<std::string>{"ソフトウェア情報", "試験情報", "試験情報", "コメント",
                                                            "コメント", "コメント"}));
    // These items serve the project file alone, among them the paths on the user's own disk, and
    // must not reach the delivery.
    for (const char* gone : {"unreg", "filepath", "test_stlist", "test_stlist_filepath"})
        EXPECT_EQ(rootElement.getElementsByTagName(gone).getLength(), 0u) << gone;
    EXPECT_EQ(rootElement.getElementsByTagName("各種試験情報").getLength(), 3u);
    EXPECT_TRUE(fs::exists(test / "BRG0001"));
    EXPECT_TRUE(fs::exists(test / "BRG0001" / "ORG"));
    EXPECT_FALSE(findBelowFolder(test, "STLIST.XML").empty());
    std::size_t sheets = 0;
    // The sheets were registered as .pdf and are delivered with the extension in capitals, so the
    // comparison asks for ".PDF". One boring folder with two sheets and one site folder with one
    // make three.
    for (const auto& entry : fs::recursive_directory_iterator(test))
        sheets += entry.path().extension() == ".PDF" ? 1 : 0;
    EXPECT_EQ(sheets, 3u);
}

TEST_F(SoilTestSection, TheImageReadsBackIntoTheSameFoldersSheetsListAndComments)
{
    ASSERT_NO_FATAL_FAILURE(buildSoilTest());
    // The sheet names are left out, because the delivery renames the files and the names read back
    // are the new ones.
    const std::vector<std::string> before = soilState([this](unsigned type) { return all(type); }, false);
    const fs::path xml = writeSoilImage();
    for (bool overwrite : {true, false}) {
        SCOPED_TRACE(overwrite);
        ASSERT_TRUE(readSoilImage(xml, overwrite));
        // Folders, sheets, list and comments come back the same with and without overwriting. The
        // flag shows only in an item that already had a value, the software name tested next.
        EXPECT_EQ(soilState([this](unsigned type) { return all(type); }, false), before);
        EXPECT_EQ(recordOf(first(5014)).getData("ソフトウェア名"), overwrite ? "試験ソフト" : "mine");
        for (IPelna* sheet : all(DATASHEET_FILE))
            EXPECT_EQ(fs::path(dynamic_cast<PelnaRealFile&>(sheet->getRole(ROLE_REALFILE)).getPath()).parent_path().parent_path(),
                      xml.parent_path());
    }
}

// A data sheet or its folder linked out of the medium: the read registers nothing behind the
// link and names it.
TEST_F(SoilTestSection, ALinkedSheetOrSheetFolderIsNamedAndNothingBehindItIsRead)
{
    ASSERT_NO_FATAL_FAILURE(buildSoilTest());
    const fs::path xml = writeSoilImage();
    // The iteration order of a directory is not fixed, so the smallest path is taken to get the
    // same sheet on each run. Files lying directly beside GRNDTST.XML are passed over, as the
    // second case needs a sheet with a folder of its own.
    fs::path sheet;
    for (const auto& entry : fs::recursive_directory_iterator(xml.parent_path()))
        if (entry.path().extension() == ".PDF" && entry.path().parent_path() != xml.parent_path() &&
            (sheet.empty() || entry.path() < sheet))
            sheet = entry.path();
    ASSERT_FALSE(sheet.empty());
    const fs::path outside = root / "outside";
    fs::create_directories(outside);
    // This copy serves two purposes: the links lead into it, and each case restores the medium
    // from it.
    fs::copy(xml.parent_path(), outside / "TEST", fs::copy_options::recursive);
    const fs::path inside = fs::relative(sheet, xml.parent_path());
    struct Case {
        const char* what;
        fs::path link;
        fs::path target;
    };
    // Both targets hold real content at the matching place. Reading through the link would
    // therefore succeed, and nothing but the refusal to follow it keeps the files out.
    const Case cases[] = {
        {"linked sheet", sheet, outside / "TEST" / inside},
        {"linked sheet folder", sheet.parent_path(), outside / "TEST" / inside.parent_path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the link of the previous case before the medium is copied back. remove_all()
        // deletes a link itself and not what it points to, so the copy outside stays whole.
        fs::remove_all(xml.parent_path());
        fs::copy(outside / "TEST", xml.parent_path(), fs::copy_options::recursive);
        pelnatest::linkInPlace(c.target, c.link);
        // The application object and the recording window have to exist before the read, since the
        // window collects the messages that are examined afterwards.
        CWinApp app;
        designtest::RecordingMainWindow window;
        readSoilImage(xml, true);
        for (IPelna* file : all(DATASHEET_FILE)) {
            const std::string path = dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
            // rfind() with position 0 answers 0 only if the path begins with the link. For a
            // linked folder this covers each sheet below it, not just the one picked above.
            EXPECT_NE(path.rfind(c.link.string(), 0), 0u) << path;
        }
        const std::vector<std::string> links = window.links();
        // Compared as sets, so it does not matter whether a link is named once or once per sheet
        // that lies behind it.
        EXPECT_EQ(std::set<std::string>(links.begin(), links.end()),
                  std::set<std::string>{"「" + c.link.string() + "」はリンクのため読み込みません。"});
    }
}

// GTST0120.DTD, which the delivered files follow, has the base group "基礎情報" and puts "地点名"
// before "フォルダ名": the read finds each folder by its name all the same.
TEST_F(SoilTestSection, AnImageOfThePublishedLayoutReadsBackIntoTheSameFoldersAndSheets)
{
    ASSERT_NO_FATAL_FAILURE(buildSoilTest());
    const std::vector<std::string> before = soilState([this](unsigned type) { return all(type); }, false);
    const fs::path xml = writeSoilImage();
    // The delivered file is in code page 932, while the names in this test are UTF-8. It is
    // converted for editing and converted back before it is written.
    std::string text = cp932::toUtf8(readFile(xml)).value_or("");
    // The search text ends with the bracket but does not begin with one, so it fits the opening
    // and the closing tag alike: "<ソフトウェア情報>" and "</ソフトウェア情報>" both become "基礎情報". The search
    // goes on behind the inserted text.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"ソフトウェア情報>", "基礎情報>"}}) {
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    // each folder's "地点名" moved before its "フォルダ名"
    const pelnatest::Pattern place("(<フォルダ名>[^<]*</フォルダ名>)([\\s\\S]*?)(<地点名>[^<]*</地点名>)");
    // The first and third groups change places and what lies between them stays. The middle part
    // is lazy and also spans line breaks, so a folder name is paired with the nearest place name
    // after it: name BRG0001 … place BH-1 becomes place BH-1 … name BRG0001.
    text = place.replace(text, "$3$2$1");
    // Makes sure that both edits took hold. Otherwise the test would read the unchanged layout and
    // pass without having tried the other one.
    ASSERT_NE(text.find("<基礎情報>"), std::string::npos);
    ASSERT_LT(text.find("<地点名>"), text.find("<フォルダ名>"));
    writeFile(xml, cp932::fromUtf8(text).value_or(""));
    ASSERT_TRUE(readSoilImage(xml, true));
    EXPECT_EQ(soilState([this](unsigned type) { return all(type); }, false), before);
    EXPECT_EQ(recordOf(first(5014)).getData("ソフトウェア名"), "試験ソフト");
}

TEST_F(SoilTestSection, TestEntriesWithoutASheetNameAndGroupsLeftEmptyAreDropped)
{
    ASSERT_NO_FATAL_FAILURE(buildSoilTest());
    const fs::path file = root / "grndtst.xml";
    // Group A has one entry with an empty file name, so the entry goes and the group with it. B
    // loses the entry that has no file name at all and keeps the one for B1.PDF. C loses its only
    // entry, and its "unreg" goes along with the group.
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><GRNDTEST><ソフトウェア情報><各種試験情報/></ソフトウェア情報>"
                    "<試験情報><フォルダ名>A</フォルダ名><各種試験情報><電子データシートファイル名/></各種試験情報></試験情報>"
                    "<試験情報><フォルダ名>B</フォルダ名><各種試験情報><電子データシートファイル名>B1.PDF</電子データシートファイル名>"
                    "</各種試験情報><各種試験情報><x>1</x></各種試験情報></試験情報>"
                    "<試験情報><フォルダ名>C</フォルダ名><各種試験情報><電子データシートファイル名></電子データシートファイル名>"
                    "</各種試験情報><unreg><r>1</r></unreg></試験情報><コメント>c</コメント></GRNDTEST>");
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->load(file.string(), false));
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(TEST_FOLDER));
    // Works on the document in place: what the test looks at afterwards is the same document
    // object it loaded, without the dropped parts.
    ASSERT_TRUE(creater->createXMLData(document.get()));
    XcsXmlNode rootElement = document->getDocument().getDocumentElement();
    // The group of software data is not looked into.
    EXPECT_EQ(names(rootElement), (std::vector<std::string>{"ソフトウェア情報", "試験情報", "コメント"}));
    XcsXmlNodeList groups = rootElement.getElementsByTagName("試験情報");
    ASSERT_EQ(groups.getLength(), 1u);
    EXPECT_EQ(groups.item(0).getElementsByTagName("各種試験情報").getLength(), 1u);
    EXPECT_EQ(rootElement.getElementsByTagName("unreg").getLength(), 0u);
}

// Unlike the image, the project file has to bring the sheets back under their own names, so
// soilState() is compared with the names included.
TEST_F(SoilTestSection, TheProjectFileBringsBackBoringsFoldersSheetsListAndComments)
{
    ASSERT_NO_FATAL_FAILURE(buildSoilTest());
    const std::vector<std::string> before = soilState([this](unsigned type) { return all(type); });
    const std::string project = (root / "project.qds").string();
    ASSERT_TRUE(AssistFileOperator(pelnatest::PRODUCT).createAssistFile(project));
    removeProject();
    AssistFileOperator reader(pelnatest::PRODUCT);
    // The file is opened for reading before the new project is built, and its content is read only
    // afterwards, when there is a project to take the objects.
    ASSERT_TRUE(reader.initRead(project));
    buildProject();
    ASSERT_TRUE(reader.readAssistFile());
    EXPECT_EQ(soilState([this](unsigned type) { return all(type); }), before);
    // The boring must come back once. A second BED file would mean that it had been registered
    // twice, for instance along with its data-sheet folder.
    EXPECT_EQ(all(BED_FILE).size(), 1u);
}

TEST_F(SoilTestSection, WithoutOverwriteAnItemThatHasAValueKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(buildSoilTest());
    std::unique_ptr<XcsXmlDOMDocument> written(XmlDocumentFactory::createDocument());
    // The section belongs to the document of the writer, so it is copied into a document of its
    // own in order to be saved and read in both passes.
    written->holdCopyOf(writeSection());
    ASSERT_TRUE(written->save((root / "written.xml").string(), true));
    for (bool overwrite : {false, true}) {
        SCOPED_TRACE(overwrite);
        removeProject();
        buildProject();
        ASSERT_NE(registerBoring("data1.xml"), nullptr);
        recordOf(first(5014)).setData("ソフトウェア名", "mine");
        ASSERT_TRUE(readSectionFile(root / "written.xml", overwrite));
        // Registering the boring has already made BRG0001, and the section names BRG0001 and
        // SIT0001. Two folders, and not three, show that the existing one was found by its name
        // and filled.
        EXPECT_EQ(all(DATASHEET_FOLDER).size(), 2u);
        EXPECT_EQ(all(DATASHEET_FILE).size(), 3u);
        // Without overwriting the name has to remain "mine"; with it the name must be another one.
        // The comparison with the negated flag covers both passes.
        EXPECT_EQ(recordOf(first(5014)).getData("ソフトウェア名") == "mine", !overwrite);
    }
}

// The record follows GTST0120.DTD, whose base group is "基礎情報"; the earlier records' group is
// "ソフトウェア情報". Either is the management record's, and the folders after it are read too.
TEST_F(SoilTestSection, TheBaseGroupOfEitherLayoutIsReadAndTheFoldersAfterIt)
{
    for (const char* group : {"ソフトウェア情報", "基礎情報"}) {
        SCOPED_TRACE(group);
        removeProject();
        buildProject();
        ASSERT_NE(registerBoring("data1.xml"), nullptr);
        ASSERT_EQ(all(DATASHEET_FOLDER).size(), 1u);
        // The folder entry names the folder that the boring has just made and gives it another
        // place name. The registration set BH-1, so BH-9 shows that the reader got past the base
        // group to the folder behind it.
        const std::string section = std::string("<GRNDTEST><") + group + "><ソフトウェア名>他社ソフト</ソフトウェア名></" +
                                    group + "><試験情報><k>1</k><フォルダ名>BRG0001</フォルダ名><地点名>BH-9</地点名>"
                                    "</試験情報></GRNDTEST>";
        EXPECT_TRUE(readSection(section, true));
        EXPECT_EQ(recordOf(first(5014)).getData("ソフトウェア名"), "他社ソフト");
        EXPECT_EQ(recordOf(all(DATASHEET_FOLDER).front()).getData("地点名"), "BH-9");
    }
}

TEST_F(SoilTestSection, BrokenSectionsAnswerFalseAndKeepWhatWasRead)
{
    struct Case {
        const char* what;
        std::string section;
        bool read;
        std::size_t sheets;
    };
    // Written once, ahead of the loop, since the cases use the same file. It has to exist so that
    // a sheet is missing only where the case leaves out its path.
    const std::string sheet = (root / "source" / "s.pdf").string();
    writeFile(sheet, "%PDF-1.4\n%%EOF\n");
    // Only the empty section counts as read. In the fifth case the first entry registers its sheet
    // and the second has no path, so the answer is false with one sheet left in place: a failure
    // does not take back what was registered before it. The path there stands in an element called
    // "p", so the reader does not depend on the name "filepath".
    const std::vector<Case> cases = {
        {"an empty section", "<GRNDTEST/>", true, 0},
        {"a folder entry naming no folder", "<GRNDTEST><試験情報><k>1</k><フォルダ名>BRG0009</フォルダ名></試験情報></GRNDTEST>",
         false, 0},
        {"a folder entry without a name", "<GRNDTEST><試験情報><k>1</k></試験情報></GRNDTEST>", false, 0},
        {"a test entry without its path",
         "<GRNDTEST><試験情報><k>1</k><フォルダ名>BRG0001</フォルダ名><各種試験情報><p/></各種試験情報></試験情報></GRNDTEST>",
         false, 0},
        {"a second test entry without its path keeps the first",
         "<GRNDTEST><試験情報><k>1</k><フォルダ名>BRG0001</フォルダ名><各種試験情報><p>" + sheet +
             "</p></各種試験情報><各種試験情報><p/></各種試験情報></試験情報></GRNDTEST>",
         false, 1},
        {"a list container without a path", "<GRNDTEST><test_stlist><一覧表情報><x>1</x></一覧表情報></test_stlist></GRNDTEST>",
         false, 0},
        {"an exchange file of an unknown folder",
         "<GRNDTEST><unreg><r><n>BRG0009</n><p>" + sheet + "</p></r></unreg></GRNDTEST>", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new project for each case keeps the count of sheets to what that case registered. The
        // boring is needed for the folder BRG0001, which some of the sections name; BRG0009 does
        // not exist in the project.
        removeProject();
        buildProject();
        ASSERT_NE(registerBoring("data1.xml"), nullptr);
        EXPECT_EQ(readSection(c.section, true), c.read);
        EXPECT_EQ(all(DATASHEET_FILE).size(), c.sheets);
    }
}

}  // namespace
