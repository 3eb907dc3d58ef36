// The soil-test module 1.20's image writer: GRNDTST.XML loses the project file's working elements
// and the test entries with nothing to deliver; the image list holds the data-sheet folders that
// hold a sheet with their files and the data-sheet DTDs once per folder, and a file that opens a
// new medium is preceded there by the soil-test folder, its management file and the file's
// folders; the written image's GRNDTST.XML is valid against its published DTD.

#include "rules/rules_soiltest_120/tests/shippedfixture.h"

#include "platform/text/cp932.h"

#include "core/tests/runprogram.h"
#include "rules/rules_soiltest_120/imagecreater.h"
#include "core/rules/iassistfilecreater.h"
#include "core/rules/ipelnasequenceoperator.h"

namespace {

using namespace soiltest120;

std::unique_ptr<XcsXmlDOMDocument> loadText(const fs::path& file, const std::string& text)
{
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    EXPECT_TRUE(document->load(file.string(), false));
    return document;
}

std::string entry(const std::string& folder, const std::string& tests)
{
    return "<試験情報><電子データシートフォルダ種類>1</電子データシートフォルダ種類><フォルダ名>" + folder + "</フォルダ名>" +
           tests + "</試験情報>";
}

std::string test(const std::string& sheet)
{
    return "<各種試験情報><filepath>/x/" + sheet + "</filepath><電子データシートファイル名>" + sheet +
           "</電子データシートファイル名><photofilepath>/x/p.jpg</photofilepath></各種試験情報>";
}

// The folder names of the entries left in the document.
std::vector<std::string> entriesLeft(XcsXmlDOMDocument& document)
{
    std::vector<std::string> names;
    XcsXmlNodeList entries = document.getDocument().getDocumentElement().getElementsByTagName("試験情報");
    for (int i = 0; i < entries.getLength(); ++i) {
        XcsXmlNodeList name = entries.item(i).getElementsByTagName("フォルダ名");
        names.push_back(name.getLength() && !name.item(0).getFirstChild().isNull() ? name.item(0).getFirstChild().getValue()
                                                                                   : "");
    }
    return names;
}

TEST(SoilTest120ImageKinds, AnEntrysKindComesFromItsFolderName)
{
    const struct {
        const char* name;
        int kind;
    } cases[] = {
        {"BRG0001", 1},  {"BRG0001A", 2}, {"SIT0001", 3},  {"BRG01", -1},  {"SIT0001A", -1},
        {"ABC0001", -1}, {"", -1},        {"BRG000あ", 1}, {"brg0001", -1},
    };
    for (const auto& c : cases) {
        const fs::path file = fs::temp_directory_path() / "soil120kind.xml";
        auto document = loadText(file, entry(c.name, ""));
        EXPECT_EQ(rules_soiltest_120::ImageCreater::customs(document->getDocument().getDocumentElement()), c.kind)
            << c.name;
        fs::remove(file);
    }
}

TEST_F(SoilTest120Shipped, TheManagementFileLosesWorkingElementsAndEntriesWithNothingToDeliver)
{
    const std::string text =
        "<GRNDTEST DTD_version=\"2.00\"><基礎情報><適用要領基準>土木200805-01</適用要領基準></基礎情報>" +
        entry("BRG0001", test("")) + entry("BRG0002A", test("")) + entry("BRG0003A", test("TS030001.PDF")) +
        entry("SIT0001", test("")) + entry("BRG01", test("")) + entry("SIT0002", "") +
        "<unreg><x>1</x></unreg><test_stlist><一覧表情報><test_stlist_filepath>/x/STLIST.XML</test_stlist_filepath>"
        "</一覧表情報></test_stlist><コメント>c</コメント></GRNDTEST>";
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    {
        SCOPED_TRACE("no data sheet in the project");
        auto document = loadText(root / "a.xml", text);
        std::unique_ptr<IImageCreater> creater(rules->createImageCreater(TEST_FOLDER));
        ASSERT_TRUE(creater->createXMLData(document.get()));
        EXPECT_EQ(entriesLeft(*document),
                  (std::vector<std::string>{"BRG0001", "BRG0002A", "BRG0003A", "SIT0001", "BRG01"}));
    }
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    ASSERT_NE(registerFile(site, "sheet.pdf", "%PDF-1.4\n%%EOF\n"), nullptr);
    auto document = loadText(root / "b.xml", text);
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(TEST_FOLDER));
    ASSERT_TRUE(creater->createXMLData(document.get()));
    // Borings stay; an existing hole stays for the later one that names a sheet; the site and
    // the folder of no known kind name none; the entry without a test goes in any case.
    EXPECT_EQ(entriesLeft(*document), (std::vector<std::string>{"BRG0001", "BRG0002A", "BRG0003A"}));
    XcsXmlNode rootElement = document->getDocument().getDocumentElement();
    for (const char* gone : {"unreg", "電子データシートフォルダ種類", "filepath", "test_stlist", "photofilepath"})
        EXPECT_EQ(rootElement.getElementsByTagName(gone).getLength(), 0) << gone;
    EXPECT_EQ(rootElement.getElementsByTagName("コメント").getLength(), 1);
}

