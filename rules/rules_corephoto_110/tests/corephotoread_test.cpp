// The core-photo folder of a delivery image (guideline 1.10) read back: the paths, boring and kind
// each photo record gets before the section reader; the guideline's own example read into a new
// project and written out again the same; a whole medium with its medium numbers; the project-file
// section; sections of a 1.00 medium put together; broken, hostile and linked media leaving the
// project as it was.

#include <unistd.h>

#include <map>

#include "core/rules/iimagereader.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "rules/rules_boring_130/tests/boringfixture.h"
#include "rules/rules_boring_150/tests/xmloutline.h"
#include "rules/rules_corephoto_100/corephototypes.h"
#include "rules/rules_corephoto_110/imagereader.h"

namespace {

using namespace boringtest;

namespace cp = rules_corephoto_100;

const Edition PIC_110[] = {{"COREPIC_110", "DEF_2008_5", "CPIC0110.DTD", "デジタルコア写真情報"}};

const char* const HEAD = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE COREPICTURE SYSTEM \"CPIC0110.DTD\">";

class CorePhotoRead : public BoringRoad {
protected:
    void SetUp() override
    {
        moreGuidelines = {{BORING_FOLDER, GetParam().tag}, {cp::PIC_FOLDER, GetParam().tag}};
        reporttest::ReportFixture::SetUp();
        medium = root / "source";
    }

    std::unique_ptr<IImageReader> reader()
    {
        return std::unique_ptr<IImageReader>(factory()->createImageReader(cp::PIC_FOLDER));
    }

    // Two borings whose exchange files stand in the medium's DATA.
    void buildBorings()
    {
        bed1 = addBoring("DATA/BED0001.XML", "1");
        bed2 = addBoring("DATA/BED0002.XML", "2");
        ASSERT_NE(bed1, nullptr);
        ASSERT_NE(bed2, nullptr);
    }

    // The management file `text` (UTF-8) in the medium's PIC, with a placeholder for each photo.
    fs::path writeMedium(const std::string& text, const std::vector<std::string>& photos)
    {
        const fs::path pic = medium / "PIC";
        writeFile(pic / "COREPIC.XML", text);
        for (const std::string& photo : photos)
            writeFile(pic / photo, "\xff\xd8\xff\xe0 " + photo);
        return pic / "COREPIC.XML";
    }

    bool readOne(const fs::path& xml, bool overwrite)
    {
        READIMAGE_INFO info;
        info.mode = 1;
        info.flag = overwrite;
        return reader()->readImageXMLFile(xml.string(), &info);
    }

    // Per photo in tree order: name, path, relation and the values read.
    std::vector<std::string> photos()
    {
        std::vector<std::string> rows;
        for (IPelna* photo : all(cp::PIC_FILE)) {
            std::string row = photo->getName() + " " +
                              dynamic_cast<PelnaRealFile&>(photo->getRole(ROLE_REALFILE)).getPath();
            for (const char* element : {"コア写真種類", "ボーリング名", "ボーリング連番", "コア上端深度", "撮影箇所"})
                row += std::string(" ") + element + "=" + recordOf(photo).getData(element);
            const auto& relation = dynamic_cast<PelnaRelate&>(photo->getRole(ROLE_RELATE));
            row += " related " + std::to_string(relation.getRelateCount());
            rows.push_back(row);
        }
        return rows;
    }

    // Every object of the tree with its type and its record's values: what a refused read leaves.
    std::string tree()
    {
        std::string text;
        for (unsigned type : {cp::PIC_FOLDER, cp::PIC_RECORD, cp::PIC_FILE, BED_FILE})
            for (IPelna* object : all(type)) {
                text += std::to_string(type) + " " + object->getName();
                if (object->hasRole(ROLE_XMLDATA))
                    text += " " + recordOf(object).getData("コメント") + " " + recordOf(object).getData("撮影箇所");
                text += "\n";
            }
        return text;
    }

    // The record elements of the document after the reader added its paths, one line each.
    std::string recordsOf(XcsXmlDOMDocument& document)
    {
        std::string text;
        const XcsXmlNodeList records = document.getDocument().getElementsByTagName("デジタルコア写真情報");
        for (int i = 0; i < records.getLength(); ++i) {
            for (XcsXmlNode child = records.item(i).getFirstChild(); !child.isNull(); child = child.getNextSibling())
                if (child.getNodeType() == XcsXmlNode::ELEMENT_NODE)
                    text += child.getValue() + "=" + (child.getFirstChild().isNull() ? "" : child.getFirstChild().getValue()) + " ";
            text += "\n";
        }
        return text;
    }

