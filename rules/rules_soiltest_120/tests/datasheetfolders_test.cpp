// The data-sheet folders of the soil-test module 1.20: each folder gets its name within its kind
// and its sample-photo folder "TESTPIC"; a boring's folder with exchange data goes before those
// without; the folder commands and their controllers are single undo steps that undo and redo
// restore exactly; the context menu offers each object only what applies to it; the module's
// load registers and its unload takes away its commands, controllers, menu and masters.

#include "rules/rules_soiltest_120/tests/soiltest120fixture.h"

#include "core/masters/commonmastermanager.h"
#include "rules/rules_soiltest_120/brgfoldercounter.h"
#include "rules/rules_soiltest_120/foldercontrollers.h"
#include "rules/rules_soiltest_120/menucomponent.h"
#include "rules/rules_soiltest_120/namingrule.h"
#include "rules/rules_soiltest_120/rule.h"
#include "rules/rules_soiltest_120/sequenceoperator.h"

namespace {

using namespace soiltest120;

// Reads the front of the undo list, which the cases below take as the latest step; an empty stack
// gives an empty string instead of reading the front of an empty list.
std::string lastUndoName(veltro::CommandManager* stack)
{
    std::list<std::string> names;
    stack->getUndoList(names);
    return names.empty() ? "" : names.front();
}


TEST_F(SoilTest120Project, EachFolderGetsItsSamplePhotoFolderAndUndoRedoRestoreIt)
{
    const auto before = treeState();
    ASSERT_TRUE(registerFolder(36867));
    ASSERT_EQ(folderNames(), std::vector<std::string>{"SIT0001"});
    IPelna* site = all(DATASHEET_FOLDER).front();
    ASSERT_NE(photoFolderOf(site), nullptr);
    EXPECT_EQ(photoFolderOf(site)->getType().pelnaID, PHOTO_FOLDER);
    EXPECT_EQ(photoFolderOf(site)->getName(), "TESTPIC");
    EXPECT_EQ(special(site, 1078), "3");
    EXPECT_EQ(special(site, 1079), "SIT0001");
    // The command alone makes the folder without any exchange file, so it bears no relation;
    // compare the boring's case below, where the file and its folder are related.
    EXPECT_FALSE(site->hasRole(ROLE_RELATE));
    // This state has to be taken before the undo, because the redo is measured against it.
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    // The folder and its photo folder come back under their first ids.
    EXPECT_SAME_TREE(after, treeState());
}

TEST_F(SoilTest120Project, FoldersAreOrderedByKindAndANewOneFollowsTheLastOfItsKind)
{
    // The site folder is registered first on purpose: it is listed last all the same, which shows
    // that the kind and not the time of registration sets the order.
    ASSERT_TRUE(registerFolder(36867));
    ASSERT_TRUE(registerFolder(36865));
    ASSERT_TRUE(registerFolder(36865));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001A", "BRG0002A", "SIT0001"}));
    // A boring folder without exchange data goes after the boring folders, before the others.
    ASSERT_TRUE(run(36869, [](veltro::CommandParameter&) {}));
    // Each kind counts for itself, so the new folder is BRG0001 although BRG0001A and BRG0002A
    // already stand; the closing letter keeps the two series apart.
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "BRG0001A", "BRG0002A", "SIT0001"}));
    // The id is kept because the name is about to pass to another folder: after the next command
    // this folder is BRG0002, and only its id shows that it is the same one.
    const unsigned plain = all(DATASHEET_FOLDER).front()->getID();
    // A boring with exchange data gets its folder before the boring folders without, which
    // take the names of their new places.
    const auto before = treeState();
    // The same command as above; the flag set to 1 marks a boring with exchange data, which moves
    // the insertion point before the plain boring folder.
    ASSERT_TRUE(run(36869, [](veltro::CommandParameter& bag) {
        bag.setParameter("BRG_TEST_BEDFLAG", new unsigned(1), nullptr);
    }));
    const auto folders = all(DATASHEET_FOLDER);
    // Two boring folders, two of existing holes and one site. The new one stands at index 0, so
    // the plain one moves to index 1 and from BRG0001 to BRG0002, while the A series after it
    // keeps its numbers.
    ASSERT_EQ(folders.size(), 5u);
    EXPECT_EQ(folders[1]->getID(), plain);
    EXPECT_EQ(folders[1]->getName(), "BRG0002");
    EXPECT_EQ(folders[2]->getName(), "BRG0001A");
    // Item 1079 repeats the folder's name in its record, so a renumbering has to write both;
    // checking all five also covers the folders that kept their names.
    for (IPelna* folder : folders)
        EXPECT_EQ(special(folder, 1079), folder->getName());
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());

    // Asked directly, the rule gives two different answers: updateFolderName the last name in use
    // of a kind, here BRG0002A of two, and getFolderName the next free one, here SIT0002 after the
    // single SIT0001.
    rules_soiltest_120::NamingRule naming(rules_soiltest_120::Rule::getInstance());
    EXPECT_EQ(naming.updateFolderName(rules_soiltest_120::RuleSchemaDefsType::EXISTING_HOLE), "BRG0002A");
    EXPECT_EQ(naming.getFolderName(rules_soiltest_120::RuleSchemaDefsType::SITE, nullptr), "SIT0002");
    rules_soiltest_120::BRGFolderCounter counter(&naming);
    // The counter serves as the walk's filter and lets no node through, so the one getNext below
    // runs over the whole tree and returns null. The counts are complete only after that call.
    NodeIterator walk(first(TEST_FOLDER)->getTreeMainRef(), true, &counter);
    EXPECT_EQ(walk.getNext(), nullptr);
    EXPECT_EQ(counter.m_boring, 2);
    EXPECT_EQ(counter.m_existingHole, 2);
    EXPECT_EQ(counter.m_site, 1);
}