TEST_F(SoilTest120Shipped, WhenTheLastEntryHasNoTestTheManagementFileIsStillWritten)
{
    IPelna* site = newFolder(36867);
    ASSERT_NE(site, nullptr);
    ASSERT_NE(registerFile(site, "sheet.pdf", "%PDF-1.4\n%%EOF\n"), nullptr);
    auto document = loadText(root / "c.xml", "<GRNDTEST><基礎情報/>" + entry("SIT0001", "") + "<コメント>c</コメント></GRNDTEST>");
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(TEST_FOLDER));
    ASSERT_TRUE(creater->createXMLData(document.get()));
    EXPECT_TRUE(entriesLeft(*document).empty());
}

// The soil-test folder's image entries for a medium of `mediaSize` bytes with `rest` left on it.
Entries soil120Entries(std::int64_t mediaSize, std::int64_t& rest, IMAGE_INFO info)
{
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(TEST_FOLDER));
    ImageList list;
    EXPECT_TRUE(creater->setImageData(list, mediaSize, rest, &info));
    return reporttest::entries(list);
}

std::string entryText(const Entries& entries)
{
    std::string text;
    for (const auto& [type, kind] : entries)
        text += " " + std::to_string(type) + "/" + std::to_string(kind);
    return text;
}

class SoilTest120ImageList : public SoilTest120Shipped {
protected:
    // A site folder with a full sheet and an unrelated photo, an existing hole without a sheet,
    // and a second site folder with a full sheet.
    void buildFolders(bool withImages = true)
    {
        // These lists are made without the management file, which names each exchange file's
        // DTD: the names an earlier image's management file gave are not this project's.
        std::unique_ptr<XcsXmlDOMDocument> none(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(rules_soiltest_120::Rule::getInstance()->setDTDlist(*none));
        IPelna* hole = newFolder(36865);
        ASSERT_NE(hole, nullptr);
        IPelna* site = newFolder(36867);
        ASSERT_NE(site, nullptr);
        ASSERT_NE(fullSheet(site, "ts010001", withImages), nullptr);
        ASSERT_NE(registerFile(photoFolder(site), "loose.jpg", "loose"), nullptr);
        IPelna* second = newFolder(36867);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(fullSheet(second, "ts020001", withImages), nullptr);
    }
};

TEST_F(SoilTest120ImageList, WithoutADataSheetNothingIsListed)
{
    ASSERT_NE(newFolder(36867), nullptr);
    std::int64_t rest = 1000;
    EXPECT_EQ(soil120Entries(100000, rest, imageInfo({1, 2})), Entries{});
    EXPECT_EQ(rest, 1000);
}

// Without a data sheet the soil-test folder stays off the media: files registered in it are
// never left behind without a word, the list stops naming them; an empty folder is no refusal.
TEST_F(SoilTest120ImageList, FilesOfASoilTestFolderWithoutADataSheetStopTheListNamingThem)
{
    struct FilesCase {
        const char* what;
        std::vector<std::string> lists;
        bool photo;
        std::string said;
    };
    const std::string tail = "を納品できないため、イメージの作成が出来ません。\n"
                             "電子データシートを登録するか、これらのファイルを削除してください。";
    const std::string head =
        "電子データシートが登録されていないため、BORING/TESTフォルダは管理ファイルGRNDTST.XMLとともに納品媒体に作成されません。";
    const std::vector<FilesCase> cases = {
        {"an empty data-sheet folder", {}, false, ""},
        {"both result lists", {"STLIST.XML", "STLIST.PDF"}, false, head + "「STLIST.XML」「STLIST.PDF」" + tail},
        {"a sample photo", {}, true, head + "「photo.jpg」" + tail},
    };
    for (const FilesCase& c : cases) {
        SCOPED_TRACE(c.what);
        IPelna* site = newFolder(36867);
        ASSERT_NE(site, nullptr);
        std::vector<IPelna*> made;
        for (const std::string& name : c.lists)
            made.push_back(registerFile(first(TEST_FOLDER), name, name == "STLIST.PDF" ? "%PDF-1.4\n%%EOF\n" : "<a/>"));
        if (c.photo)
            made.push_back(registerFile(photoFolder(site), "photo.jpg", "photo"));
        for (IPelna* file : made)
            ASSERT_NE(file, nullptr);
        IMAGE_INFO image = imageInfo({1, 2});
        image.specIDs = {1001, BORING_FOLDER, TEST_FOLDER};
        ImageList list;
        pelna::ScriptedMessageBox boxes;
        ImageOperator operation(pelnatest::PRODUCT);
        EXPECT_EQ(operation.creatImageList(&image, list), c.said.empty());
        ASSERT_EQ(boxes.shown().size(), c.said.empty() ? 0u : 1u);
        if (!c.said.empty()) {
            EXPECT_EQ(boxes.shown().front().text, c.said);
            EXPECT_EQ(boxes.shown().front().caption, "Pelnaアシスト");
        }
        for (IPelna* file : made)
            ASSERT_TRUE(removeFile(file));
        ASSERT_TRUE(run(36868, [&](veltro::CommandParameter& bag) { bag.setTarget(new unsigned(site->getID())); }));
    }
}

std::int64_t sizeOf(const fs::path& file)
{
    return static_cast<std::int64_t>(fs::file_size(file));
}

TEST_F(SoilTest120ImageList, FoldersWithASheetComeWithTheirFilesAndTheDataSheetDtdsOncePerFolder)
{
    ASSERT_NO_FATAL_FAILURE(buildFolders());
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(TEST_FOLDER));
    ImageList list;
    std::int64_t rest = 10000000;
    IMAGE_INFO info = imageInfo({1, 2});
    ASSERT_TRUE(creater->setImageData(list, 10000000, rest, &info));
    // The existing hole has no sheet; the unrelated photo stays home; place-holders are not
    // delivered themselves.
    const Entries folder = {{DATASHEET_FOLDER, 2}, {DATASHEET_FILE, 2}, {999002, 2}, {999002, 2}, {EXCHANGE_FILE, 2},
                            {STORE_FOLDER, 2},     {GRAPH_FILE, 2},     {SKETCH_FILE, 2}, {PHOTO_FOLDER, 2},
                            {PHOTO_FILE, 2}};
    // The result list's DTD stands in the folder's head with the management file's, each
    // followed by the style-sheet entry of option 2.
    Entries expected = {{TEST_FOLDER, 2}, {5014, 2}, {SOIL_DTD, 2}, {0, 1}, {LIST_DTD, 2}, {0, 1}};
    expected.insert(expected.end(), folder.begin(), folder.end());
    expected.insert(expected.end(), folder.begin(), folder.end());
    const Entries listed = reporttest::entries(list);
    ASSERT_EQ(listed, expected) << entryText(listed);
    // The same two DTD objects serve both folders, and they are the published files.
    std::vector<IPelna*> dtds;
    for (const auto& [object, kind] : list)
        if (object && object->getType().pelnaID == 999002)
            dtds.push_back(object);
    ASSERT_EQ(dtds.size(), 4u);
    EXPECT_EQ(dtds[0], dtds[2]);
    EXPECT_EQ(dtds[1], dtds[3]);
    const fs::path published = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/DS/V200";
    EXPECT_EQ(fs::path(dynamic_cast<PelnaRealFile&>(dtds[0]->getRole(ROLE_REALFILE)).getPath()).filename(), "T_IND_02.DTD");
    EXPECT_EQ(fs::path(dynamic_cast<PelnaRealFile&>(dtds[1]->getRole(ROLE_REALFILE)).getPath()).filename(), "T_GRP_02.DTD");
    const fs::path source = root / "source";
    std::int64_t files = 0;
    for (const char* stem : {"ts010001", "ts020001"})
        for (const std::string tail : {".pdf", ".xml", "g.jpg", "s.jpg", "p.jpg"})
            files += sizeOf(source / (stem + tail));
    const std::int64_t dtdSizes = sizeOf(published / "T_IND_02.DTD") + sizeOf(published / "T_GRP_02.DTD");
    const fs::path gtst = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/GTST/V120";
    EXPECT_EQ(rest, 10000000 - files - 2 * dtdSizes - sizeOf(gtst / "GTST0200.DTD") - sizeOf(gtst / "GTST0200.XSL"));
    // Without option 1 neither the management file's DTD nor a data sheet's is delivered.
    rest = 10000000;
    const Entries plain = soil120Entries(10000000, rest, imageInfo({2}));
    EXPECT_EQ(std::count(plain.begin(), plain.end(), std::pair<unsigned, IMAGETYPE>{999002, 2}), 0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), std::pair<unsigned, IMAGETYPE>{SOIL_DTD, 2}), 0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), std::pair<unsigned, IMAGETYPE>{LIST_DTD, 2}), 0);
    EXPECT_EQ(std::count(plain.begin(), plain.end(), std::pair<unsigned, IMAGETYPE>{0, 1}), 2);
}