    fs::path medium;
};

// In a partial read a record's paths name the files on the medium, one element each (the last
// photo's); in a whole read they come from the file map, one per photo, the later one first.
TEST_P(CorePhotoRead, EachRecordGetsItsPhotosPathItsBoringsExchangeFileAndItsKind)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    const std::string pic = (medium / "PIC").string() + "/";
    const std::string data = (medium / "DATA").string() + "/";
    READFILE_INFO photoOnDisc2{"/disc2/BORING/PIC/C0002001.JPG", 0, 0, 2, false};
    READFILE_INFO management{"/disc1/BORING/PIC/COREPIC.XML", 0, 0, 1, false};
    READFILE_INFO bedOnDisc1{"/disc1/BORING/DATA/BED0002.XML", 0, 0, 1, false};
    const ReadFileMap withPhoto = {{"BORING/PIC/C0002001.JPG", &photoOnDisc2}, {"BORING/DATA/BED0002.XML", &bedOnDisc1}};
    const ReadFileMap onlyManagement = {{"BORING/PIC/COREPIC.XML", &management}};
    const ReadFileMap nothing;
    struct Case {
        const char* what;
        std::string record;
        const ReadFileMap* files;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"a core photo of the first boring", "<写真ファイル名>C0001001.JPG</写真ファイル名>", nullptr,
         "filepath=" + pic + "C0001001.JPG ボーリング交換用データfilepath=" + data +
             "BED0001.XML コア写真種類=デジタルコア写真ファイル 写真ファイル名=C0001001.JPG \n"},
        {"an arranged photo of the second", "<写真ファイル名>R0002001.JPG</写真ファイル名>", nullptr,
         "filepath=" + pic + "R0002001.JPG ボーリング交換用データfilepath=" + data +
             "BED0002.XML コア写真種類=デジタルコア写真整理結果ファイル 写真ファイル名=R0002001.JPG \n"},
        {"two photos in a partial read",
         "<写真ファイル名>C0001001.JPG</写真ファイル名><写真ファイル名>C0002001.JPG</写真ファイル名>", nullptr,
         "filepath=" + pic + "C0002001.JPG ボーリング交換用データfilepath=" + data +
             "BED0002.XML コア写真種類=デジタルコア写真ファイル 写真ファイル名=C0001001.JPG 写真ファイル名=C0002001.JPG \n"},
        {"two photos in a whole read",
         "<写真ファイル名>C0001001.JPG</写真ファイル名><写真ファイル名>C0002001.JPG</写真ファイル名>", &withPhoto,
         "filepath=/disc2/BORING/PIC/C0002001.JPG filepath=C0001001.JPG ボーリング交換用データfilepath=BED0001.XML "
         "ボーリング交換用データfilepath=/disc1/BORING/DATA/BED0002.XML コア写真種類=デジタルコア写真ファイル "
         "写真ファイル名=C0001001.JPG 写真ファイル名=C0002001.JPG \n"},
        {"only the management file in the map", "<写真ファイル名>C0001001.JPG</写真ファイル名>", &onlyManagement,
         "filepath=/disc1/BORING/PIC/C0001001.JPG ボーリング交換用データfilepath=/disc1/BORING/DATA/BED0001.XML "
         "コア写真種類=デジタルコア写真ファイル 写真ファイル名=C0001001.JPG \n"},
        {"nothing in the map", "<写真ファイル名>C0001001.JPG</写真ファイル名>", &nothing,
         "filepath=C0001001.JPG ボーリング交換用データfilepath=BED0001.XML コア写真種類=デジタルコア写真ファイル "
         "写真ファイル名=C0001001.JPG \n"},
        {"a number of no boring", "<写真ファイル名>C0003001.JPG</写真ファイル名>", nullptr,
         "filepath=" + pic + "C0003001.JPG コア写真種類=デジタルコア写真ファイル 写真ファイル名=C0003001.JPG \n"},
        {"no digits", "<写真ファイル名>CABCD001.JPG</写真ファイル名>", nullptr,
         "filepath=" + pic + "CABCD001.JPG コア写真種類=デジタルコア写真ファイル 写真ファイル名=CABCD001.JPG \n"},
        {"a path already there is updated", "<filepath>old</filepath><写真ファイル名>C0001001.JPG</写真ファイル名>", nullptr,
         "filepath=" + pic + "C0001001.JPG ボーリング交換用データfilepath=" + data +
             "BED0001.XML コア写真種類=デジタルコア写真ファイル 写真ファイル名=C0001001.JPG \n"},
        {"a name that leaves its folder", "<写真ファイル名>C0001/../../../etc/passwd</写真ファイル名>", nullptr,
         "filepath= ボーリング交換用データfilepath=" + data +
             "BED0001.XML コア写真種類=デジタルコア写真ファイル 写真ファイル名=C0001/../../../etc/passwd \n"},
        {"a name that leaves its folder in a whole read", "<写真ファイル名>C0001/../../x.JPG</写真ファイル名>",
         &onlyManagement,
         "filepath= ボーリング交換用データfilepath=/disc1/BORING/DATA/BED0001.XML コア写真種類=デジタルコア写真ファイル "
         "写真ファイル名=C0001/../../x.JPG \n"},
    };
    std::unique_ptr<IImageReader> made = reader();
    auto* picReaderOf110 = dynamic_cast<rules_corephoto_110::ImageReader*>(made.get());
    ASSERT_NE(picReaderOf110, nullptr);
    rules_corephoto_110::ImageReader& picReader = *picReaderOf110;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(root / "doc.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><COREPICTURE><デジタルコア写真情報>" +
                                        c.record + "</デジタルコア写真情報></COREPICTURE>");
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(document->load((root / "doc.xml").string(), false));
        picReader.addPathElements(*document, medium.string(), c.files);
        EXPECT_EQ(recordsOf(*document), c.expected);
    }
    EXPECT_EQ(picReader.getRelateMainIPelna("C0002001.JPG"), bed2);
    EXPECT_EQ(picReader.getRelateMainIPelna("C0000001.JPG"), nullptr);
    EXPECT_EQ(picReader.getRelateMainIPelna("C2"), bed2);
    EXPECT_EQ(picReader.getRelateMainIPelna(""), nullptr);
}

