// Registering a data-sheet exchange file: its items fill the records of its data sheet and
// data-sheet folder, its DTD name the exchange file's own, and the sheet's store folder gets the
// image place-holders the sheet asks for, all in the registration's undo step. A file naming
// another folder is rewritten only with the user's consent; a file that is not a data sheet is
// refused with a warning naming it, and leaves project and files as they were.

#include "rules/rules_soiltest_120/tests/shippedfixture.h"

#include <sys/stat.h>

#include "framework/kernel/commandparameter.h"
#include "framework/xmlinput/pxdoperator.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_soiltest_120/idatasheetfilereader.h"

namespace {

using namespace soiltest120;

// The %s takes the full path of the refused file; the refusal test fills it in with
// veltro::formatString and compares the whole text.
const char* const NOT_A_SHEET =
    "%sは\nデータシート交換用データファイルの様式ではありません。\nまたはファイル登録に失敗しました。\n"
    "ファイルの内容を確認の上データシート交換用データファイルを登録してください。";

// Adds to the base fixture's folder and sheet the two things these tests need: the place-holder an
// exchange file is registered under, and the folder name the file has to carry.
class SoilTest120SheetRegister : public SoilTest120SiteSheet {
protected:
    void SetUp() override
    {
        SoilTest120SiteSheet::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function. Without this check
        // the lines below would go on with a sheet that may not be there.
        if (HasFatalFailure())
            return;
        holder = childOfType(sheet, EXCHANGE_HOLDER);
        ASSERT_NE(holder, nullptr);
        // Exchange sheets written with this name match their folder, so registering them raises no
        // question. An empty name would make the tests on matching and differing names
        // meaningless.
        folderName = special(folder, 1079);
        ASSERT_FALSE(folderName.empty());
    }

    // The copies a reader leaves in the temporary folder.
    static std::vector<std::string> readerFolders()
    {
        // The rfind call with position 0 is a prefix test. Callers compare the list before and
        // after a read instead of expecting it empty, since the temporary folder may already hold
        // such entries.
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
            if (entry.path().filename().string().rfind("datasheet-", 0) == 0)
                found.push_back(entry.path().string());
        return found;
    }

    IPelna* holder = nullptr;
    std::string folderName;
};

// The sheet written here names a graph image and has an empty sketch element, which gives one
// place-holder of each kind. Records, place-holders and exchange file must all go with a single
// undo and return with a single redo.
TEST_F(SoilTest120SheetRegister, TheSheetsItemsFillItsFolderAndFileAndItsImagesGetPlaceHoldersInOneUndoStep)
{
    const fs::path file = root / "source" / "TS001001.XML";
    writeFile(file, exchangeSheet(folderName, "<試験情報><グラフイメージファイル名>GR0100.JPG</グラフイメージファイル名>"
                                              "<試料状態スケッチ/></試験情報>"));
    const auto leftBefore = readerFolders();
    const auto before = projectState();
    // No answer is scripted, because a matching sheet must register without any box; the box only
    // records what would be shown.
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(registerPath(holder, file));
    IPelna* exchange = childOfType(holder, EXCHANGE_FILE);
    ASSERT_NE(exchange, nullptr);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(readerFolders(), leftBefore);

    EXPECT_EQ(special(exchange, 1129), "T_IND_02.DTD");
    const struct {
        // Each row points at the fixture's folder or sheet, which decides whose record the item is
        // read from.
        IPelna** object;
        unsigned item;
        const char* value;
    } items[] = {
        {&folder, 1009, "北川橋"}, {&folder, 1011, "139"},  {&folder, 1052, "45"},  {&folder, 1053, "30.125"},
        {&folder, 1010, "35"},     {&folder, 1050, "40"},   {&folder, 1051, "12.500"}, {&folder, 1055, "01"},
        {&folder, 1012, "12.35"},  {&sheet, 1112, "0111"},  {&sheet, 1113, "JIS A 1205"}, {&sheet, 1114, "JGS 0141"},
        {&sheet, 1115, "土の液性限界試験"}, {&sheet, 1081, "T1"}, {&sheet, 1116, "1.00"}, {&sheet, 1117, "1.80"},
    };
    for (const auto& c : items) {
        EXPECT_EQ(special(*c.object, c.item), c.value) << c.item;
    }
    // The folder keeps its own name.
    EXPECT_EQ(special(folder, 1079), folderName);

    IPelna* store = storeOf(sheet);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(namesBelow(store),
              (std::vector<std::string>{"登録してください（グラフイメージファイル）", "登録してください（スケッチイメージファイル）"}));
    // The ids are kept because redo makes the place-holders again, and they must come back under
    // the same ids, not new ones.
    const std::vector<unsigned> made = {childOfType(store, GRAPH_HOLDER)->getID(), childOfType(store, SKETCH_HOLDER)->getID()};
    const auto after = projectState();

    ASSERT_TRUE(stack()->undo());
    EXPECT_SAME_TREE(before, projectState());
    ASSERT_TRUE(stack()->redo());
    EXPECT_SAME_TREE(after, projectState());
    // The place-holders are looked up again by type, since undo removed the objects that were
    // found before.
    EXPECT_EQ((std::vector<unsigned>{childOfType(store, GRAPH_HOLDER)->getID(), childOfType(store, SKETCH_HOLDER)->getID()}),
              made);
}

// The two kinds follow different rules: a graph place-holder needs a name with text in it, so an
// empty graph element gives none, while an empty 試料状態スケッチ element is enough for a sketch
// place-holder.
TEST_F(SoilTest120SheetRegister, ASheetGetsThePlaceHoldersOfTheImagesItNames)
{
    const struct {
        const char* what;
        const char* images;
        bool graph;
        bool sketch;
    } cases[] = {
        {"no image elements", "", false, false},
        {"an empty graph name and no image name", "<グラフイメージファイル名/>", false, false},
        {"a graph name", "<グラフイメージファイル名>GR0100.JPG</グラフイメージファイル名>", true, false},
        {"an image name", "<イメージファイル名>GR0200.JPG</イメージファイル名>", true, false},
        {"an empty sample sketch", "<試料状態スケッチ/>", false, true},
        {"a well structure", "<観測井の構造>SK0101.JPG</観測井の構造>", false, true},
    };
    // Each case gets a sheet and an exchange file of its own, sheet1.pdf with TS002001.XML first,
    // because place-holders made for one case would stay in the store folder and falsify the next.
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        IPelna* next = registerFile(folder, "sheet" + std::to_string(++serial) + ".pdf", "%PDF-1.4\n%%EOF\n");
        ASSERT_NE(next, nullptr);
        ASSERT_NE(registerFile(childOfType(next, EXCHANGE_HOLDER), "TS00200" + std::to_string(serial) + ".XML",
                               exchangeSheet(folderName, std::string("<試験情報>") + c.images + "</試験情報>")),
                  nullptr);
        IPelna* store = storeOf(next);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(childOfType(store, GRAPH_HOLDER) != nullptr, c.graph);
        EXPECT_EQ(childOfType(store, SKETCH_HOLDER) != nullptr, c.sketch);
    }
}

