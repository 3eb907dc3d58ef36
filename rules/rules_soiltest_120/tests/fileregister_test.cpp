// Registering into the soil-test folder of guideline 1.20: a result list only under its two names
// (upper-cased), an exchange file once per data-sheet folder, a data sheet with its exchange-file
// place-holder and store folder made in the same undo step, and an image place-holder named and
// flagging its sheet.

#include "rules/rules_soiltest_120/tests/shippedfixture.h"

#include "core/rules/ifileregister.h"
#include "core/runtime/objectmanager.h"
#include "platform/win/scriptedmessagebox.h"

namespace {

using namespace soiltest120;

class SoilTest120Register : public SoilTest120Shipped {
protected:
    std::unique_ptr<IFileRegister> fileRegister()
    {
        auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
        return std::unique_ptr<IFileRegister>(rules->createFileRegister(TEST_FOLDER));
    }
};

TEST_F(SoilTest120Register, AResultListIsAcceptedOnlyAsStlistXmlOrPdfAndKeepsItsNameUpperCased)
{
    const struct {
        const char* name;
        const char* upper;
        bool accepted;
    } cases[] = {
        {"stlist.pdf", "STLIST.PDF", true},
        {"Stlist.Xml", "STLIST.XML", true},
        {"STLIST.TXT", "STLIST.TXT", false},
        {"list.xml", "LIST.XML", false},
    };
    std::unique_ptr<IFileRegister> operation = fileRegister();
    ASSERT_NE(operation, nullptr);
    for (const auto& c : cases) {
        IPelna* list = CoreMain::getObjectManager(pelnatest::PRODUCT)->create({pelnatest::PRODUCT, STLIST_FILE, 33}, 0);
        ASSERT_NE(list, nullptr);
        list->getName() = c.name;
        EXPECT_EQ(operation->action(list, nullptr), c.accepted) << c.name;
        EXPECT_EQ(list->getName(), c.upper);
    }
}

TEST_F(SoilTest120Register, TheSameExchangeFileIsRegisteredOnlyOnceInAFolder)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    IPelna* one = registerFile(site, "one.pdf", "%PDF-1.4\none\n%%EOF\n");
    IPelna* two = registerFile(site, "two.pdf", "%PDF-1.4\ntwo\n%%EOF\n");
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    ASSERT_NE(registerFile(childOfType(one, EXCHANGE_HOLDER), "ts.xml", exchangeSheet(special(site, 1079))), nullptr);
    const auto before = treeState();
    // The same path below the other sheet of the folder.
    const fs::path file = root / "source" / "ts.xml";
    EXPECT_FALSE(registerPath(childOfType(two, EXCHANGE_HOLDER), file));
    EXPECT_SAME_TREE(before, treeState());
    // In another folder it is a file of its own.
    IPelna* other = newFolder(36867);
    ASSERT_NE(other, nullptr);
    IPelna* three = registerFile(other, "three.pdf", "%PDF-1.4\nthree\n%%EOF\n");
    ASSERT_NE(three, nullptr);
    // The other folder's name is taken into the file.
    pelna::ScriptedMessageBox boxes({IDYES});
    EXPECT_TRUE(registerPath(childOfType(three, EXCHANGE_HOLDER), file));
}

TEST_F(SoilTest120Register, ADataSheetComesWithItsPlaceHolderAndStoreFolderInOneUndoStep)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    // The user's file is there before the registration and stays after its undo.
    writeFile(root / "source" / "sheet.pdf", "%PDF-1.4\n%%EOF\n");
    const auto before = treeState();
    const auto files = filesOnDisk();
    IPelna* sheet = registerFile(site, "sheet.pdf", "%PDF-1.4\n%%EOF\n");
    ASSERT_NE(sheet, nullptr);
    IPelna* holder = childOfType(sheet, EXCHANGE_HOLDER);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->getName(),
              "登録してください（データシート交換用データファイル）");
    IPelna* store = storeOf(sheet);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(objectAboveOf(store), site);
    const unsigned holderId = holder->getID();
    const unsigned storeId = store->getID();
    const auto after = treeState();
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, treeState());
    EXPECT_TRUE(all(EXCHANGE_HOLDER).empty());
    EXPECT_TRUE(all(STORE_FOLDER).empty());
    EXPECT_EQ(filesOnDisk(), files);
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, treeState());
    // Made again under their first ids.
    ASSERT_EQ(all(EXCHANGE_HOLDER).size(), 1u);
    ASSERT_EQ(all(STORE_FOLDER).size(), 1u);
    EXPECT_EQ(all(EXCHANGE_HOLDER).front()->getID(), holderId);
    EXPECT_EQ(all(STORE_FOLDER).front()->getID(), storeId);
}

TEST_F(SoilTest120Register, AnImagePlaceHolderIsNamedForItsKind)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    IPelna* sheet = registerFile(site, "sheet.pdf", "%PDF-1.4\n%%EOF\n");
    ASSERT_NE(sheet, nullptr);
    IPelna* store = storeOf(sheet);
    ASSERT_NE(store, nullptr);
    const struct {
        unsigned type;
        const char* name;
    } cases[] = {
        {GRAPH_HOLDER, "登録してください（グラフイメージファイル）"},
        {SKETCH_HOLDER, "登録してください（スケッチイメージファイル）"},
    };
    for (const auto& c : cases) {
        IPelna* holder = placeholder(store, c.type);
        ASSERT_NE(holder, nullptr) << c.type;
        EXPECT_EQ(holder->getName(), c.name);
    }
}

}  // namespace

namespace {

// Each data-sheet folder's names of the two result lists, PDF then XML.
std::vector<std::string> listNamesOf(const std::vector<IPelna*>& folders)
{
    std::vector<std::string> names;
    for (IPelna* folder : folders)
        names.push_back(recordOf(folder).getData("電子土質試験結果一覧表ファイル名") + "|" +
                        recordOf(folder).getData("土質試験結果一覧表データファイル名"));
    return names;
}

// Every data-sheet folder names the result lists registered: a registration and a removal of a
// list renew the names of the folders there are, each in its own undo step, and a folder made
// later takes them; undone, the names are as they were.
TEST_F(SoilTest120Register, TheDataSheetFoldersNameTheResultListsAsTheyAreRegistered)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    writeFile(root / "source" / "stlist.pdf", "%PDF-1.4\n%%EOF\n");
    writeFile(root / "source" / "STLIST.XML", "<a/>");
    const auto before = projectState();
    IPelna* pdf = registerExisting(first(TEST_FOLDER), "stlist.pdf");
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(listNamesOf({site}), (std::vector<std::string>{"STLIST.PDF|"}));
    const auto withPdf = projectState();
    IPelna* xml = registerExisting(first(TEST_FOLDER), "STLIST.XML");
    ASSERT_NE(xml, nullptr);
    IPelna* hole = newFolder(36865);
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(listNamesOf({site, hole}), (std::vector<std::string>{"STLIST.PDF|STLIST.XML", "STLIST.PDF|STLIST.XML"}));
    ASSERT_TRUE(removeFile(pdf));
    EXPECT_EQ(listNamesOf({site, hole}), (std::vector<std::string>{"|STLIST.XML", "|STLIST.XML"}));
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(listNamesOf(all(DATASHEET_FOLDER)), (std::vector<std::string>{"STLIST.PDF|STLIST.XML", "STLIST.PDF|STLIST.XML"}));
    // The folder, then the XML list undone: the names of the PDF list alone.
    ASSERT_TRUE(stack()->undo());
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(withPdf, projectState());
    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, projectState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(withPdf, projectState());
}

}  // namespace