TEST_F(SoilTest120Project, ANewFolderOfAKindIsNumberedAfterTheLastOfThatKind)
{
    // The name parameter replaces the generated name and leaves a gap: a single site folder, yet
    // with number 7. A rule that counted folders would go on with SIT0002; one that reads the last
    // name goes on with SIT0008.
    ASSERT_TRUE(run(36867, [](veltro::CommandParameter& bag) { bag.setParameter("name", new std::string("SIT0007"), nullptr); }));
    rules_soiltest_120::NamingRule naming(rules_soiltest_120::Rule::getInstance());
    using Kind = rules_soiltest_120::RuleSchemaDefsType;
    EXPECT_EQ(naming.getFolderName(Kind::SITE, nullptr), "SIT0008");
    EXPECT_EQ(naming.updateFolderName(Kind::SITE), "SIT0007");
    EXPECT_EQ(naming.getFolderName(Kind::EXISTING_HOLE, nullptr), "BRG0001A");
    // With no folder of the kind the last number is 0, so this gives BRG0000A, a name no folder
    // bears, while the next name is BRG0001A.
    EXPECT_EQ(naming.updateFolderName(Kind::EXISTING_HOLE), "BRG0000A");
    EXPECT_EQ(naming.getFolderName(Kind::BORING, nullptr), "BRG0001");
    // Kind 0 gets an empty name, not a number without a prefix.
    EXPECT_EQ(naming.getFolderName(static_cast<Kind::BORINGFOLDERTYPE>(0), nullptr), "");
}

TEST_F(SoilTest120Project, RemovingAFolderRenumbersTheFollowingOnesAndUndoBringsItBackWithItsPhotoFolder)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(registerFolder(36865));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001A", "BRG0002A", "BRG0003A"}));
    const auto before = treeState();
    // Taken before the removal, since the front folder is a different one afterwards.
    const unsigned firstId = all(DATASHEET_FOLDER).front()->getID();
    ASSERT_TRUE(run(36866, [&](veltro::CommandParameter& bag) { bag.setTarget(new unsigned(firstId)); }));
    // The former BRG0002A and BRG0003A each move up one place and take the names 0001A and 0002A;
    // the gap is closed, not left.
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001A", "BRG0002A"}));
    // The front folder is now the one that was BRG0002A; its record has to show the new name too.
    EXPECT_EQ(special(all(DATASHEET_FOLDER).front(), 1079), "BRG0001A");
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

