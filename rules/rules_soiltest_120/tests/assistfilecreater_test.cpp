// The soil-test module 1.20's project-file section: the management record's children with each
// data-sheet folder right after "基礎情報", its data sheets inside it, and inside each sheet the
// exchange file's data before "試験コード", the related sample photos before "各種試験コメント"
// and the store folder's images in "graph_image" and "sketch_image"; unrelated photos in "unreg"
// at the end, the result list in "test_stlist".


#include "core/rules/assistfileoperator.h"

#include "rules/rules_soiltest_120/tests/shippedfixture.h"

namespace {

using namespace soiltest120;

// The shipped guideline with the sheet's elements that hold the images, as the project file keeps
// them.
class SoilTest120Section : public SoilTest120Shipped {
protected:
    // The shipped sheet record has no elements for the store folder's images, so four are added to
    // the user's schema below 各種試験情報: two virtual items with the numbers 1130 and 1131, and the
    // two that hold the image entries of the section.
    void prepareUserMasters() override
    {
        const std::string added =
            recordRow("graph_image_virtual", "各種試験情報", "5019", "1130") +
            recordRow("sketch_image_virtual", "各種試験情報", "5019", "1131") +
            recordRow("graph_image", "各種試験情報", "5019") + recordRow("sketch_image", "各種試験情報", "5019");
        addSchemaRows(userSet, added);
    }

    // Goes through the module's own factory: its sequence operator lists the objects, and its file
    // creator turns that list into the section. The returned node is read after the creator has
    // been destroyed.
    XcsXmlNode writeSection()
    {
        auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
        std::unique_ptr<IPelnaSequenceOperator> order(rules->createPelnaSequenceOperator(TEST_FOLDER));
        std::list<IPelna*> objects;
        order->getSequenceList(objects);
        std::unique_ptr<IAssistFileCreater> writer(rules->createAssistFileCreater(TEST_FOLDER));
        return writer->action(objects, TEST_FOLDER);
    }

    // Direct children only, repeated names included. Text and comments are left out, so whitespace
    // cannot shift the positions compared.
    static std::vector<std::string> childNames(const XcsXmlNode& parent)
    {
        std::vector<std::string> found;
        for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
                found.push_back(child.getValue());
        return found;
    }

