// The folder of other boring files of a delivery image (guideline 1.10) read back: the path each
// record gets before the section reader; the guideline's own example read into a new project and
// written out again the same; a whole medium with its medium numbers; the project-file section;
// sections of a 1.01 medium put together; broken, hostile and linked media leaving the project as
// it was.

#include <unistd.h>

#include "core/rules/iimagereader.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "design/tests/recordingmainwindow.h"
#include "rules/rules_boreother_100/othrtypes.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "rules/rules_boreother_110/imagereader.h"
#include "rules/rules_boring_130/tests/boringfixture.h"
#include "rules/rules_boring_150/tests/xmloutline.h"

namespace {

using namespace boringtest;
namespace ot = rules_boreother_100;

// The suite instantiation at the end takes its parameter from this table: the tag goes into SetUp
// and the name into the test's name. Another row would run every test again, but the DTD name,
// schema type and values expected below are written out for 1.10.
const Edition OTHRS_110[] = {{"OTHRFLS_110", "DEF_2008_5", "OTHR0110.DTD", "その他電子情報"}};

// Shared by document() and by the text with an unknown element, so that both name the DTD they are
// held against.
const char* const OTHRS_HEAD =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE OTHERFILES SYSTEM \"OTHR0110.DTD\">";

// Gives each test an OTHRS folder path below root, builders for the management file's text, and
// two views of the project: files() for what a read brought in, and tree() for comparing the
// project before and after a refused read.
class OtherFilesRead : public BoringRoad {
protected:
    void SetUp() override
    {
        // Both folders get the edition's tag before the base SetUp runs. The qualified call goes
        // straight to ReportFixture's SetUp, so one overridden in a class between would not run.
        moreGuidelines = {{BORING_FOLDER, GetParam().tag}, {ot::OTHRS_FOLDER, GetParam().tag}};
        reporttest::ReportFixture::SetUp();
        // Only the path is set here. The folder comes into being when a test writes into it or
        // creates it.
        othrs = root / "medium" / "BORING" / "OTHRS";
    }

    // Each call hands over a new reader that the caller owns, so two reads within one test have
    // the project in common but no state held in the reader object.
    std::unique_ptr<IImageReader> reader()
    {
        return std::unique_ptr<IImageReader>(factory()->createImageReader(ot::OTHRS_FOLDER));
    }

    // A partial read of one management file. The reader's result is returned unchanged and its
    // exceptions pass through, which the test of refused media relies on.
    bool readOne(const fs::path& xml, bool overwrite)
    {
        READIMAGE_INFO info;
        info.mode = 1;
        info.flag = overwrite;
        return reader()->readImageXMLFile(xml.string(), &info);
    }

    // Nothing is cleared first: files from an earlier call stay in the folder, so a test that
    // needs one gone has to remove it. A record may name a file that is not in the list, which
    // gives a medium without that file.
    fs::path writeMedium(const std::string& text, const std::vector<std::string>& files)
    {
        writeFile(othrs / "OTHRFLS.XML", text);
        // The content repeats the name, as in "other file A.TXT", so no two placeholders are
        // alike.
        for (const std::string& file : files)
            writeFile(othrs / file, "other file " + file);
        return othrs / "OTHRFLS.XML";
    }

    // Name and content go into the text unescaped, so a "<" or "&" in them would change the XML
    // itself. The software name is fixed and there is no その他コメント, which is why rows expected for
    // such a record end in "その他コメント=".
    std::string record(const std::string& name, const std::string& content)
    {
        return "<その他電子情報><電子データファイル名>" + name + "</電子データファイル名><電子データ用ソフトウェア名>解析ツール"
               "</電子データ用ソフトウェア名><電子データファイル内容>" + content + "</電子データファイル内容></その他電子情報>";
    }

    // The records follow the base part directly. An empty string gives a document with a base part
    // and no records.
    std::string document(const std::string& records)
    {
        return std::string(OTHRS_HEAD) + "<OTHERFILES DTD_version=\"1.10\"><基礎情報><適用要領基準>土木200805-01</適用要領基準>"
               "</基礎情報>" + records + "</OTHERFILES>";
    }