TEST_P(CorePhotoRead, AnswersTheCoreAboutItsFolderAndObjects)
{
    std::unique_ptr<IImageReader> picReader = reader();
    ASSERT_NE(dynamic_cast<rules_corephoto_110::ImageReader*>(picReader.get()), nullptr);
    EXPECT_EQ(picReader->getSchemaType(), 8u);
    EXPECT_EQ(picReader->getXMLName(), "COREPIC.XML");
    EXPECT_EQ(picReader->getSchemaName(), "CPIC0110.DTD");
    std::set<unsigned> ids;
    picReader->setPelnaID(ids);
    EXPECT_EQ(ids, (std::set<unsigned>{cp::PIC_RECORD, 5027, cp::PIC_FILE}));
    for (unsigned type : {cp::PIC_RECORD, 5027u})
        EXPECT_TRUE(picReader->IsXMLorDTD(type)) << type;
    EXPECT_FALSE(picReader->IsXMLorDTD(cp::PIC_FILE));
    EXPECT_EQ(picReader->getRegFolder(), "BORING/PIC");
    EXPECT_EQ(picReader->getRegPelnaID(), cp::PIC_FOLDER);
    IImageReader::ConvertList none;
    EXPECT_TRUE(picReader->createConvertList("/nowhere", none));
    EXPECT_TRUE(none.empty());
}