// A BED file registered into DATA gets its folder, which takes over the boring's name, its
// position in degrees, minutes and seconds, the datum and the altitude; one undo step.
TEST_F(SoilTest120Project, ARegisteredBoringsFolderTakesItsNamePositionDatumAndAltitude)
{
    // Taken before the file is registered, so that the single undo below has to remove both the
    // file and the folder made for it.
    const auto before = treeState();
    IPelna* bed = registerBoring("data1.xml");
    ASSERT_NE(bed, nullptr);
    ASSERT_EQ(folderNames(), std::vector<std::string>{"BRG0001"});
    IPelna* folder = all(DATASHEET_FOLDER).front();
    EXPECT_TRUE(dynamic_cast<PelnaRelate&>(bed->getRole(ROLE_RELATE)).isRelate(folder));
    // The ids do not run in order: longitude is 1011, 1052, 1053 and latitude 1010, 1050, 1051, in
    // degrees, minutes and seconds. Values are compared as text, so "0.0" and "12.50" must keep
    // their decimals.
    const std::pair<unsigned, const char*> items[] = {{1009, "BH-1"}, {1011, "139"}, {1052, "30"}, {1053, "0.0"},
                                                      {1010, "35"},   {1050, "30"},  {1051, "0.0"}, {1055, "1"},
                                                      {1012, "12.50"}};
    for (const auto& [id, value] : items)
        EXPECT_EQ(special(folder, id), value) << id;
    EXPECT_EQ(special(folder, 1079), "BRG0001");
    // Item 1080 names the boring's file by its image name, which need not be the name it was
    // registered from.
    EXPECT_EQ(special(folder, 1080), bed->getImageName());
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

TEST_F(SoilTest120Project, RemovingABoringRemovesItsFolderAndRenumbersTheFollowingOnes)
{
    removeSecondOfThreeBorings();
}

// The items the module's menu keeps for an object.
std::vector<UINT> prunedFor(IPelna* object)
{
    // The menu is a resource of the rules library, so it is loaded with that library's handle and
    // not the test program's.
    HINSTANCE module = CoreMain::getSpecLibraryHandle(pelnatest::PRODUCT, TEST_FOLDER);
    HMENU menu = LoadMenu(module, 28672);
    // A failed load gives an id that no expected list holds; an empty list could pass for a menu
    // with every item removed.
    if (!menu)
        return {0xffff};
    HMENU popup = GetSubMenu(menu, 0);
    // The framework's virtual-file item sits in the merged menu beside the module's.
    AppendMenu(popup, MF_STRING, 24707, "ファイル登録");
    rules_soiltest_120::MenuComponent component;
    // The component removes items from the popup in place, so what is left is read from the same
    // handle.
    component.adjustTreeMenu(object, popup);
    std::vector<UINT> items;
    for (int i = 0; i < GetMenuItemCount(popup); ++i)
        items.push_back(GetMenuItemID(popup, i));
    // Destroying the menu destroys its submenus as well: the popup needs no call of its own, but
    // its ids must have been read before this.
    DestroyMenu(menu);
    return items;
}

TEST_F(SoilTest120Project, TheTreeMenuOffersEachObjectOnlyTheItemsThatApplyToIt)
{
    IPelna* bed = registerBoring("data1.xml");
    ASSERT_NE(bed, nullptr);
    ASSERT_TRUE(run(36869, [](veltro::CommandParameter&) {}));
    ASSERT_TRUE(registerFolder(36865));
    ASSERT_TRUE(registerFolder(36867));
    // The list is ordered by kind: 0 is the folder the BED file brought, 1 the boring folder
    // without data, 2 the existing hole's, 3 the site's. The cases below rely on these positions.
    const auto folders = all(DATASHEET_FOLDER);
    ASSERT_EQ(folders.size(), 4u);
    // Makes a store folder under the existing hole's folder with the general folder command, so no
    // data sheet is needed for the menu case.
    ASSERT_TRUE(run(32872, [&](veltro::CommandParameter& bag) {
        bag.setTarget(new unsigned(folders[2]->getID()));
        bag.setParameter("name", new std::string("TS001001"), nullptr);
        bag.setParameter("PelnaID", new unsigned(STORE_FOLDER), nullptr);
        bag.setParameter("insertID", new unsigned(0), nullptr);
    }));
    ASSERT_EQ(all(STORE_FOLDER).size(), 1u);
    struct Case {
        const char* what;
        IPelna* object;
        std::vector<UINT> items;
    };
    // The expected ids stand in menu order, with the appended 24707 last. Each folder is offered
    // the removal of its own kind, except the one made for exchange data, which goes when its
    // boring is removed. The store folder is the one object that loses 24707.
    const std::vector<Case> cases = {
        {"the soil-test folder", first(TEST_FOLDER), {36865, 36867, 36869, 24707}},
        {"a boring's folder made for its exchange data", folders[0], {24707}},
        {"a boring's folder without exchange data", folders[1], {36870, 24707}},
        {"an existing hole's folder", folders[2], {36866, 24707}},
        {"a site folder", folders[3], {36868, 24707}},
        {"a store folder", first(STORE_FOLDER), {36874, 36873}},
        {"a sample-photo folder", photoFolderOf(folders[3]), {24707}},
        {"a BED file", bed, {24707}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.object, nullptr);
        EXPECT_EQ(prunedFor(c.object), c.items);
    }
}

TEST_F(SoilTest120Project, ControllersRunTheirCommandsNamedByTheirMenuTextAndAskBeforeABoringFolder)
{
    rules_soiltest_120::SiteRegistController site(pelnatest::PRODUCT);
    // The return value tells whether the controller took the command: 36865 belongs to another
    // kind of folder, so it gives 0 and changes nothing.
    EXPECT_EQ(site.OnCommand(36865, nullptr), 0);
    EXPECT_TRUE(folderNames().empty());
    EXPECT_EQ(site.OnCommand(36867, nullptr), 1);
    EXPECT_EQ(folderNames(), std::vector<std::string>{"SIT0001"});
    EXPECT_EQ(lastUndoName(stack()), "電子データシートフォルダ（サイト）を登録");

    rules_soiltest_120::BoringRegistController boring(pelnatest::PRODUCT);
    const auto before = treeState();
    {
        pelna::ScriptedMessageBox answers({IDNO});
        // The answer No still gives 1: the command was handled, and refusing the question merely
        // leaves the tree as it was.
        EXPECT_EQ(boring.OnCommand(36869, nullptr), 1);
        ASSERT_EQ(answers.shown().size(), 1u);
        EXPECT_EQ(answers.shown()[0].text,
                  "ボーリング交換用データがあるボーリングの電子データシートフォルダはボーリング交換用データファイルを登録して作成してください。\n"
                  "ボーリング交換用データファイルがない場合は処理を続行してください。\n処理を続けますか？");
    }
    EXPECT_SAME_TREE(before, treeState());
    {
        pelna::ScriptedMessageBox answers({IDYES});
        EXPECT_EQ(boring.OnCommand(36869, nullptr), 1);
    }
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"BRG0001", "SIT0001"}));
    EXPECT_EQ(lastUndoName(stack()), "電子データシートフォルダを登録");
    // One undo is enough to get back to the state before the question, so the confirmed command
    // made a single step.
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
}