    // Per file in tree order: name, path and the values read.
    std::vector<std::string> files()
    {
        // One string per file keeps a mismatch readable and makes the order of the files part of
        // the comparison.
        std::vector<std::string> rows;
        for (IPelna* file : all(ot::OTHRS_FILE)) {
            // The cast to a reference throws std::bad_cast if the role is of another class, so a
            // wrongly built object fails the test instead of giving an empty path.
            std::string row = file->getName() + " " + dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
            // An element the record lacks still appears, with nothing after its "=", so every row
            // has the same three columns.
            for (const char* element : {"電子データ用ソフトウェア名", "電子データファイル内容", "その他コメント"})
                row += std::string(" ") + element + "=" + recordOf(file).getData(element);
            rows.push_back(row);
        }
        return rows;
    }

    // Every object of the folder with its values: what a refused read leaves.
    std::string tree()
    {
        std::string text;
        // Objects are listed type by type, so two texts are equal only if each type has the same
        // objects in the same order.
        for (unsigned type : {ot::OTHRS_FOLDER, ot::OTHRS_RECORD, ot::OTHRS_FILE})
            for (IPelna* object : all(type)) {
                text += std::to_string(type) + " " + object->getName();
                // An object without XML data adds only its type and name. The role is asked for
                // first because recordOf needs it.
                if (object->hasRole(ROLE_XMLDATA))
                    text += " " + recordOf(object).getData("コメント") + " " + recordOf(object).getData("電子データファイル内容");
                text += "\n";
            }
        return text;
    }