// The guideline's own example of COREPIC.XML 1.10 (in Shift-JIS) on a medium with a placeholder
// for each photo and its boring's exchange file: read into a new project with every value, and
// written out again the same, element by element. Only the applied standard is the project's own.
TEST_P(CorePhotoRead, TheGuidelinesExampleReadsBackWithEveryValueAndIsWrittenAgainTheSame)
{
    const fs::path example = fs::path(PELNA_SOURCE_DIR) / "rules/rules_corephoto_110/tests/data/example/COREPIC.XML";
    // The boring as the published boring-log example numbers it ("1"), the photos' "0001".
    IPelna* bed = addBoring("DATA/BED0001.XML", "1");
    ASSERT_NE(bed, nullptr);
    recordOf(bed).setData("ボーリング名", "T001");
    fs::create_directories(medium / "PIC");
    fs::copy_file(example, medium / "PIC" / "COREPIC.XML");
    for (const char* photo : {"C0001001.JPG", "C0001002.JPG", "C0001003.JPG", "R0001001.JPG"})
        writeFile(medium / "PIC" / photo, std::string("\xff\xd8\xff\xe0 ") + photo);
    CWinApp app;
    designtest::RecordingMainWindow window;
    ASSERT_TRUE(readOne(medium / "PIC" / "COREPIC.XML", true));
    const std::string pic = (medium / "PIC").string();
    EXPECT_EQ(photos(), (std::vector<std::string>{
                            "C0001001.JPG " + pic + "/C0001001.JPG コア写真種類=デジタルコア写真ファイル ボーリング名=T001 "
                                                    "ボーリング連番=0001 コア上端深度=0.00 撮影箇所=つくば研究所実験棟 related 1",
                            "C0001002.JPG " + pic + "/C0001002.JPG コア写真種類=デジタルコア写真ファイル ボーリング名=T001 "
                                                    "ボーリング連番=0001 コア上端深度=5.00 撮影箇所=つくば研究所実験棟 related 1",
                            "C0001003.JPG " + pic + "/C0001003.JPG コア写真種類=デジタルコア写真ファイル ボーリング名=T001 "
                                                    "ボーリング連番=0001 コア上端深度=10.00 撮影箇所=つくば研究所実験棟 related 1",
                            "R0001001.JPG " + pic + "/R0001001.JPG コア写真種類=デジタルコア写真整理結果ファイル ボーリング名=T001 "
                                                    "ボーリング連番=0001 コア上端深度=0.00 撮影箇所= related 1"}));
    std::vector<std::string> log;
    for (const designtest::LogEntry& entry : window.log)
        log.push_back(entry.title + ": " + entry.content);
    // The example's applied standard, a revision that COREPIC 1.10 is delivered under, is kept.
    for (const std::string& line : log)
        EXPECT_EQ(line.find("適用要領基準"), std::string::npos) << line;
    // The check takes "0001" for the boring's "1".
    for (const std::string& finding : checkRun(factory(), nullptr, cp::PIC_FOLDER))
        EXPECT_EQ(finding.find("ボーリング連番"), std::string::npos) << finding;

    ASSERT_TRUE(logEach({bed}));
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, BORING_FOLDER, cp::PIC_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).createImage(&image, written));
    const fs::path out = root / "out" / "DISK01" / "BORING" / "PIC";
    // The example's empty elements (the maker's tag, the arranged photo's shooting data) hold
    // nothing: an optional element without a value is not written.
    const std::string published = outlineOf(example);
    const std::string expected =
        writtenAgain(published, {"ソフトメーカ用TAG", "撮影年月日", "撮影時間", "撮影日天候", "撮影箇所"});
    EXPECT_NE(expected.find("<適用要領基準>土木200812-01</>"), std::string::npos);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n') + 5, std::count(published.begin(), published.end(), '\n'));
    EXPECT_EQ(outlineOf(out / "COREPIC.XML"), expected);
    const std::string command = "cd '" + out.string() + "' && xmllint --valid --noout COREPIC.XML 2>'" +
                                (root / "lint.txt").string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(root / "lint.txt");
    for (const char* photo : {"C0001001.JPG", "C0001002.JPG", "C0001003.JPG", "R0001001.JPG"})
        EXPECT_TRUE(fs::exists(out / photo)) << photo;
}