TEST_F(SoilTest120Project, LoadRegistersItsTreeAndUnloadTakesItAway)
{
    auto* masters = fetchManager<CommonMasterManager>(pelnatest::PRODUCT, CommonMasterManager::MANAGER_ID);
    auto* resources = fetchManager<veltro::ResourceManager>(pelnatest::PRODUCT, veltro::ResourceManager::MANAGER_ID);
    auto* utils = fetchManager<veltro::CommandUtils>(pelnatest::PRODUCT, veltro::CommandUtils::MANAGER_ID);
    rules_soiltest_120::Rule* rule = rules_soiltest_120::Rule::getInstance();
    // The rule is one shared instance that the fixture has already loaded, so the case unloads it
    // first and loads it again at the end, leaving it as it was found.
    ASSERT_TRUE(rule->unload());
    for (unsigned type : {102u, 103u, 104u})
        EXPECT_EQ(masters->getMaster({pelnatest::PRODUCT, type}), nullptr) << type;
    // Each probe creates a command object where the id is registered; the unique_ptr frees it at
    // once.
    for (unsigned id = 36865; id <= 36872; ++id)
        EXPECT_EQ(std::unique_ptr<veltro::ICommand>(utils->createCommand(id)), nullptr) << id;
    // False here means there was nothing left to erase: the unload had already taken the menu
    // away.
    EXPECT_FALSE(resources->eraseMenu(28672, 28672, rule->getModuleHandle()));
    ASSERT_TRUE(rule->load());
    for (unsigned id = 36865; id <= 36872; ++id)
        EXPECT_NE(std::unique_ptr<veltro::ICommand>(utils->createCommand(id)), nullptr) << id;
    for (unsigned type : {102u, 103u, 104u})
        EXPECT_NE(masters->getMaster({pelnatest::PRODUCT, type}), nullptr) << type;
}

}  // namespace