// The file is registered normally first, then changed on disk and read again by a reader built
// directly with a parameter bag, which is how the insertion is reproduced without running the
// command.
TEST_F(SoilTest120SheetRegister, ASheetInsertedBeforeOthersGetsItsItemsButNoPlaceHolders)
{
    const fs::path file = root / "source" / "TS006001.XML";
    IPelna* exchange = registerFile(holder, file.filename().string(), exchangeSheet(folderName));
    ASSERT_NE(exchange, nullptr);
    IPelna* store = storeOf(sheet);
    ASSERT_NE(store, nullptr);
    // The first sheet names no images, so the store folder starts empty. Only then does its
    // emptiness at the end show that the second read made nothing.
    ASSERT_TRUE(namesBelow(store).empty());
    // The file now names images and another test; read again for an inserted sheet.
    std::string content = exchangeSheet(folderName, "<試験情報><イメージファイル名>GR0100.JPG</イメージファイル名>"
                                                    "<供試体スケッチ>SK01.JPG</供試体スケッチ></試験情報>");
    // The test code changes from 0111 to A1203, so item 1112 proves that the second read really
    // filled the records. Otherwise missing place-holders could just mean that nothing was read.
    content.replace(content.find("<試験コード>0111<"), std::string("<試験コード>0111<").size(), "<試験コード>A1203<");
    writeFile(file, content);
    veltro::CommandParameter bag({pelnatest::PRODUCT, 24682, 0});
    // This entry, holding the sheet's id, is what tells the read that it serves an inserted sheet;
    // the bag in the test of the leftover copies has none.
    bag.setParameter("insertID", new unsigned(sheet->getID()), nullptr);
    rules_soiltest_120::IDataSheetFileReader reader(exchange, &bag);
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(reader.setDataSheetFileXmlData());
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(special(sheet, 1112), "A1203");
    EXPECT_TRUE(namesBelow(store).empty());
    // The file names a graph image, yet the bag must not carry a graph place-holder either, so
    // there is nothing a later step could pick up.
    EXPECT_FALSE(bag.isExistParameter("GRAPHIMAGE_VIRTUALFILE"));
}