// The example's photos carry their boring's serial number in four digits ("0001") where the
// boring's exchange data write "1": the photos keep the form the file holds, without a log entry;
// a serial of another number is still the related boring's.
TEST_P(CorePhotoRead, ASerialNumberWrittenWithLeadingZerosIsKeptAsTheFileHoldsIt)
{
    IPelna* bed = addBoring("DATA/BED0001.XML", "1");
    ASSERT_NE(bed, nullptr);
    recordOf(bed).setData("ボーリング名", "T001");
    const auto record = [](const char* photo, const char* serial) {
        return std::string("<デジタルコア写真情報><写真ファイル名>") + photo + "</写真ファイル名><ボーリング名>T001</ボーリング名>"
               "<ボーリング連番>" + serial + "</ボーリング連番><コア上端深度>0.00</コア上端深度>"
               "<コア下端深度>5.00</コア下端深度></デジタルコア写真情報>";
    };
    const fs::path xml = writeMedium(std::string(HEAD) + "<COREPICTURE DTD_version=\"1.10\"><基礎情報><適用要領基準>"
                                         "土木200812-01</適用要領基準></基礎情報>" + record("C0001001.JPG", "0001") +
                                         record("C0001002.JPG", "2") + "</COREPICTURE>",
                                     {"C0001001.JPG", "C0001002.JPG"});
    CWinApp app;
    designtest::RecordingMainWindow window;
    ASSERT_TRUE(readOne(xml, true));
    const std::vector<IPelna*> read = all(cp::PIC_FILE);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(recordOf(read[0]).getData("ボーリング連番"), "0001");
    EXPECT_EQ(recordOf(read[1]).getData("ボーリング連番"), "1");
    std::vector<std::string> serials;
    for (const designtest::LogEntry& entry : window.log)
        if (entry.content.find("ボーリング連番") != std::string::npos)
            serials.push_back(entry.content);
    EXPECT_EQ(serials, (std::vector<std::string>{"ボーリング連番\"2\"は\"1\"として取込みました。"}));
}

// A whole read takes COREPIC.XML from the copy folder, each photo from the medium the core found
// it on, and gives it that medium's number.
TEST_P(CorePhotoRead, AWholeMediumGivesEachPhotoItsPathAndMediumNumber)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    const std::string text = std::string(HEAD) +
                             "<COREPICTURE DTD_version=\"1.10\"><基礎情報><適用要領基準>土木200805-01</適用要領基準></基礎情報>"
                             "<デジタルコア写真情報><写真ファイル名>C0002001.JPG</写真ファイル名><ボーリング名>B-2</ボーリング名>"
                             "<ボーリング連番>2</ボーリング連番><コア上端深度>0.00</コア上端深度><コア下端深度>5.00</コア下端深度>"
                             "</デジタルコア写真情報></COREPICTURE>";
    const fs::path work = root / "work";
    writeFile(work / "BORING" / "PIC" / "COREPIC.XML", text);
    const fs::path disc2 = root / "disc2";
    writeFile(disc2 / "BORING" / "PIC" / "C0002001.JPG", "\xff\xd8 two");
    READFILE_INFO photo{(disc2 / "BORING" / "PIC" / "C0002001.JPG").string(), 0, 0, 2, false};
    READFILE_INFO exchange{(medium / "DATA" / "BED0002.XML").string(), 0, 0, 1, false};
    ReadFileMap files = {{"BORING/PIC/C0002001.JPG", &photo}, {"BORING/DATA/BED0002.XML", &exchange}};
    ASSERT_TRUE(reader()->readAllImage(root.string(), work.string(), files, 1, 2));
    ASSERT_EQ(all(cp::PIC_FILE).size(), 1u);
    IPelna* read = all(cp::PIC_FILE).front();
    EXPECT_EQ(dynamic_cast<PelnaRealFile&>(read->getRole(ROLE_REALFILE)).getPath(), photo.path);
    EXPECT_EQ(dynamic_cast<PelnaMedia&>(read->getRole(ROLE_MEDIA)).getMediaNum(), 2);
    EXPECT_TRUE(photo.taken);
    EXPECT_EQ(dynamic_cast<PelnaRelate&>(read->getRole(ROLE_RELATE)).getRelateCount(), 1);
    EXPECT_EQ(recordOf(read).getData("コア下端深度"), "5.00");
    // A copy folder without COREPIC.XML holds nothing of the folder.
    EXPECT_FALSE(reader()->readAllImage(root.string(), (root / "empty").string(), files, 1, 2));
}