    // Looks among all descendants and takes the first match. An absent element and an empty one
    // both answer an empty string.
    static std::string textOf(const XcsXmlNode& parent, const char* name)
    {
        XcsXmlNodeList found = parent.getElementsByTagName(name);
        if (found.getLength() == 0 || found.item(0).getFirstChild().isNull())
            return "";
        return found.item(0).getFirstChild().getValue();
    }
};

// Two complete sheets show that each gets the data of its own files and not its neighbour's; the
// loose photo and the result list cover the entries that belong to no sheet.
TEST_F(SoilTest120Section, FoldersFollowTheBaseDataWithTheirSheetsAndEachSheetHoldsItsFilesRecords)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    ASSERT_NE(fullSheet(site, "ts010001"), nullptr);
    ASSERT_NE(fullSheet(site, "ts010002"), nullptr);
    // Registered in the photo folder without a relation to a sheet, which is what sends it to
    // "unreg".
    IPelna* loose = registerFile(photoFolder(site), "loose.jpg", "loose");
    ASSERT_NE(loose, nullptr);
    ASSERT_NE(registerFile(first(TEST_FOLDER), "stlist.xml", "<?xml version=\"1.0\"?><a/>"), nullptr);
    XcsXmlNode section = writeSection();
    ASSERT_FALSE(section.isNull());
    EXPECT_EQ(section.getValue(), "GRNDTEST");
    EXPECT_EQ(section.getAttribute("DTD_version"), "2.00");
    const std::vector<std::string> top = childNames(section);
    ASSERT_GE(top.size(), 3u);
    EXPECT_EQ(top[0], "基礎情報");
    EXPECT_EQ(top[1], "試験情報");
    EXPECT_EQ(top.back(), "unreg");
    // Tag names match as a whole, so the 各種試験情報 elements inside are not mistaken for the folder.
    XcsXmlNode folder = section.getElementsByTagName("試験情報").item(0);
    EXPECT_EQ(textOf(folder, "フォルダ名"), "SIT0001");
    XcsXmlNodeList tests = folder.getElementsByTagName("各種試験情報");
    ASSERT_EQ(tests.getLength(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // The expected file names are built from the stem: ts010001 stands for ts010001.pdf, the
        // photo ts010001p.jpg, the graph ts010001g.jpg and the sketch ts010001s.jpg.
        const std::string stem = i == 0 ? "ts010001" : "ts010002";
        XcsXmlNode sheet = tests.item(i);
        EXPECT_EQ(fs::path(textOf(sheet, "filepath")).filename(), stem + ".pdf");
        const std::vector<std::string> names = childNames(sheet);
        // A name that is not there answers names.size(), beyond each real position: among seven
        // children the found ones answer 0 to 6 and a missing one 7.
        const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
        // The exchange file's data comes before the test code; the related photo before the comments.
        EXPECT_LT(at("データシート交換用データファイル名"), at("試験コード"));
        EXPECT_LT(at("datasheet_dtd_filename"), at("試験コード"));
        EXPECT_LT(at("試料供試体写真情報"), at("各種試験コメント"));
        // Needed besides the comparison above, which a missing comment element would also satisfy
        // with its position past the end.
        EXPECT_LT(at("各種試験コメント"), static_cast<long>(names.size()));
        XcsXmlNode photo = sheet.getElementsByTagName("試料供試体写真情報").item(0);
        EXPECT_EQ(fs::path(textOf(photo, "photofilepath")).filename(), stem + "p.jpg");
        EXPECT_EQ(textOf(photo, "電子データシートフォルダ名称"), "SIT0001");
        XcsXmlNode graphs = sheet.getElementsByTagName("graph_image").item(0);
        // Comparing the whole list also shows that there is one image entry and no second one,
        // such as the other sheet's.
        ASSERT_EQ(childNames(graphs), (std::vector<std::string>{"graph_image_file"}));
        EXPECT_EQ(fs::path(textOf(graphs, "graph_filepath")).filename(), stem + "g.jpg");
        XcsXmlNode sketches = sheet.getElementsByTagName("sketch_image").item(0);
        ASSERT_EQ(childNames(sketches), (std::vector<std::string>{"sketch_image_file"}));
        EXPECT_EQ(fs::path(textOf(sketches, "sketch_filepath")).filename(), stem + "s.jpg");
    }
    // The unrelated photo waits in "unreg", its record naming its folder too.
    XcsXmlNode unreg = section.getElementsByTagName("unreg").item(0);
    ASSERT_EQ(childNames(unreg), (std::vector<std::string>{"試料供試体写真情報"}));
    EXPECT_EQ(fs::path(textOf(unreg, "photofilepath")).filename(), "loose.jpg");
    EXPECT_EQ(recordOf(loose).getData("電子データシートフォルダ名称"), "SIT0001");
    XcsXmlNode lists = section.getElementsByTagName("test_stlist").item(0);
    EXPECT_EQ(childNames(lists), (std::vector<std::string>{"一覧表情報"}));
}

// The folders are placed after 基礎情報; with nothing to follow they are appended, which puts them
// behind "unreg" instead of before it.
TEST_F(SoilTest120Section, WithoutBaseDataTheFoldersGoAfterUnreg)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    ASSERT_NE(fullSheet(site, "ts010001", false), nullptr);
    XcsXmlNode base = recordOf(first(5014)).getXmlDocument()->getDocument().getDocumentElement().getElementsByTagName("基礎情報").item(0);
    ASSERT_FALSE(base.isNull());
    // Taken out of the management record's document in memory, before the section is written from
    // it.
    base.getParentNode().removeChild(base);
    const std::vector<std::string> top = childNames(writeSection());
    ASSERT_GE(top.size(), 2u);
    EXPECT_EQ(top[top.size() - 2], "unreg");
    EXPECT_EQ(top.back(), "試験情報");
}

// The soil-test folder's objects in tree order: kind, name, file and relations.
std::vector<std::string> soilObjects(IPelna* test)
{
    // One line of text per object lets two states of the project be compared after the objects
    // themselves have been made anew.
    std::vector<std::string> rows;
    NodeIterator walk(test->getTreeMainRef(), true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* object = node->getReference();
        if (!object || object->getTreeMainRef() != node)
            continue;
        // A store folder is named after its sheet's delivery name when the section is read.
        const bool store = object->getType().pelnaID == STORE_FOLDER;
        // A store folder without a file and with one relation gives "5033 store relations 1"; the
        // relations are counted, not followed.
        std::string row = std::to_string(object->getType().pelnaID) + " " + (store ? "store" : object->getName());
        if (object->hasRole(ROLE_REALFILE))
            row += " " + fs::path(dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath()).filename().string();
        if (object->hasRole(ROLE_RELATE))
            row += " relations " + std::to_string(dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount());
        // Record values are added for data sheets alone; one lost on the way shows up as a changed
        // row.
        if (object->getType().pelnaID == DATASHEET_FILE)
            for (const char* item : {"試料番号", "試験名称", "graph_image_virtual", "sketch_image_virtual"})
                row += std::string(" ") + item + "=" + recordOf(object).getData(item);
        rows.push_back(row);
    }
    return rows;
}