    // The BORING/OTHRS folder of the medium under test, set anew by SetUp.
    fs::path othrs;
};

// A partial read's path names the file beside OTHRFLS.XML (an element already there is updated);
// a whole read's comes from the file map, or beside the management file there, or is the bare
// name; only a record's first name counts, and a record without one gets no path.
TEST_P(OtherFilesRead, EachRecordGetsThePathOfItsFile)
{
    // The test creates neither of these files: the expected paths come from the text of the
    // entries alone. A map key is the path from the medium's root, while its entry holds the full
    // path, here on two different discs.
    READFILE_INFO listOnDisc2{"/disc2/BORING/OTHRS/D_LIST1.TXT", 0, 0, 2, false};
    READFILE_INFO management{"/disc1/BORING/OTHRS/OTHRFLS.XML", 0, 0, 1, false};
    // The maps hold pointers to the two entries above, which therefore have to outlive them.
    const ReadFileMap withFile = {{"BORING/OTHRS/D_LIST1.TXT", &listOnDisc2}};
    const ReadFileMap onlyManagement = {{"BORING/OTHRS/OTHRFLS.XML", &management}};
    const ReadFileMap nothing;
    const std::string folder = othrs.string();
    // A null files pointer stands for a partial read and a pointer to a map for a whole read, even
    // when that map is empty. The two must not be confused: the same record gets the folder's path
    // with a null pointer and the bare name with an empty map.
    struct Case {
        const char* what;
        std::string record;
        const ReadFileMap* files;
        std::string expected;
    };
    // With only the management file in the map, /disc1/BORING/OTHRS/OTHRFLS.XML gives up its last
    // part and D_LIST1.TXT takes its place. In each expected text filepath stands first, before
    // the record's own elements, and it is there but empty when no path is given. The names with
    // ".." keep their text in the record and get that empty path.
    const std::vector<Case> cases = {
        {"beside the management file", "<電子データファイル名>D_LIST1.TXT</電子データファイル名>", nullptr,
         "filepath=" + folder + "/D_LIST1.TXT 電子データファイル名=D_LIST1.TXT "},
        {"a path already there", "<filepath>old</filepath><電子データファイル名>D_LIST1.TXT</電子データファイル名>", nullptr,
         "filepath=" + folder + "/D_LIST1.TXT 電子データファイル名=D_LIST1.TXT "},
        {"two names", "<電子データファイル名>A.TXT</電子データファイル名><電子データファイル名>B.TXT</電子データファイル名>",
         nullptr, "filepath=" + folder + "/A.TXT 電子データファイル名=A.TXT 電子データファイル名=B.TXT "},
        {"in the map", "<電子データファイル名>D_LIST1.TXT</電子データファイル名>", &withFile,
         "filepath=/disc2/BORING/OTHRS/D_LIST1.TXT 電子データファイル名=D_LIST1.TXT "},
        {"only the management file in the map", "<電子データファイル名>D_LIST1.TXT</電子データファイル名>", &onlyManagement,
         "filepath=/disc1/BORING/OTHRS/D_LIST1.TXT 電子データファイル名=D_LIST1.TXT "},
        {"nothing in the map", "<電子データファイル名>D_LIST1.TXT</電子データファイル名>", &nothing,
         "filepath=D_LIST1.TXT 電子データファイル名=D_LIST1.TXT "},
        {"no name", "<電子データファイル名/>", nullptr, "filepath= 電子データファイル名= "},
        {"no name in a whole read", "<電子データ用ソフトウェア名>x</電子データ用ソフトウェア名>", &onlyManagement,
         "filepath= 電子データ用ソフトウェア名=x "},
        {"a name that leaves its folder", "<電子データファイル名>../../../etc/passwd</電子データファイル名>", nullptr,
         "filepath= 電子データファイル名=../../../etc/passwd "},
        {"a name that leaves its folder in a whole read", "<電子データファイル名>../x.TXT</電子データファイル名>",
         &onlyManagement, "filepath= 電子データファイル名=../x.TXT "},
    };
    // One reader serves all the cases, so a path left over from an earlier case would show in a
    // later one.
    std::unique_ptr<IImageReader> made = reader();
    // addPathElements is called on the concrete class, hence the cast. The pointer owns nothing;
    // made keeps the reader alive.
    auto* othrsReader = dynamic_cast<rules_boreother_110::ImageReader*>(made.get());
    ASSERT_NE(othrsReader, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same file is written anew for each case. It holds one record, without a DOCTYPE or
        // base part, since only the path element is looked at.
        writeFile(root / "doc.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><OTHERFILES><その他電子情報>" + c.record +
                                        "</その他電子情報></OTHERFILES>");
        std::unique_ptr<XcsXmlDOMDocument> doc(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(doc->load((root / "doc.xml").string(), false));
        // The document is changed in place and read back below from the same object.
        othrsReader->addPathElements(*doc, folder, c.files);
        std::string text;
        const XcsXmlNode entry = doc->getDocument().getElementsByTagName("その他電子情報").item(0);
        // For an element getValue gives its name, and for the text node below it the text. An
        // empty element has no child, so it is tested for null first and shows as "filepath= ".
        // Walking all the children in order also catches a second filepath or one in the wrong
        // position.
        for (XcsXmlNode child = entry.getFirstChild(); !child.isNull(); child = child.getNextSibling())
            text += child.getValue() + "=" + (child.getFirstChild().isNull() ? "" : child.getFirstChild().getValue()) + " ";
        EXPECT_EQ(text, c.expected);
    }
}

TEST_P(OtherFilesRead, AnswersTheCoreAboutItsFolderAndObjects)
{
    std::unique_ptr<IImageReader> othrsReader = reader();
    ASSERT_NE(dynamic_cast<rules_boreother_110::ImageReader*>(othrsReader.get()), nullptr);
    EXPECT_EQ(othrsReader->getSchemaType(), 11u);
    EXPECT_EQ(othrsReader->getXMLName(), "OTHRFLS.XML");
    EXPECT_EQ(othrsReader->getSchemaName(), "OTHR0110.DTD");
    // The set starts empty and is compared whole, so a type too many fails as well as one missing.
    // The folder's own type is not among them; getRegPelnaID answers with it instead.
    std::set<unsigned> ids;
    othrsReader->setPelnaID(ids);
    EXPECT_EQ(ids, (std::set<unsigned>{ot::OTHRS_RECORD, ot::OTHRS_SCHEMA_FILE, ot::OTHRS_FILE}));
    EXPECT_TRUE(othrsReader->IsXMLorDTD(ot::OTHRS_RECORD));
    EXPECT_TRUE(othrsReader->IsXMLorDTD(ot::OTHRS_SCHEMA_FILE));
    EXPECT_FALSE(othrsReader->IsXMLorDTD(ot::OTHRS_FILE));
    // The folder's path from the medium's root, as the file map's keys run.
    EXPECT_EQ(othrsReader->getRegFolder(), "BORING/OTHRS");
    EXPECT_EQ(othrsReader->getRegPelnaID(), ot::OTHRS_FOLDER);
}

// The guideline's own example of OTHRFLS.XML 1.10 (in Shift-JIS) on a medium with a placeholder
// for each file: read into a new project with every value, and written out again the same,
// element by element. Only the applied standard is the project's own.
TEST_P(OtherFilesRead, TheGuidelinesExampleReadsBackWithEveryValueAndIsWrittenAgainTheSame)
{
    // The example is copied out of the source tree, so the read works on the copy and the original
    // stays for the comparison of outlines further down.
    const fs::path example = fs::path(PELNA_SOURCE_DIR) / "rules/rules_boreother_110/tests/data/example/OTHRFLS.XML";
    fs::create_directories(othrs);
    fs::copy_file(example, othrs / "OTHRFLS.XML");
    for (const char* file : {"D_LIST1.TXT", "D_LIST2.TXT", "B14_0001.JPG"})
        writeFile(othrs / file, std::string("other file ") + file);
    ASSERT_TRUE(readOne(othrs / "OTHRFLS.XML", true));
    const std::string at = othrs.string();
    // The first two records have the same software name and content, so only the file name and the
    // comment (うちの1, うちの2) show that their values were not mixed up.
    EXPECT_EQ(files(), (std::vector<std::string>{
                           "D_LIST1.TXT " + at + "/D_LIST1.TXT 電子データ用ソフトウェア名=液状化解析ツールVer.1.20 "
                                                 "電子データファイル内容=液状化解析結果その2 その他コメント=2個あるうちの1",
                           "D_LIST2.TXT " + at + "/D_LIST2.TXT 電子データ用ソフトウェア名=液状化解析ツールVer.1.20 "
                                                 "電子データファイル内容=液状化解析結果その2 その他コメント=2個あるうちの2",
                           "B14_0001.JPG " + at + "/B14_0001.JPG 電子データ用ソフトウェア名=ボアホール画像管理システムVer.1.20 "
                                                  "電子データファイル内容=ボアホール写真 その他コメント=横孔連続写真もあり"}));
    // The example as read passes its folder's check.
    EXPECT_EQ(checkRun(factory(), nullptr, ot::OTHRS_FOLDER), std::vector<std::string>{});

    IMAGE_INFO image = imageInfo({1, 2});
    // Both folders are named, the boring folder and the one of other files inside it, as the
    // output is looked for in BORING/OTHRS.
    image.specIDs = {1001, BORING_FOLDER, ot::OTHRS_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    const fs::path out = root / "out" / "DISK01" / "BORING" / "OTHRS";
    // The example's empty maker's tag holds nothing: an optional element without a value is not written.
    const std::string expected = writtenAgain(outlineOf(example), {"ソフトメーカ用TAG"});
    // The outline of the example must be longer by exactly one line, that of the empty tag.
    // Without this check, writtenAgain could drop more than the one element and the comparison
    // below would be made against too short a text.
    ASSERT_EQ(expected.size() + std::string("\n<ソフトメーカ用TAG></>").size(), outlineOf(example).size());
    EXPECT_EQ(outlineOf(out / "OTHRFLS.XML"), expected);
    // Checks the written file against the DTD its DOCTYPE names, so xmllint has to be installed
    // where the tests run. Its messages go to lint.txt and are printed if the exit code is not 0.
    // The quotes keep paths with spaces whole.
    const std::string command = "cd '" + out.string() + "' && xmllint --valid --noout OTHRFLS.XML 2>'" +
                                (root / "lint.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt");
    for (const char* file : {"D_LIST1.TXT", "D_LIST2.TXT", "B14_0001.JPG"})
        EXPECT_TRUE(fs::exists(out / file)) << file;
}

TEST_P(OtherFilesRead, AWholeMediumGivesEachFileItsPathAndMediumNumber)
{
    const fs::path work = root / "work";
    // The management file lies in the work folder and the data file on another disc, so a path
    // made from beside the management file would be wrong here.
    writeFile(work / "BORING" / "OTHRS" / "OTHRFLS.XML", document(record("D_LIST1.TXT", "解析結果")));
    const fs::path disc2 = root / "disc2" / "BORING" / "OTHRS" / "D_LIST1.TXT";
    writeFile(disc2, "list");
    // The fourth value, 2, is the medium number expected on the file's media role below.
    READFILE_INFO list{disc2.string(), 0, 0, 2, false};
    ReadFileMap map = {{"BORING/OTHRS/D_LIST1.TXT", &list}};
    ASSERT_TRUE(reader()->readAllImage(root.string(), work.string(), map, 1, 2));
    ASSERT_EQ(all(ot::OTHRS_FILE).size(), 1u);
    IPelna* read = all(ot::OTHRS_FILE).front();
    EXPECT_EQ(dynamic_cast<PelnaRealFile&>(read->getRole(ROLE_REALFILE)).getPath(), list.path);
    EXPECT_EQ(dynamic_cast<PelnaMedia&>(read->getRole(ROLE_MEDIA)).getMediaNum(), 2);
    // The reader marks the entry through the map's pointer, so list has to live as long as the map
    // is in use.
    EXPECT_TRUE(list.taken);
    EXPECT_EQ(recordOf(read).getData("電子データファイル内容"), "解析結果");
    // No management file was written to this folder. The read answers false.
    EXPECT_FALSE(reader()->readAllImage(root.string(), (root / "empty").string(), map, 1, 2));
}

TEST_P(OtherFilesRead, TheProjectFileSectionIsReadAndAProjectFileWithoutOneHoldsNothing)
{
    const fs::path file = othrs / "D_LIST1.TXT";
    writeFile(file, "list");
    // A well-formed project file whose one item has another id than the 5022 used for this
    // folder's section.
    writeFile(root / "other.qds", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelna><pelnaitem pelnaid=\"5010\"/></pelna>");
    // This record has a filepath and no file name: in a project file the path is stored with the
    // record and not worked out from a name.
    writeFile(root / "with.qds", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelna><pelnaitem pelnaid=\"5022\"><OTHERFILES>"
                                 "<その他電子情報><filepath>" + file.string() + "</filepath><電子データファイル内容>一覧"
                                 "</電子データファイル内容></その他電子情報></OTHERFILES></pelnaitem></pelna>");
    READIMAGE_INFO info;
    info.flag = true;
    // A project file without the section is read with success and registers nothing, while a file
    // that does not exist gives false.
    EXPECT_TRUE(reader()->readImageAssistFile((root / "other.qds").string(), &info));
    EXPECT_TRUE(all(ot::OTHRS_FILE).empty());
    EXPECT_FALSE(reader()->readImageAssistFile((root / "missing.qds").string(), &info));
    EXPECT_TRUE(reader()->readImageAssistFile((root / "with.qds").string(), &info));
    // Exactly one file after three calls also shows that the first two left nothing behind.
    ASSERT_EQ(all(ot::OTHRS_FILE).size(), 1u);
    EXPECT_EQ(recordOf(all(ot::OTHRS_FILE).front()).getData("電子データファイル内容"), "一覧");
}

// Sections of a 1.01 medium, converted by the core: the base part, then each record before its
// comments; an empty record ends what is taken over; no sections at all is refused.
TEST_P(OtherFilesRead, ConvertedSectionsArePutTogetherIntoTheProject)
{
    // The management file is empty on purpose: the values can come only from the sections, and its
    // path tells where the files lie.
    const fs::path xml = writeMedium("", {"A.TXT", "B.TXT", "C.TXT"});
    // Returns a raw pointer that the test deletes itself after the read. EXPECT is used because
    // ASSERT cannot stand in a lambda that returns a value. Each section overwrites section.xml,
    // which works because each is loaded before the next is written.
    auto section = [&](const std::string& text) {
        XcsXmlDOMDocument* doc = XmlDocumentFactory::createDocument();
        writeFile(root / "section.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
        EXPECT_TRUE(doc->load((root / "section.xml").string(), false));
        return doc;
    };
    // C.TXT is on the medium and has a complete record, but it follows the empty one. The five
    // entries therefore give two files, A.TXT and B.TXT.
    IImageReader::ConvertList list = {
        {section("<OTHERFILES DTD_version=\"1.01\"><基礎情報><適用要領基準>土木200805-01</適用要領基準></基礎情報>"
                 "<コメント>一</コメント><コメント>二</コメント></OTHERFILES>"),
         ot::OTHRS_RECORD},
        {section(record("A.TXT", "甲")), ot::OTHRS_FILE},
        {section(record("B.TXT", "乙")), ot::OTHRS_FILE},
        {section("<その他電子情報/>"), ot::OTHRS_FILE},
        {section(record("C.TXT", "丙")), ot::OTHRS_FILE},
    };
    // Records the message boxes of both conversions: none after the first, one after the refusal.
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(reader()->readConvertFile(list, xml.string(), false));
    EXPECT_TRUE(boxes.shown().empty());
    const std::string at = othrs.string();
    EXPECT_EQ(files(), (std::vector<std::string>{
                           "A.TXT " + at + "/A.TXT 電子データ用ソフトウェア名=解析ツール 電子データファイル内容=甲 その他コメント=",
                           "B.TXT " + at + "/B.TXT 電子データ用ソフトウェア名=解析ツール 電子データファイル内容=乙 その他コメント="}));
    // The comments stand in the base section and are read as a list, so their number and order
    // count.
    std::list<std::string> comments;
    recordOf(first(ot::OTHRS_RECORD)).getData("コメント", comments);
    EXPECT_EQ(comments, (std::list<std::string>{"一", "二"}));
    // The documents still belong to the test here, so the reader must not delete them.
    for (auto& [doc, type] : list)
        delete doc;

    IImageReader::ConvertList empty;
    // Taken after the successful conversion, so the refusal has to leave A.TXT and B.TXT in place
    // and not merely an empty project.
    const std::string before = tree();
    EXPECT_FALSE(reader()->readConvertFile(empty, xml.string(), false));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。");
    EXPECT_EQ(tree(), before);
}

// The guidelines' OTHRFLS.XML 1.01 of the boring logs 1.40's generation read into a 1.10
// project: the core lets the 1.01 module split it, converts the sections and hands them to the
// 1.10 reader, which registers each file from beside the management file with its values.
TEST_P(OtherFilesRead, A101MediumIsConvertedIntoThe110Project)
{
    fs::create_directories(othrs);
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/tests/examples/OTHR/V101/OTHRFLS.XML", othrs / "OTHRFLS.XML");
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/OTHR/V101/OTHR0101.DTD", othrs / "OTHR0101.DTD");
    for (const char* file : {"D_LIST1.TXT", "B14_0001.JPG"})
        writeFile(othrs / file, std::string("other file ") + file);
    READIMAGE_INFO info;
    info.mode = 1;
    info.flag = true;
    // The core finds the management file to read under the type of its folder.
    info.files = {{ot::OTHRS_FOLDER, (othrs / "OTHRFLS.XML").string()}};
    pelna::ScriptedMessageBox boxes;
    // The tag names the medium's edition and differs from the project's DEF_2008_5, which is what
    // calls for the conversion.
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).readPartImage(ot::OTHRS_FOLDER, &info, "DEF_2005_4"));
    const std::string at = othrs.string();
    EXPECT_EQ(files(), (std::vector<std::string>{
                           "D_LIST1.TXT " + at + "/D_LIST1.TXT 電子データ用ソフトウェア名=液状化解析ツール "
                                                 "電子データファイル内容=液状化解析結果 その他コメント=",
                           "B14_0001.JPG " + at + "/B14_0001.JPG 電子データ用ソフトウェア名=ボアホール画像管理システム "
                                                  "電子データファイル内容=ボアホール写真 その他コメント=横孔連続写真もあり"}));
    std::list<std::string> comments;
    recordOf(first(ot::OTHRS_RECORD)).getData("コメント", comments);
    EXPECT_EQ(comments, std::list<std::string>{"その他電子情報の管理ファイルの例。"});
}

TEST_P(OtherFilesRead, BrokenOrHostileMediaLeaveTheProjectAsItWas)
{
    const std::string good = document(record("D_LIST1.TXT", "解析結果"));
    // Truncated cuts the good text at half its bytes, which leaves elements open and may split a
    // character. The text with the unknown element is well-formed, so only the check against the
    // DTD can refuse it.
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"not XML", "\x01\x02 no xml"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"an element the DTD does not know",
         std::string(OTHRS_HEAD) + "<OTHERFILES DTD_version=\"1.10\"><基礎情報><適用要領基準>x</適用要領基準></基礎情報><x/></OTHERFILES>"},
        {"an outside entity",
         "<?xml version=\"1.0\"?><!DOCTYPE OTHERFILES SYSTEM \"OTHR0110.DTD\" [<!ENTITY x SYSTEM \"/etc/passwd\">]>"
         "<OTHERFILES DTD_version=\"1.10\"><基礎情報><適用要領基準>&x;</適用要領基準></基礎情報></OTHERFILES>"},
        {"empty", ""},
    };
    // Taken once, before the loop, so anything a refused read left behind would also show in the
    // cases after it.
    const std::string before = tree();
    for (const auto& [what, text] : refused) {
        SCOPED_TRACE(what);
        // The data file is there each time, so the refusal comes from the management file and not
        // from a missing file.
        const fs::path xml = writeMedium(text, {"D_LIST1.TXT"});
        // Starts as true, so only an answer of false or a PelnaCoreException counts as a refusal.
        // Any other exception leaves the test and fails it.
        bool read = true;
        try {
            read = readOne(xml, true);
        } catch (const PelnaCoreException&) {
            read = false;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(tree(), before);
    }

    // A file that is a link leading out of the medium, and a name leaving the folder.
    const fs::path outside = root / "secret.txt";
    writeFile(outside, "secret");
    // The loop left a D_LIST1.TXT here, and symlink fails if the name already exists.
    fs::remove_all(othrs);
    const fs::path xml = writeMedium(good, {});
    ASSERT_EQ(symlink(outside.c_str(), (othrs / "D_LIST1.TXT").c_str()), 0);
    CWinApp app;
    designtest::RecordingMainWindow window;
    // The results of the two reads are not looked at; what counts is that the project is unchanged
    // afterwards.
    readOne(xml, true);
    readOne(writeMedium(document(record("../../../secret.txt", "x")), {}), true);
    for (IPelna* file : all(ot::OTHRS_FILE)) {
        const std::string path = dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
        // Both sides are resolved first, so links are followed and ".." is folded. From
        // root/medium/BORING/OTHRS the name ../../../secret.txt climbs to root and would compare
        // equal to the outside file, as would the link.
        EXPECT_NE(fs::weakly_canonical(path).string(), fs::weakly_canonical(outside).string()) << path;
    }
    EXPECT_EQ(tree(), before);
}

// The edition's name becomes the end of each test's name. GoogleTest accepts only letters, digits
// and underscores there, so names in the table have to keep to them.
INSTANTIATE_TEST_SUITE_P(Editions, OtherFilesRead, ::testing::ValuesIn(OTHRS_110),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