// A photo or the exchange files' DATA folder linked out of the medium: no photo takes a path
// behind the link; a part read names the link, a whole read leaves that to the medium's walk.
TEST_P(CorePhotoRead, NothingBehindALinkGivesAPathAndAPartReadNamesIt)
{
    const std::string text = std::string(HEAD) +
                             "<COREPICTURE DTD_version=\"1.10\"><基礎情報><適用要領基準>土木200805-01</適用要領基準></基礎情報>"
                             "<デジタルコア写真情報><写真ファイル名>C0001001.JPG</写真ファイル名><ボーリング名>B-1</ボーリング名>"
                             "<ボーリング連番>1</ボーリング連番><コア上端深度>0.00</コア上端深度><コア下端深度>5.00</コア下端深度>"
                             "</デジタルコア写真情報></COREPICTURE>";
    const fs::path outside = root / "outside";
    fs::create_directories(outside);
    const fs::path work = root / "work";
    writeFile(work / "BORING" / "PIC" / "COREPIC.XML", text);
    struct Case {
        const char* what;
        fs::path link;
        fs::path target;
        bool whole;
    };
    const Case cases[] = {
        {"part read, linked photo", medium / "PIC" / "C0001001.JPG", outside / "C0001001.JPG", false},
        {"part read, linked DATA folder", medium / "DATA", outside / "DATA", false},
        {"whole read, linked photo", medium / "PIC" / "C0001001.JPG", outside / "C0001001.JPG", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        removeProject();
        buildProject();
        fs::remove_all(medium);
        ASSERT_NO_FATAL_FAILURE(buildBorings());
        const fs::path xml = writeMedium(text, {"C0001001.JPG"});
        fs::remove_all(c.target);
        fs::rename(c.link, c.target);
        if (fs::is_directory(c.target))
            fs::create_directory_symlink(c.target, c.link);
        else
            fs::create_symlink(c.target, c.link);
        CWinApp app;
        designtest::RecordingMainWindow window;
        if (c.whole) {
            READFILE_INFO management{xml.string(), 0, 0, 1, false};
            ReadFileMap files = {{"BORING/PIC/COREPIC.XML", &management}};
            ASSERT_TRUE(reader()->readAllImage(root.string(), work.string(), files, 1, 1));
        } else {
            ASSERT_TRUE(readOne(xml, true));
        }
        for (IPelna* photo : all(cp::PIC_FILE))
            EXPECT_NE(dynamic_cast<PelnaRealFile&>(photo->getRole(ROLE_REALFILE)).getPath(), c.link.string());
        EXPECT_EQ(window.links(), c.whole ? std::vector<std::string>{}
                                          : std::vector<std::string>{"「" + c.link.string() + "」はリンクのため読み込みません。"});
    }
}

TEST_P(CorePhotoRead, TheProjectFileSectionIsReadAndAProjectFileWithoutOneHoldsNothing)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    const fs::path photo = medium / "PIC" / "C0001001.JPG";
    writeFile(photo, "\xff\xd8 one");
    const std::string section = "<pelnaitem pelnaid=\"5010\" specdef=\"x\"><COREPICTURE><基礎情報><適用要領基準>土木200805-01"
                                "</適用要領基準></基礎情報><デジタルコア写真情報><filepath>" + photo.string() +
                                "</filepath><ボーリング交換用データfilepath>" + (medium / "DATA" / "BED0001.XML").string() +
                                "</ボーリング交換用データfilepath><撮影箇所>倉庫</撮影箇所></デジタルコア写真情報></COREPICTURE></pelnaitem>";
    writeFile(root / "other.qds", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelna><pelnaitem pelnaid=\"5000\"/></pelna>");
    writeFile(root / "with.qds", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><pelna>" + section + "</pelna>");
    READIMAGE_INFO info;
    info.flag = true;
    EXPECT_TRUE(reader()->readImageAssistFile((root / "other.qds").string(), &info));
    EXPECT_TRUE(all(cp::PIC_FILE).empty());
    EXPECT_FALSE(reader()->readImageAssistFile((root / "missing.qds").string(), &info));
    EXPECT_TRUE(reader()->readImageAssistFile((root / "with.qds").string(), &info));
    ASSERT_EQ(all(cp::PIC_FILE).size(), 1u);
    IPelna* read = all(cp::PIC_FILE).front();
    EXPECT_EQ(recordOf(read).getData("撮影箇所"), "倉庫");
    // The BED file's path becomes the relation; the record keeps no copy, which a project saved
    // and read again would otherwise gain.
    EXPECT_EQ(dynamic_cast<PelnaRelate&>(read->getRole(ROLE_RELATE)).getRelateCount(), 1);
    EXPECT_EQ(recordOf(read).getData("ボーリング交換用データfilepath"), "");
}

// Sections of a 1.00 medium, converted by the core: the base part, then each record before what
// followed the base information; an empty record ends what is taken over; no sections at all is
// refused with the message.
TEST_P(CorePhotoRead, ConvertedSectionsArePutTogetherIntoTheProject)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    const fs::path xml = writeMedium("", {"C0001001.JPG", "C0002001.JPG", "C0002002.JPG"});
    auto section = [&](const std::string& text) {
        XcsXmlDOMDocument* document = XmlDocumentFactory::createDocument();
        writeFile(root / "section.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + text);
        EXPECT_TRUE(document->load((root / "section.xml").string(), false));
        return document;
    };
    IImageReader::ConvertList list = {
        {section("<COREPICTURE DTD_version=\"1.00\"><基礎情報><適用要領基準>土木200805-01</適用要領基準></基礎情報>"
                 "<コメント>一</コメント></COREPICTURE>"),
         cp::PIC_RECORD},
        {section("<デジタルコア写真情報><写真ファイル名>C0001001.JPG</写真ファイル名><撮影箇所>一</撮影箇所></デジタルコア写真情報>"),
         cp::PIC_FILE},
        {section("<other><x>1</x></other>"), 4711},
        {section("<デジタルコア写真情報><写真ファイル名>C0002001.JPG</写真ファイル名><撮影箇所>二</撮影箇所></デジタルコア写真情報>"),
         cp::PIC_FILE},
        {section("<デジタルコア写真情報/>"), cp::PIC_FILE},
        {section("<デジタルコア写真情報><写真ファイル名>C0002002.JPG</写真ファイル名></デジタルコア写真情報>"), cp::PIC_FILE},
    };
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(reader()->readConvertFile(list, xml.string(), false));
    EXPECT_TRUE(boxes.shown().empty());
    const std::string pic = (medium / "PIC").string();
    EXPECT_EQ(photos(), (std::vector<std::string>{
                            "C0001001.JPG " + pic + "/C0001001.JPG コア写真種類=デジタルコア写真ファイル ボーリング名=B-1 "
                                                    "ボーリング連番=1 コア上端深度= 撮影箇所=一 related 1",
                            "C0002001.JPG " + pic + "/C0002001.JPG コア写真種類=デジタルコア写真ファイル ボーリング名=B-2 "
                                                    "ボーリング連番=2 コア上端深度= 撮影箇所=二 related 1"}));
    std::list<std::string> comments;
    recordOf(first(cp::PIC_RECORD)).getData("コメント", comments);
    EXPECT_EQ(comments, std::list<std::string>{"一"});
    for (auto& [document, type] : list)
        delete document;

    IImageReader::ConvertList empty;
    const std::string before = tree();
    EXPECT_FALSE(reader()->readConvertFile(empty, xml.string(), false));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。");
    EXPECT_EQ(tree(), before);
}

// A COREPIC.XML 1.00 of the boring logs 1.40's generation read into a 1.10 project: the core lets
// the 1.00 module split it, converts the sections and hands them to the 1.10 reader, which
// registers each photo from beside the file, related to the boring of its number.
TEST_P(CorePhotoRead, A100MediumOfTheBoringLogs140IsConvertedIntoThe110Project)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    auto photo = [](const std::string& name, const std::string& serial, const std::string& place) {
        return "<デジタルコア写真情報><写真ファイル名>" + name + "</写真ファイル名><ボーリング名>B-" + serial +
               "</ボーリング名><ボーリング連番>" + serial + "</ボーリング連番><コア上端深度>0.00</コア上端深度>"
               "<コア下端深度>5.00</コア下端深度><撮影箇所>" + place + "</撮影箇所></デジタルコア写真情報>";
    };
    const fs::path xml = writeMedium(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE COREPICTURE SYSTEM \"CPIC0100.DTD\">"
        "<COREPICTURE DTD_version=\"1.00\"><ソフトウェア情報><ソフトウェア名>測量ソフト</ソフトウェア名></ソフトウェア情報>" +
            photo("C0001001.JPG", "1", "倉庫") + photo("C0002001.JPG", "2", "現場") + "<コメント>一</コメント></COREPICTURE>",
        {"C0001001.JPG", "C0002001.JPG"});
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/CPIC/V100/CPIC0100.DTD", xml.parent_path() / "CPIC0100.DTD");
    READIMAGE_INFO info;
    info.mode = 1;
    info.flag = true;
    info.files = {{cp::PIC_FOLDER, xml.string()}};
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(pelnatest::PRODUCT).readPartImage(cp::PIC_FOLDER, &info, "DEF_2005_4"));
    const std::string pic = (medium / "PIC").string();
    EXPECT_EQ(photos(), (std::vector<std::string>{
                            "C0001001.JPG " + pic + "/C0001001.JPG コア写真種類=デジタルコア写真ファイル ボーリング名=B-1 "
                                                    "ボーリング連番=1 コア上端深度=0.00 撮影箇所=倉庫 related 1",
                            "C0002001.JPG " + pic + "/C0002001.JPG コア写真種類=デジタルコア写真ファイル ボーリング名=B-2 "
                                                    "ボーリング連番=2 コア上端深度=0.00 撮影箇所=現場 related 1"}));
    std::list<std::string> comments;
    recordOf(first(cp::PIC_RECORD)).getData("コメント", comments);
    EXPECT_EQ(comments, std::list<std::string>{"一"});
}