TEST_F(SoilTest120SheetRegister, AFileOfAnotherFolderIsRewrittenWithTheFoldersNameOnlyWhenTheUserSaysYes)
{
    // The text is built with both names, the folder's own and OTHER01, so the comparison also
    // shows that they are not swapped.
    const std::string question =
        "登録先のボーリングフォルダ名 と 登録するデータシート交換用データファイルが異なります。\n\n"
        "登録先のボーリングフォルダ名：" + folderName + "\n登録するデータシート交換用データファイルのフォルダ名：OTHER01\n\n"
        "登録先フォルダ名に更新して登録を行いますか？\n\n"
        "【は　い】･･･データシート交換用データファイルのフォルダ名を更新して登録を行います。\n"
        "【いいえ】･･･ファイルの登録をキャンセルします。";
    const fs::path file = root / "source" / "TS003001.XML";
    const std::string content = exchangeSheet("OTHER01");

    {
        // No: the registration is refused and the file stays as it was.
        writeFile(file, content);
        const auto before = projectState();
        pelna::ScriptedMessageBox boxes({IDNO});
        EXPECT_FALSE(registerPath(holder, file));
        // This is an ASSERT because the next lines index the first box, which would be out of
        // range if none was shown.
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, question);
        EXPECT_EQ(boxes.shown()[0].caption, "Pelnaアシスト");
        EXPECT_EQ(boxes.shown()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONWARNING));
        EXPECT_SAME_TREE(before, projectState());
        EXPECT_EQ(readFile(file), content);
    }
    {
        // Yes, on a read-only file: it becomes writable, names the folder and keeps its DTD.
        ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        pelna::ScriptedMessageBox boxes({IDYES});
        ASSERT_TRUE(registerPath(holder, file));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, question);
        const std::string rewritten = readFile(file);
        EXPECT_NE(rewritten.find("<フォルダ名>" + folderName + "</フォルダ名>"), std::string::npos);
        EXPECT_EQ(rewritten.find("OTHER01"), std::string::npos);
        // Rewriting the folder name must not lose the document type declaration, from which the
        // DTD name is read.
        EXPECT_NE(rewritten.find("SYSTEM \"T_IND_02.DTD\""), std::string::npos);
        EXPECT_EQ(special(sheet, 1112), "0111");
        EXPECT_TRUE(fs::status(file).permissions() != fs::perms::none
                    && (fs::status(file).permissions() & fs::perms::owner_write) != fs::perms::none);
    }
}

// The copies of the file and the DTDs that the read makes in the temporary folder go when the
// read ends, also when the user refuses the file of another folder or accepts it; the reader
// need not go first.
TEST_F(SoilTest120SheetRegister, TheReadLeavesNoCopyWhateverTheUserAnswers)
{
    const fs::path file = root / "source" / "TS003001.XML";
    // The file is registered while its name matches and only then given another folder's name, so
    // the question comes from the reads below and not from the registration.
    IPelna* exchange = registerFile(holder, file.filename().string(), exchangeSheet(folderName));
    ASSERT_NE(exchange, nullptr);
    writeFile(file, exchangeSheet("OTHER01"));
    const auto leftBefore = readerFolders();
    // The refusal has to come first: a yes rewrites the file with the folder's own name, and a
    // read after that would have nothing to ask.
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        veltro::CommandParameter bag({pelnatest::PRODUCT, 24682, 0});
        rules_soiltest_120::IDataSheetFileReader reader(exchange, &bag);
        std::size_t copiesWhenAsked = 0;
        pelna::ScriptedMessageBox boxes;
        // This answerer takes the place of the one set by boxes, so that the temporary folder can
        // be inspected while the question is open. The former one is returned and put back before
        // the locals captured by reference go out of scope.
        const pelna::MessageBoxAnswerer scripted = pelna::setMessageBoxAnswerer([&](const pelna::MessageBoxRequest&) {
            // Counts the entries inside each reader folder, not the folders, so an empty folder
            // would not pass for a copy.
            for (const std::string& made : readerFolders())
                copiesWhenAsked += static_cast<std::size_t>(std::distance(fs::directory_iterator(made), fs::directory_iterator()));
            return answer;
        });
        EXPECT_EQ(reader.setDataSheetFileXmlData(), answer == IDYES);
        pelna::setMessageBoxAnswerer(scripted);
        // the copy of the sheet was there while the user was asked
        EXPECT_GE(copiesWhenAsked, 1u);
        EXPECT_EQ(readerFolders(), leftBefore);
    }
}