namespace {

using namespace soiltest120;

// A data sheet registered into a site folder without its store folder, and store folders made for it.
class SoilTest120StoreFolders : public SoilTest120Project {
protected:
    // Returns the sheet with no store folder beside it, or null when a step fails. Its commands
    // stay on the undo stack, so a case takes its starting state after this call.
    IPelna* registerSheet()
    {
        if (!registerFolder(36867))
            return nullptr;
        IPelna* site = all(DATASHEET_FOLDER).front();
        const fs::path file = root / "source" / "sheet.pdf";
        // A PDF header and end marker only; these cases need a file of the right type, not
        // readable pages.
        writeFile(file, "%PDF-1.4\n%%EOF\n");
        if (!run(24682, [&](veltro::CommandParameter& bag) {
                bag.setParameter("Path", new std::string(file.string()), nullptr);
                bag.setTarget(new unsigned(site->getID()));
            }))
            return nullptr;
        // The registration makes the sheet's store folder; these cases make their own.
        IPelna* made = first(STORE_FOLDER);
        // Skipped when the registration made no store folder; otherwise a failed removal gives
        // null, so that no case starts with a second store folder.
        if (made && !run(36872, [&](veltro::CommandParameter& bag) { bag.setTarget(new unsigned(made->getID())); }))
            return nullptr;
        return first(DATASHEET_FILE);
    }
};

bool relatedTo(IPelna* object, IPelna* other)
{
    // The role is asked for first, as an object without relations may lack it; the cast to a
    // reference would throw on a role of another type. The relation is read from the first
    // object's side.
    return object->hasRole(ROLE_RELATE) && dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).isRelate(other);
}

TEST_F(SoilTest120StoreFolders, AStoreFolderGoesBeforeTheSamplePhotosRelatedToItsFileAndUndoRedoRestoreIt)
{
    IPelna* sheet = registerSheet();
    ASSERT_NE(sheet, nullptr);
    IPelna* site = all(DATASHEET_FOLDER).front();
    const auto before = treeState();
    ASSERT_TRUE(run(36871, [&](veltro::CommandParameter& bag) {
        bag.setTarget(new unsigned(sheet->getID()));
        bag.setParameter("name", new std::string("TS000001"), nullptr);
    }));
    IPelna* store = first(STORE_FOLDER);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getName(), "TS000001");
    const auto names = childNames(site);
    // The sheet, the new store folder and TESTPIC: the folder is inserted before the last child,
    // not appended after it.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], "TS000001");
    EXPECT_EQ(names[2], "TESTPIC");
    EXPECT_TRUE(relatedTo(sheet, store));
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
    // The store folder is looked up anew, because the undo took the one held in the earlier
    // pointer out of the tree.
    EXPECT_TRUE(relatedTo(sheet, first(STORE_FOLDER)));
}

TEST_F(SoilTest120StoreFolders, RemovingAStoreFolderTakesItsPlaceHoldersAndUndoBringsAllBackRelated)
{
    IPelna* sheet = registerSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(run(36871, [&](veltro::CommandParameter& bag) {
        bag.setTarget(new unsigned(sheet->getID()));
        bag.setParameter("name", new std::string("TS000001"), nullptr);
    }));
    IPelna* store = first(STORE_FOLDER);
    ASSERT_NE(store, nullptr);
    // Gives the store folder a child, so that the removal has a subtree to take and the undo one
    // to bring back.
    ASSERT_TRUE(run(24707, [&](veltro::CommandParameter& bag) {
        bag.setTarget(new unsigned(store->getID()));
        bag.setParameter("PelnaID", new unsigned(SKETCH_HOLDER), nullptr);
    }));
    const auto before = treeState();
    const unsigned storeId = store->getID();
    ASSERT_TRUE(run(36872, [&](veltro::CommandParameter& bag) { bag.setTarget(new unsigned(storeId)); }));
    EXPECT_TRUE(all(STORE_FOLDER).empty());
    EXPECT_TRUE(all(SKETCH_HOLDER).empty());
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    ASSERT_NE(first(STORE_FOLDER), nullptr);
    // The relation belongs to the sheet, which was never removed, so the undo has to restore it
    // there as well as the folder itself.
    EXPECT_TRUE(relatedTo(sheet, first(STORE_FOLDER)));
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
}

}  // namespace

namespace {

using namespace soiltest120;

TEST_F(SoilTest120StoreFolders, TheDeliveryOrderListsTheFoldersRecordsOnceAndNoResultList)
{
    rules_soiltest_120::SequenceOperator order(rules_soiltest_120::Rule::getInstance());
    EXPECT_EQ(order.getSpecFolderID(), 5012u);
    IPelna* sheet = registerSheet();
    ASSERT_NE(sheet, nullptr);
    std::list<IPelna*> listed;
    const unsigned count = order.getSequenceList(listed);
    // The returned count must agree with the list, which starts empty here.
    EXPECT_EQ(count, listed.size());
    // Comparing the types as a sequence checks the order and the number at once: a record listed
    // twice would make it longer than three.
    std::vector<unsigned> types;
    for (IPelna* object : listed)
        types.push_back(object->getType().pelnaID);
    // The management file, the folder and its data sheet; the soil-test folder and TESTPIC have
    // no record.
    EXPECT_EQ(types, (std::vector<unsigned>{5014, 5018, 5019}));
}

}  // namespace