// A broken, truncated or invalid COREPIC.XML is refused by the validating parse and changes
// nothing; names that leave the folder and photos that are links on the medium are never
// registered from where they lead.
TEST_P(CorePhotoRead, BrokenOrHostileMediaLeaveTheProjectAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(buildBorings());
    const std::string good = std::string(HEAD) +
                             "<COREPICTURE DTD_version=\"1.10\"><基礎情報><適用要領基準>土木200805-01</適用要領基準></基礎情報>"
                             "<デジタルコア写真情報><写真ファイル名>C0001001.JPG</写真ファイル名><ボーリング名>B-1</ボーリング名>"
                             "<ボーリング連番>1</ボーリング連番><コア上端深度>0.00</コア上端深度><コア下端深度>5.00</コア下端深度>"
                             "</デジタルコア写真情報></COREPICTURE>";
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> refused = {
        {"not XML", "\x01\x02 no xml"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"an element the DTD does not know",
         std::string(HEAD) + "<COREPICTURE DTD_version=\"1.10\"><基礎情報><適用要領基準>x</適用要領基準></基礎情報><unknown/></COREPICTURE>"},
        {"an outside entity",
         "<?xml version=\"1.0\"?><!DOCTYPE COREPICTURE SYSTEM \"CPIC0110.DTD\" [<!ENTITY x SYSTEM \"/etc/passwd\">]>"
         "<COREPICTURE DTD_version=\"1.10\"><基礎情報><適用要領基準>&x;</適用要領基準></基礎情報></COREPICTURE>"},
        {"empty", ""},
    };
    const std::string before = tree();
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        const fs::path xml = writeMedium(c.text, {"C0001001.JPG"});
        bool read = true;
        try {
            read = readOne(xml, true);
        } catch (const PelnaCoreException&) {
            read = false;
        }
        EXPECT_FALSE(read);
        EXPECT_EQ(tree(), before);
    }

    // A photo that is a link leading out of the medium, and a name leaving the folder.
    const fs::path outside = root / "secret.jpg";
    writeFile(outside, "secret");
    fs::remove_all(medium / "PIC");
    const fs::path xml = writeMedium(good, {});
    ASSERT_EQ(symlink(outside.c_str(), (medium / "PIC" / "C0001001.JPG").c_str()), 0);
    CWinApp app;
    designtest::RecordingMainWindow window;
    readOne(xml, true);
    std::string hostile = good;
    hostile.replace(hostile.find("C0001001.JPG"), 12, "C0001/../../secret.jpg");
    readOne(writeMedium(hostile, {}), true);
    for (IPelna* photo : all(cp::PIC_FILE)) {
        const std::string path = dynamic_cast<PelnaRealFile&>(photo->getRole(ROLE_REALFILE)).getPath();
        EXPECT_EQ(path.find(outside.string()), std::string::npos) << path;
        EXPECT_NE(fs::weakly_canonical(path).string(), fs::weakly_canonical(outside).string()) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, CorePhotoRead, ::testing::ValuesIn(PIC_110),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