TEST_F(SoilTest120ImageList, AFileThatOpensAMediumFollowsTheManagementFileAndItsFolders)
{
    ASSERT_NO_FATAL_FAILURE(buildFolders());
    const fs::path gtst = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/GTST/V120";
    const std::int64_t before = sizeOf(gtst / "GTST0200.DTD") + sizeOf(gtst / "GTST0200.XSL");
    const std::int64_t sheet = sizeOf(root / "source" / "ts010001.pdf");
    const Entries restart = {{0, 0}, {TEST_FOLDER, 2}, {5014, 2}, {SOIL_DTD, 2}, {0, 1}};
    {
        SCOPED_TRACE("the data sheet one byte too large for the rest");
        std::int64_t rest = before + sheet - 1;
        const Entries listed = soil120Entries(10000000, rest, imageInfo({1, 2}));
        Entries head = {{TEST_FOLDER, 2}, {5014, 2}, {SOIL_DTD, 2}, {0, 1}, {LIST_DTD, 2}, {0, 1}, {DATASHEET_FOLDER, 2}};
        head.insert(head.end(), restart.begin(), restart.end());
        head.insert(head.end(), {{DATASHEET_FOLDER, 2}, {DATASHEET_FILE, 2}});
        ASSERT_GE(listed.size(), head.size());
        EXPECT_EQ(Entries(listed.begin(), listed.begin() + static_cast<long>(head.size())), head) << entryText(listed);
    }
    {
        SCOPED_TRACE("the sheet fills the rest exactly");
        std::int64_t rest = before + sheet;
        const Entries listed = soil120Entries(10000000, rest, imageInfo({1, 2}));
        // The exchange file is the first that does not fit: the sheet and its place-holder
        // folder follow the management file on the new medium.
        Entries head = {{TEST_FOLDER, 2}, {5014, 2},         {SOIL_DTD, 2},       {0, 1},
                        {LIST_DTD, 2},    {0, 1},            {DATASHEET_FOLDER, 2}, {DATASHEET_FILE, 2},
                        {999002, 2},      {999002, 2}};
        head.insert(head.end(), restart.begin(), restart.end());
        head.insert(head.end(), {{DATASHEET_FILE, 2}, {EXCHANGE_HOLDER, 2}, {EXCHANGE_FILE, 2}});
        ASSERT_GE(listed.size(), head.size());
        EXPECT_EQ(Entries(listed.begin(), listed.begin() + static_cast<long>(head.size())), head) << entryText(listed);
    }
}