// The cases fail at different points: a missing declaration, a sheet cut after 180 bytes, content
// that is not XML, no content, and entities that never resolve, since a expands to b twice and b
// to a twice. The last must end in the same warning instead of expanding forever.
TEST_F(SoilTest120SheetRegister, AFileThatIsNoDataSheetIsRefusedWithAWarningNamingItAndChangesNothing)
{
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"no declaration", "<?xml version=\"1.0\"?><土の液性限界塑性限界試験データシート情報/>"},
        {"cut off", exchangeSheet("X").substr(0, 180)},
        {"not XML", "%PDF-1.4\n%%EOF\n"},
        {"empty", ""},
        {"entities without end",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE a SYSTEM \"T_IND_02.DTD\" [<!ENTITY a \"&b;&b;\"><!ENTITY b \"&a;&a;\">]>"
         "<a>&a;</a>"},
    };
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = root / "source" / ("TS00400" + std::to_string(++serial) + ".XML");
        writeFile(file, c.content);
        const auto before = projectState();
        const auto leftBefore = readerFolders();
        // With no answer scripted, the box still records the warning, whose text, caption and type
        // are compared below.
        pelna::ScriptedMessageBox boxes;
        EXPECT_FALSE(registerPath(holder, file));
        ASSERT_EQ(boxes.shown().size(), 1u);
        // The warning must name the full path of the user's file, not that of a copy in the
        // temporary folder.
        EXPECT_EQ(boxes.shown()[0].text, veltro::formatString(NOT_A_SHEET, file.string().c_str()));
        EXPECT_EQ(boxes.shown()[0].caption, "Pelnaアシスト");
        EXPECT_EQ(boxes.shown()[0].type, static_cast<UINT>(MB_OK | MB_ICONWARNING));
        EXPECT_SAME_TREE(before, projectState());
        EXPECT_EQ(readFile(file), c.content);
        EXPECT_EQ(readerFolders(), leftBefore);
    }
}

// The entity points at a file in the project root, one level above the source folder that holds
// the sheet. It is used in the test code and the place name, so its text would turn up in items
// 1112 and 1009 if it were read.
TEST_F(SoilTest120SheetRegister, AnEntityOutsideTheSheetsFolderIsNotRead)
{
    const fs::path secret = root / "secret.txt";
    writeFile(secret, "geheim");
    const std::string content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<!DOCTYPE 土の液性限界塑性限界試験データシート情報 SYSTEM \"T_IND_02.DTD\" "
                                "[<!ENTITY s SYSTEM \"" + secret.string() + "\">]>\n"
                                "<土の液性限界塑性限界試験データシート情報><標題情報><試験コード>&s;</試験コード>"
                                "<位置情報><地点名>&s;</地点名><フォルダ名>" + folderName +
                                "</フォルダ名></位置情報></標題情報></土の液性限界塑性限界試験データシート情報>";
    pelna::ScriptedMessageBox boxes;
    // The result is left unchecked on purpose: the sheet may be refused or registered without the
    // text, as long as the text reaches neither record.
    registerFile(holder, "TS005001.XML", content);
    EXPECT_EQ(special(folder, 1009).find("geheim"), std::string::npos);
    EXPECT_EQ(special(sheet, 1112).find("geheim"), std::string::npos);
}

}  // namespace

namespace {

// The input view's rows of the object's record, by element name.
std::vector<std::string> shownRows(IPelna* object)
{
    // The operator works on the object's own record and fills the list with the rows it would
    // show; only their element names are kept.
    veltro::XmlInputPXDOperatorEx rows(&recordOf(object));
    std::list<veltro::ShowElement> shown;
    rows.getShowElements(shown);
    std::vector<std::string> names;
    for (const veltro::ShowElement& row : shown)
        names.push_back(row.name);
    return names;
}

// The input view shows the items of the folder's, the exchange file's and the sample photo's
// records, never the working elements the program fills and the management file leaves out.
TEST_F(SoilTest120SheetRegister, TheInputViewShowsTheRecordsItemsWithoutTheirWorkingElements)
{
    // One object of each kind is needed, as the folder, the exchange file and the photo each have
    // their own record and their own working elements.
    IPelna* exchange = registerFile(holder, "TS001001.XML", exchangeSheet(folderName));
    ASSERT_NE(exchange, nullptr);
    IPelna* photo = registerFile(photoFolder(folder), "p.jpg", "photo");
    ASSERT_NE(photo, nullptr);
    const struct {
        IPelna* object;
        const char* item;
        const char* working;
    } cases[] = {
        {folder, "地点名", "電子データシートフォルダ種類"},
        {exchange, "データシート交換用データファイル名", "datasheet_dtd_filename"},
        {photo, "写真内容", "電子データシートフォルダ名称"},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> rows = shownRows(c.object);
        EXPECT_NE(std::find(rows.begin(), rows.end(), c.item), rows.end()) << c.item;
        EXPECT_EQ(std::find(rows.begin(), rows.end(), c.working), rows.end()) << c.working;
        // The working element must still exist in the document. Without this check, its absence
        // from the rows could simply mean that the record never had it.
        EXPECT_FALSE(recordOf(c.object).getXmlDocument()->getDocument().getElementsByTagName(c.working).getLength() == 0)
            << c.working << " stays in the record";
    }
}

}  // namespace