TEST_F(SoilTest120Section, TheProjectFileBringsBackFoldersSheetsTheirFilesImagesAndPhotos)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    IPelna* hole = newFolder(36865);
    ASSERT_NE(hole, nullptr);
    IPelna* sheet = fullSheet(site, "ts010001");
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(fullSheet(hole, "ts020001"), nullptr);
    ASSERT_NE(registerFile(photoFolder(site), "loose.jpg", "loose"), nullptr);
    ASSERT_NE(registerFile(first(TEST_FOLDER), "stlist.xml", "<?xml version=\"1.0\"?><a/>"), nullptr);
    recordOf(sheet).setData("試料番号", "T-1");
    recordOf(sheet).setData("試験名称", "土粒子の密度試験");
    recordOf(site).setData("地点名", "現場一");
    // Taken after the record values are set, so T-1 and the test name are part of the comparison.
    const std::vector<std::string> before = soilObjects(first(TEST_FOLDER));
    ASSERT_TRUE(throughProjectFile());
    EXPECT_SAME_TREE(before, soilObjects(first(TEST_FOLDER)));
    // Looked up again by name: the pointers from before the round trip are not used on the
    // reopened project.
    IPelna* again = nullptr;
    for (IPelna* folder : all(DATASHEET_FOLDER))
        if (folder->getName() == "SIT0001")
            again = folder;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(recordOf(again).getData("地点名"), "現場一");
    // soilObjects writes "store" in place of a store folder's name, so the names are checked here:
    // a folder X belongs to a sheet delivered as X.PDF.
    for (IPelna* read : all(DATASHEET_FILE)) {
        IPelna* store = storeOf(read);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->getName() + ".PDF", read->getImageName());
    }
}

// On the shipped guideline, whose sheet record holds nothing of its store folder, the project
// file still keeps the store folder's place-holders and images: opened again, the project has
// them where they were.
class SoilTest120ShippedSection : public SoilTest120Shipped {};

TEST_F(SoilTest120ShippedSection, TheProjectFileKeepsTheStoreFoldersPlaceHoldersAndImages)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    ASSERT_NE(fullSheet(site, "ts010001"), nullptr);
    // A sheet whose store folder has an empty graph place-holder and no sketch one.
    IPelna* second = registerFile(site, "ts010002.pdf", "%PDF-1.4\nts010002\n%%EOF\n");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(placeholder(storeOf(second), GRAPH_HOLDER), nullptr);
    const std::vector<std::string> before = soilObjects(first(TEST_FOLDER));
    // Shows that the first state holds exactly one graph image, so the comparison below cannot
    // pass merely because both trees lack it. The prefix is the kind 5035 with its space; the
    // second sheet's empty place-holder is of kind 5034 and does not count.
    ASSERT_EQ(std::count_if(before.begin(), before.end(),
                            [](const std::string& row) { return row.rfind(std::to_string(GRAPH_FILE) + " ", 0) == 0; }),
              1);
    ASSERT_TRUE(throughProjectFile());
    EXPECT_SAME_TREE(before, soilObjects(first(TEST_FOLDER)));
}

// False stands for text that does not load as well as for a reader that refuses it, so a text must
// be well formed for the answer to be the reader's.
bool readSectionText(const fs::path& file, const std::string& text)
{
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    if (!holder->load(file.string(), false))
        return false;
    XcsXmlNode section = holder->getDocument().getDocumentElement();
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IAssistFileReader> reader(rules->createAssistFileReader(TEST_FOLDER));
    return reader->action(section, true);
}

TEST_F(SoilTest120Section, BrokenSectionsAnswerFalseOrPassOverWhatTheyCannotRegister)
{
    // 試験情報 is left open here: each text that uses this start appends its tests and closes the
    // element itself.
    const std::string site = "<試験情報><電子データシートフォルダ種類>3</電子データシートフォルダ種類><フォルダ名>SIT0001</フォルダ名>";
    // read is the expected answer; folders and sheets are the counts found afterwards. They are
    // checked separately because a test with two paths is passed over: one folder, no sheet, and
    // the answer is still true.
    const struct {
        const char* what;
        std::string text;
        bool read;
        std::size_t folders;
        std::size_t sheets;
    } cases[] = {
        {"an empty section", "<GRNDTEST/>", true, 0, 0},
        {"a folder of no known kind", "<GRNDTEST><試験情報><電子データシートフォルダ種類>9</電子データシートフォルダ種類></試験情報></GRNDTEST>",
         false, 0, 0},
        {"a list without its path", "<GRNDTEST><test_stlist><一覧表情報><test_stlist_filepath/></一覧表情報></test_stlist></GRNDTEST>",
         false, 0, 0},
        // A project keeps a file that is missing now by its path.
        {"a sheet whose file is gone", "<GRNDTEST>" + site + "<各種試験情報><filepath>/nonexistent/a.pdf</filepath></各種試験情報></試験情報></GRNDTEST>",
         true, 1, 1},
        {"a test with two paths", "<GRNDTEST>" + site + "<各種試験情報><filepath>/x/a.pdf</filepath><filepath>/x/b.pdf</filepath></各種試験情報></試験情報></GRNDTEST>",
         true, 1, 0},
        {"an unrelated photo of a missing folder",
         "<GRNDTEST><unreg><試料供試体写真情報><電子データシートフォルダ名称>SIT0009</電子データシートフォルダ名称><photofilepath>/x/p.jpg</photofilepath></試料供試体写真情報></unreg></GRNDTEST>",
         false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh project, since the counts are taken over the whole project and
        // would add up from case to case.
        removeProject();
        buildProject();
        EXPECT_EQ(readSectionText(root / "section.xml", c.text), c.read);
        EXPECT_EQ(all(DATASHEET_FOLDER).size(), c.folders);
        EXPECT_EQ(all(DATASHEET_FILE).size(), c.sheets);
    }
}

}  // namespace