// The first file of that name below the folder, in any case; empty when there is none.
fs::path fileBelow(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error)) {
        std::string found = it->path().filename().string();
        std::transform(found.begin(), found.end(), found.begin(), ::toupper);
        if (found == name)
            return it->path();
    }
    return {};
}

TEST_F(SoilTest120ImageList, TheWrittenImageHoldsAValidGrndtstXmlTheSheetsTheirFilesAndTheDataSheetDtds)
{
    ASSERT_NO_FATAL_FAILURE(buildFolders(false));
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, BORING_FOLDER, TEST_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ImageOperator operation(pelnatest::PRODUCT);
    const bool made = operation.createImage(&image, written);
    std::string asked;
    for (const auto& box : boxes.shown())
        asked += "\n" + box.text;
    ASSERT_TRUE(made) << asked << "\n" << operation.failure();
    const fs::path test = root / "out" / "DISK01" / "BORING" / "TEST";
    std::string onMedium;
    std::error_code error;
    for (fs::recursive_directory_iterator it(root / "out", error), end; it != end; it.increment(error))
        onMedium += "\n" + fs::relative(it->path(), root / "out").string();
    ASSERT_TRUE(fs::exists(test / "GRNDTST.XML")) << onMedium;
    ASSERT_TRUE(fs::exists(test / "GTST0200.DTD")) << onMedium;
    EXPECT_EQ(testsupport::runProgram({"xmllint", "--valid", "--noout", (test / "GRNDTST.XML").string()}), 0)
        << readFile(test / "GRNDTST.XML");
    const std::string xml = cp932::toUtf8(readFile(test / "GRNDTST.XML")).value_or("");
    for (const char* gone : {"filepath", "unreg", "test_stlist", "photofilepath", "BRG0001A", "電子データシートフォルダ名称"})
        EXPECT_EQ(xml.find(gone), std::string::npos) << gone;
    // The sheets' records name them as delivered, filled from their exchange files, and the
    // sample photos related to them (the DTD holds that name in a sheet's photo entry only).
    for (const char* kept : {"SIT0001", "SIT0002", "<電子データシートファイル名>TS001001.PDF<", "<試験コード>0111<"})
        EXPECT_NE(xml.find(kept), std::string::npos) << kept << "\n" << xml;
    std::size_t related = 0;
    for (IPelna* photo : all(PHOTO_FILE)) {
        if (dynamic_cast<PelnaRelate&>(photo->getRole(ROLE_RELATE)).getRelateCount() == 0)
            continue;
        ++related;
        const std::string named = "<デジタル試料供試体写真ファイル名>" + photo->getImageName() + "<";
        EXPECT_NE(xml.find(named), std::string::npos) << named << "\n" << xml;
    }
    EXPECT_GT(related, 0u);
    EXPECT_FALSE(fileBelow(test / "SIT0001", "TS001001.PDF").empty()) << onMedium;
    for (const char* name : {"T_IND_02.DTD", "T_GRP_02.DTD"})
        EXPECT_FALSE(fileBelow(test, name).empty()) << name << onMedium;
    std::size_t sheets = 0;
    for (const auto& entry : fs::recursive_directory_iterator(test))
        sheets += entry.path().extension() == ".PDF" ? 1 : 0;
    EXPECT_EQ(sheets, 2u) << onMedium;
}

}  // namespace

namespace {

// An exchange file names its test's own DTD (A1205_02.DTD for a liquid and plastic limit test),
// which the image delivers beside it with the two DTDs every data-sheet folder gets; the
// management file the image writes first says which DTD that is.
TEST_F(SoilTest120Shipped, AnExchangeFilesOwnDtdIsDeliveredBesideIt)
{
    IPelna* folder = nullptr;
    IPelna* sheet = nullptr;
    ASSERT_NO_FATAL_FAILURE(makeSiteWithSheet(folder, sheet));
    IPelna* exchange =
        registerFile(childOfType(sheet, EXCHANGE_HOLDER), "TS001A01.XML", exchangeSheet(special(folder, 1079), "", "A1205_02.DTD"));
    ASSERT_NE(exchange, nullptr);
    ASSERT_NE(exchange->getImageName(), "TS001A01.XML") << "the delivery name is not the laboratory's";
    auto* rules = fetchManager<RulesFactory>(pelnatest::PRODUCT, RulesFactory::MANAGER_ID);
    std::unique_ptr<IPelnaSequenceOperator> order(rules->createPelnaSequenceOperator(TEST_FOLDER));
    std::list<IPelna*> objects;
    order->getSequenceList(objects);
    std::unique_ptr<IAssistFileCreater> writer(rules->createAssistFileCreater(TEST_FOLDER));
    XcsXmlNode section = writer->action(objects, TEST_FOLDER);
    ASSERT_FALSE(section.isNull());
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    document->holdCopyOf(section);
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(TEST_FOLDER));
    ASSERT_TRUE(creater->createXMLData(document.get()));
    ImageList list;
    std::int64_t rest = 10000000;
    IMAGE_INFO info = imageInfo({1, 2});
    ASSERT_TRUE(creater->setImageData(list, 10000000, rest, &info));
    std::vector<std::string> dtds;
    for (const auto& [object, kind] : list)
        if (object && object->getType().pelnaID == 999002)
            dtds.push_back(fs::path(dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath()).filename().string());
    EXPECT_EQ(dtds, (std::vector<std::string>{"T_IND_02.DTD", "T_GRP_02.DTD", "A1205_02.DTD"}));
}

}  // namespace
